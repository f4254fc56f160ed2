#pragma once

#include "core/enums/settings_pane.h"
#include "core/stream.h"

#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace kibu {

// A place in the app: a path and its query, e.g. "/settings?pane=water".
struct RouteLocation {
    QString path = QStringLiteral("/");
    QList<QPair<QString, QString>> query; // decoded, in the order written

    static RouteLocation parse(const QString& text);
    // The location written back as text.
    QString toString() const;
    // The first value of a query parameter, or none when absent.
    std::optional<QString> queryValue(const QString& key) const;

    bool operator==(const RouteLocation&) const = default;
};

// One row of the route table.
struct RouteDef {
    const char* path;
    const char* name;
    const char* queryParameter; // nullptr when the route takes none
};

// What a screen is built from: the route's path and its parsed query parameter. Two equal
// matches show the same page; any difference (another step, another pane) builds a new one.
struct RouteMatch {
    QString path;
    std::optional<SettingsPane> pane; // "/settings" only
    std::optional<int> step;          // "/onboarding" only

    static RouteMatch of(const RouteLocation& location);
    bool operator==(const RouteMatch&) const = default;
};

// Decides which screen the window shows. Every navigation replaces the current route after the
// onboarding redirect; each one is announced on changes().
class AppRouter {
public:
    // Returns whether onboarding is finished; asked anew on every navigation.
    using OnboardingGuard = std::function<bool()>;

    // The route table built, the initial location "/" (after the redirect).
    static std::unique_ptr<AppRouter> create(OnboardingGuard isOnboarded);

    AppRouter(const AppRouter&) = delete;
    AppRouter& operator=(const AppRouter&) = delete;

    // Every route, in registration order.
    static std::span<const RouteDef> routes();
    static bool hasRoute(QStringView path);

    const RouteLocation& location() const { return location_; }
    const QString& currentPath() const { return location_.path; }

    // Goes to a location such as "/onboarding?step=2". An unknown path is logged and ignored.
    void go(const QString& location);

    // The location after each navigation, the same one included.
    Stream<RouteLocation>& changes() { return changes_; }

    // Where a navigation to location lands.
    RouteLocation redirect(RouteLocation location) const;

private:
    explicit AppRouter(OnboardingGuard isOnboarded);

    OnboardingGuard isOnboarded_;
    RouteLocation location_;
    Stream<RouteLocation> changes_;
};

} // namespace kibu
