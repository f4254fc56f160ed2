/*
 * Checks routing from single functions up to the router wired into the service locator. The router
 * tests pass a guard that answers whether onboarding is done, navigate with go() and read back
 * where the router landed. Announcements reach listeners through the event loop, so those tests
 * call drainEvents() before they look at what arrived. The remaining tests cover the route table,
 * the parsing of locations and the sorting of paths into main and resizable ones.
 */
#include "core/await_sync.h"
#include "core/route/app_router.h"
#include "core/route/route_names.h"
#include "data/repositories/settings_repository.h"
#include "di/service_locator.h"
#include "di/service_locator_setup.h"
#include "support/events.h"
#include "support/log_capture.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

namespace kibu {
namespace {

using test::drainEvents;

// One row of the redirect table: the guard's answer, the location asked for and the full location
// expected, query included.
struct Navigation {
    bool onboarded;
    const char* to;
    const char* landsOn;
};

class AppRouterRedirectTest : public ::testing::TestWithParam<Navigation> {};

TEST_P(AppRouterRedirectTest, LandsWhereTheRedirectSays) {
    const Navigation& n = GetParam();
    // A fresh router for each row, so no row depends on where an earlier one ended.
    auto router = AppRouter::create([&] { return n.onboarded; });
    router->go(QString::fromLatin1(n.to));
    EXPECT_EQ(router->location().toString(), QString::fromLatin1(n.landsOn));
}

INSTANTIATE_TEST_SUITE_P(
    BothDirections, AppRouterRedirectTest,
    ::testing::Values(
        Navigation{false, "/settings", "/onboarding"}, Navigation{false, "/", "/onboarding"},
        Navigation{false, "/settings?pane=water", "/onboarding"},
        Navigation{false, "/onboarding?step=3", "/onboarding?step=3"},
        Navigation{false, "/onboarding", "/onboarding"},
        // Only the exact path counts as onboarding.
        Navigation{false, "/onboarding/x", "/onboarding"}, Navigation{true, "/onboarding", "/"},
        Navigation{true, "/onboarding?step=2", "/"},
        Navigation{true, "/settings?pane=water", "/settings?pane=water"},
        Navigation{true, "/break", "/break"}, Navigation{true, "/step-away", "/step-away"}),
    [](const auto& info) {
        // Test names can't hold slashes or question marks, so the path is left out and the row's
        // index keeps the names unique: "new_0" for the first row, "onboarded_6" for the first
        // onboarded one.
        std::string name = std::string(info.param.onboarded ? "onboarded" : "new") + "_" +
                           std::to_string(info.index);
        return name;
    });

// The guard reads a variable that changes halfway, which shows that its answer isn't remembered
// from an earlier navigation.
TEST(AppRouterTest, AsksTheGuardOnEveryNavigation) {
    bool onboarded = false;
    int asked = 0;
    auto router = AppRouter::create([&] {
        ++asked;
        return onboarded;
    });
    EXPECT_EQ(router->currentPath(), QStringLiteral("/onboarding")) << "the start passes it too";
    router->go(QStringLiteral("/stats"));
    EXPECT_EQ(router->currentPath(), QStringLiteral("/onboarding"));
    onboarded = true; // onboarding finished: the very next navigation sees it
    router->go(QStringLiteral("/stats"));
    EXPECT_EQ(router->currentPath(), QStringLiteral("/stats"));
    // One question at creation and one for each of the two go() calls. The redirect to
    // "/onboarding" doesn't ask again.
    EXPECT_EQ(asked, 3);
}

TEST(AppRouterTest, StartsOnTheTimerWhenOnboarded) {
    auto router = AppRouter::create([] { return true; });
    EXPECT_EQ(router->location().toString(), QStringLiteral("/"));
}

// The redirected navigation is announced once, with the place it landed on; "/onboarding" itself
// doesn't appear in the list.
TEST(AppRouterTest, AnnouncesEveryNavigationInOrder) {
    auto router = AppRouter::create([] { return true; });
    std::vector<QString> seen;
    // The subscription is held in a variable so that it lasts until the events have been
    // delivered.
    auto sub = router->changes().listen(
        [&](const RouteLocation& location) { seen.push_back(location.toString()); });
    router->go(QStringLiteral("/settings?pane=general"));
    router->go(QStringLiteral("/onboarding")); // redirected to "/"
    router->go(QStringLiteral("/"));           // the same place again is still a navigation
    EXPECT_TRUE(seen.empty()) << "delivery waits for the event loop";
    drainEvents();
    EXPECT_EQ(seen, (std::vector<QString>{QStringLiteral("/settings?pane=general"),
                                          QStringLiteral("/"), QStringLiteral("/")}));
}

TEST(AppRouterTest, IgnoresAnUnknownPath) {
    // Capturing starts before the router exists, so the comparison at the end also shows that
    // creating it and going to "/stats" log nothing.
    test::LogCapture log;
    auto router = AppRouter::create([] { return true; });
    router->go(QStringLiteral("/stats"));
    int announced = 0;
    // The listener joins after the move to "/stats". A count of 0 therefore also means that an
    // earlier navigation isn't delivered to a late listener.
    auto sub = router->changes().listen([&](const RouteLocation&) { ++announced; });
    router->go(QStringLiteral("/nowhere"));
    drainEvents();
    EXPECT_EQ(router->currentPath(), QStringLiteral("/stats"));
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("AppRouter: no route for /nowhere")});
}

