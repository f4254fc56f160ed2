/*
 * Maps route names to paths and tests a path against two groups of routes, both by way of
 * routePath. The strings must equal those in the router's table, because go() ignores a path the
 * table lacks.
 */
#include "core/route/route_names.h"

#include <array>

namespace kibu {

QString routePath(RouteName name) {
    switch (name) {
    case RouteName::timer:
        return QStringLiteral("/");
    case RouteName::onboarding:
        return QStringLiteral("/onboarding");
    case RouteName::settings:
        return QStringLiteral("/settings");
    case RouteName::stats:
        return QStringLiteral("/stats");
    case RouteName::stepAway:
        return QStringLiteral("/step-away");
    case RouteName::about:
        return QStringLiteral("/about");
    }
    // Each enumerator returns above, so only a value cast from outside the enum gets here, and it
    // falls back to the timer's path.
    return QStringLiteral("/");
}

bool isMainPath(QStringView path) {
    static constexpr std::array<RouteName, 5> kMain{RouteName::timer, RouteName::stepAway,
                                                    RouteName::settings, RouteName::stats,
                                                    RouteName::about};
    for (RouteName name : kMain)
        if (path == routePath(name))
            return true;
    return false;
}

bool isResizablePath(QStringView path) {
    return path == routePath(RouteName::settings) || path == routePath(RouteName::stats);
}

} // namespace kibu
