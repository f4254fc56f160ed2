/*
 * Turns navigation text into a location, applies the onboarding redirect and, if the path is in
 * the route table, stores the result and announces it. go() parses, redirects and checks the table
 * in that order, so the check sees the redirected path and not the one asked for. RouteMatch::of
 * reads a location's query into typed values for the two routes it knows. The constructor uses the
 * same redirect but announces nothing.
 */
#include "core/route/app_router.h"

#include "core/log.h"
#include "core/route/route_names.h"

#include <QUrl>
#include <QUrlQuery>
#include <array>

namespace kibu {

namespace {

// The one route table; screens are attached to these paths by the UI layer.
constexpr std::array<RouteDef, 12> kRoutes{{
    {"/", "timer", nullptr},
    {"/onboarding", "onboarding", "step"},
    {"/heads-up", "headsUp", nullptr},
    {"/welcome-back", "welcomeBack", nullptr},
    {"/catch-up", "catchUp", nullptr},
    {"/water", "water", nullptr},
    {"/eye-rest", "eyeRest", nullptr},
    {"/break", "breakSession", nullptr},
    {"/settings", "settings", "pane"},
    {"/stats", "stats", nullptr},
    {"/about", "about", nullptr},
    {"/step-away", "stepAway", nullptr},
}};

} // namespace

RouteLocation RouteLocation::parse(const QString& text) {
    RouteLocation location;
    // Only the first '?' splits: "/settings?pane=water" gives the path "/settings" and one query
    // item, while "?step=2" has an empty path and so becomes "/".
    const qsizetype mark = text.indexOf(QLatin1Char('?'));
    location.path = mark < 0 ? text : text.left(mark);
    if (location.path.isEmpty())
        location.path = QStringLiteral("/");
    if (mark >= 0) {
        const QUrlQuery query(text.mid(mark + 1));
        for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded))
            location.query.append({key, value});
    }
    return location;
}

QString RouteLocation::toString() const {
    if (query.isEmpty())
        return path;
    QUrlQuery q;
    // Encoded beforehand, so that a literal '%' goes in as "%25" and is not taken for the start of
    // an escape; parse() then gets the same text back.
    for (const auto& [key, value] : query)
        q.addQueryItem(QString::fromUtf8(QUrl::toPercentEncoding(key)),
                       QString::fromUtf8(QUrl::toPercentEncoding(value)));
    return path + QLatin1Char('?') + q.toString(QUrl::FullyEncoded);
}

std::optional<QString> RouteLocation::queryValue(const QString& key) const {
    for (const auto& [k, v] : query)
        if (k == key)
            return v;
    return std::nullopt;
}

RouteMatch RouteMatch::of(const RouteLocation& location) {
    RouteMatch match{location.path, std::nullopt, std::nullopt};
    if (location.path == routePath(RouteName::settings)) {
        if (auto pane = location.queryValue(QStringLiteral("pane")))
            match.pane = enumByName(kSettingsPaneNames, *pane);
    } else if (location.path == routePath(RouteName::onboarding)) {
        if (auto text = location.queryValue(QStringLiteral("step"))) {
            bool ok = false;
            // Text that is not a whole decimal number, such as "2x", leaves step empty.
            const int step = text->toInt(&ok, 10);
            if (ok)
                match.step = step;
        }
    }
    return match;
}

std::unique_ptr<AppRouter> AppRouter::create(OnboardingGuard isOnboarded) {
    // std::make_unique cannot reach the private constructor, hence the plain new.
    return std::unique_ptr<AppRouter>(new AppRouter(std::move(isOnboarded)));
}

AppRouter::AppRouter(OnboardingGuard isOnboarded)
    : isOnboarded_(std::move(isOnboarded)) {
    // The guard is called right here, so whatever it reads must be ready before the router is
    // created.
    location_ = redirect(RouteLocation{});
}

std::span<const RouteDef> AppRouter::routes() {
    return kRoutes;
}

bool AppRouter::hasRoute(QStringView path) {
    for (const RouteDef& route : kRoutes)
        if (path == QLatin1String(route.path))
            return true;
    return false;
}

RouteLocation AppRouter::redirect(RouteLocation location) const {
    const QString onboarding = routePath(RouteName::onboarding);
    const bool onboarded = isOnboarded_();
    // Both redirects drop the query. Before onboarding is finished "/stats" becomes a bare
    // "/onboarding", while "/onboarding?step=2" passes with its step; afterwards that same text
    // lands on "/".
    if (!onboarded && location.path != onboarding)
        return RouteLocation{onboarding, {}};
    if (onboarded && location.path == onboarding)
        return RouteLocation{routePath(RouteName::timer), {}};
    return location;
}

void AppRouter::go(const QString& text) {
    const RouteLocation target = redirect(RouteLocation::parse(text));
    if (!hasRoute(target.path)) {
        logLine("AppRouter", QStringLiteral("no route for ") + text);
        return;
    }
    // Stored before the announcement. Listeners run later from the event loop, so location() may
    // by then be newer than the value they are given.
    location_ = target;
    changes_.add(location_);
}

} // namespace kibu