// Pins both content and order, so adding or moving a route means changing this list as well.
TEST(AppRouterTest, TableHoldsTwelveRoutesInOrder) {
    const char* const expected[] = {"/",         "/onboarding", "/heads-up", "/welcome-back",
                                    "/catch-up", "/water",      "/eye-rest", "/break",
                                    "/settings", "/stats",      "/about",    "/step-away"};
    const auto routes = AppRouter::routes();
    // An assertion that ends the test, because the loop below indexes expected by the size of
    // routes.
    ASSERT_EQ(routes.size(), std::size(expected));
    for (std::size_t i = 0; i < routes.size(); ++i)
        EXPECT_STREQ(routes[i].path, expected[i]);
}

struct PaneCase {
    const char* location;
    std::optional<SettingsPane> pane;
};

// A pane that can't be read leaves the optional empty but the path still matches. "water%20"
// decodes to "water" with a trailing space, which isn't trimmed and so names no pane.
TEST(RouteMatchTest, ReadsThePaneExactlyAndCaseSensitively) {
    const PaneCase cases[] = {
        {"/settings?pane=water", SettingsPane::water},
        {"/settings?pane=breakMode", SettingsPane::breakMode},
        {"/settings?pane=smartPausing", SettingsPane::smartPausing},
        {"/settings?pane=Water", std::nullopt},
        {"/settings?pane=", std::nullopt},
        {"/settings?pane=water%20", std::nullopt},
        {"/settings?other=water", std::nullopt},
        {"/settings", std::nullopt},
    };
    for (const PaneCase& c : cases) {
        const RouteMatch match =
            RouteMatch::of(RouteLocation::parse(QString::fromLatin1(c.location)));
        EXPECT_EQ(match.pane, c.pane) << c.location;
        EXPECT_EQ(match.path, QStringLiteral("/settings"));
        EXPECT_FALSE(match.step);
    }
}

struct StepCase {
    const char* location;
    std::optional<int> step;
};

// Zero is a real step and differs from no step at all. Fractions and hexadecimal are refused
// whole: "2.5" doesn't become 2 and "0x2" doesn't become 0.
TEST(RouteMatchTest, ReadsTheStepAsADecimalInteger) {
    const StepCase cases[] = {
        {"/onboarding?step=3", 3},
        {"/onboarding?step=0", 0},
        {"/onboarding?step=10", 10},
        {"/onboarding?step=x", std::nullopt},
        {"/onboarding?step=", std::nullopt},
        {"/onboarding?step=2.5", std::nullopt},
        {"/onboarding?step=0x2", std::nullopt},
        {"/onboarding", std::nullopt},
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(RouteMatch::of(RouteLocation::parse(QString::fromLatin1(c.location))).step,
                  c.step)
            << c.location;
    // Another route ignores a step; another step is another page.
    EXPECT_FALSE(RouteMatch::of(RouteLocation::parse(QStringLiteral("/?step=2"))).step);
    // The step takes part in comparing matches, so two steps on the same path are unequal.
    EXPECT_NE(RouteMatch::of(RouteLocation::parse(QStringLiteral("/onboarding?step=1"))),
              RouteMatch::of(RouteLocation::parse(QStringLiteral("/onboarding?step=2"))));
}

// Each pair holds the expected isMainPath() and isResizablePath() answers. Both functions want the
// bare path in exact case: "/settings" gives true twice, while "/settings?pane=water" gives false
// twice.
TEST(RouteNamesTest, MainAndResizablePaths) {
    const std::pair<const char*, std::pair<bool, bool>> cases[] = {
        {"/", {true, false}},
        {"/step-away", {true, false}},
        {"/settings", {true, true}},
        {"/stats", {true, true}},
        {"/about", {true, false}},
        {"/break", {false, false}},
        {"/heads-up", {false, false}},
        {"/onboarding", {false, false}},
        {"/welcome-back", {false, false}},
        {"/catch-up", {false, false}},
        {"/water", {false, false}},
        {"/settings?pane=water", {false, false}},
        {"/Settings", {false, false}},
        {"", {false, false}},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(isMainPath(QString::fromLatin1(path)), expected.first) << path;
        EXPECT_EQ(isResizablePath(QString::fromLatin1(path)), expected.second) << path;
    }
    EXPECT_EQ(routePath(RouteName::stepAway), QStringLiteral("/step-away"));
    EXPECT_EQ(routePath(RouteName::timer), QStringLiteral("/"));
}

// The "%26" decodes to "&" inside the value, so toString() has to encode it again. Left bare, it
// would split the query there, and parsing would give "a" for pane.
TEST(RouteLocationTest, RoundTripsDecodedQueries) {
    const RouteLocation location = RouteLocation::parse(QStringLiteral("/settings?pane=a%26b&x=1"));
    EXPECT_EQ(location.path, QStringLiteral("/settings"));
    EXPECT_EQ(location.queryValue(QStringLiteral("pane")), QStringLiteral("a&b"));
    EXPECT_EQ(RouteLocation::parse(location.toString()), location);
}

// Uses the real setup with its files in a temporary home, where onboarding isn't done yet.
TEST(ServiceLocatorRouterTest, GuardReadsTheStoredSettingsOnEachNavigation) {
    test::TempHome home;
    ServiceLocator locator;
    kibu::awaitSync(setupServiceLocator(locator, {home.filePath(QStringLiteral("preferences.json")),
                                                  home.filePath(QStringLiteral("docs"))}));
    AppRouter& router = locator.get<AppRouter>();
    EXPECT_EQ(&router, &locator.get<AppRouter>()) << "one router for the whole run";
    router.go(QStringLiteral("/settings"));
    EXPECT_EQ(router.currentPath(), QStringLiteral("/onboarding"));

    SettingsRepository& settings = locator.get<SettingsRepository>();
    // The save is waited for, so the next go() meets the stored value. The router isn't rebuilt,
    // which shows that its guard reads the settings afresh.
    kibu::awaitSync(settings.save(settings.load().copyWith({.onboardingDone = true})));
    router.go(QStringLiteral("/settings"));
    EXPECT_EQ(router.currentPath(), QStringLiteral("/settings"));
    router.go(QStringLiteral("/onboarding"));
    EXPECT_EQ(router.currentPath(), QStringLiteral("/"));
}

} // namespace
} // namespace kibu
