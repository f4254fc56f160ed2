/*
 * Runs the app frame on a real service locator, with its preferences in a temporary home and fakes
 * for the desktop's colour scheme, the window manager and the launch gateway. A test changes a
 * setting through save(), the route through the router or the scheme through its fake, lets the
 * queued events run, and then reads the frame's theme, match or screen. The locator must be filled
 * before an AppWidget is built on it, which SetUp() sees to. The tests of hidden windows also let
 * real time pass, through runFor().
 */
#include "core/await_sync.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/water_repository.h"
#include "di/service_locator.h"
#include "di/service_locator_setup.h"
#include "presentation/app/app_widget.h"
#include "presentation/app/route_screens.h"
#include "presentation/common/transient_message.h"
#include "presentation/features/stats/stats_view.h"
#include "support/events.h"
#include "support/fake_color_scheme_source.h"
#include "support/fake_launch_gateway.h"
#include "support/fake_window_manager.h"
#include "support/temp_home.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QThread>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

namespace kibu {
namespace {

using test::drainEvents;
using namespace std::chrono_literals;

// Keeps the event loop turning for at least the span, so that real timers can expire. Each turn
// handles events for up to about 5 ms and then sleeps 2 ms to avoid spinning, so the wait may run
// over by a few milliseconds.
void runFor(std::chrono::milliseconds span) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < span.count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
}

class AppWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The setup is a coroutine, so it is run to its end here before anything else is
        // registered.
        kibu::awaitSync(
            setupServiceLocator(locator, {home.filePath(QStringLiteral("preferences.json")),
                                          home.filePath(QStringLiteral("docs"))}));
        locator.registerInstance<ColorSchemeSource>(scheme);
        // What the settings and onboarding screens reach through the registry.
        locator.registerInstance<WindowManager>(std::make_shared<test::FakeWindowManager>());
        locator.registerInstance<LaunchAtLoginGateway>(std::make_shared<test::FakeLaunchGateway>());
    }

    // Applies the changes on top of the stored settings, so fields that are not named keep their
    // values. It waits for the save and then drains the events, so a frame that listens has
    // reacted by the time this returns.
    void save(SettingsChanges changes) {
        SettingsRepository& settings = locator.get<SettingsRepository>();
        kibu::awaitSync(settings.save(settings.load().copyWith(changes)));
        drainEvents();
    }

    // Declared first, so the environment is redirected before the locator exists and is restored
    // only after the locator is gone.
    test::TempHome home;
    ServiceLocator locator;
    std::shared_ptr<test::FakeColorSchemeSource> scheme =
        std::make_shared<test::FakeColorSchemeSource>();
};

TEST_F(AppWidgetTest, FollowsTheAppearanceSettingAndOnlyIt) {
    save({.appearance = Appearance::light});
    AppWidget app(locator);
    EXPECT_EQ(app.windowTitle(), QStringLiteral("Kibu"));
    EXPECT_EQ(app.brightness(), Brightness::light);
    // Building the frame applies the theme once; the counts below start from this 1.
    EXPECT_EQ(app.themeApplications(), 1);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window).rgba(), AppPalette::light.surface);

    save({.workMinutes = 25, .soundsEnabled = true});
    EXPECT_EQ(app.themeApplications(), 1) << "another setting leaves the frame as it is";

    save({.appearance = Appearance::dark});
    EXPECT_EQ(app.appearance(), Appearance::dark);
    EXPECT_EQ(app.brightness(), Brightness::dark);
    // One application at construction and one for the change to dark make 2. The save in between
    // added none.
    EXPECT_EQ(app.themeApplications(), 2);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window).rgba(), AppPalette::dark.surface);
    EXPECT_EQ(paletteOf(&app), AppPalette::dark);
}

TEST_F(AppWidgetTest, SystemFollowsTheDesktopWhileRunning) {
    scheme->set(ColorScheme::dark);
    save({.appearance = Appearance::system});
    AppWidget app(locator);
    EXPECT_EQ(app.brightness(), Brightness::dark);

    scheme->set(ColorScheme::light);
    drainEvents();
    EXPECT_EQ(app.brightness(), Brightness::light);

    save({.appearance = Appearance::dark});
    // Taken after the change to dark, so the last check covers only the two desktop changes that
    // follow.
    const int applied = app.themeApplications();
    // The scheme ends on light, the opposite of the chosen dark, so a frame that still followed
    // the desktop would be caught by its brightness.
    scheme->set(ColorScheme::dark);
    scheme->set(ColorScheme::light);
    drainEvents();
    EXPECT_EQ(app.brightness(), Brightness::dark) << "a chosen appearance ignores the desktop";
    EXPECT_EQ(app.themeApplications(), applied);
}

TEST_F(AppWidgetTest, VisibleFrameCrossFadesToTheNewTheme) {
    save({.appearance = Appearance::light});
    AppWidget app(locator);
    app.resize(200, 200);
    // The frame is shown before the setting changes, since the fade is expected of a visible one.
    app.show();
    save({.appearance = Appearance::dark});
    EXPECT_TRUE(app.isFading());
    EXPECT_EQ(app.brightness(), Brightness::dark) << "the new theme is in place under the fade";
    // Ends the fade at once, so the test does not wait for it to run out.
    app.finishFade();
    EXPECT_FALSE(app.isFading());
}

TEST_F(AppWidgetTest, ShowsTheScreenOfTheCurrentRoute) {
    AppWidget app(locator);
    AppRouter& router = locator.get<AppRouter>();
    ASSERT_TRUE(app.currentMatch());
    EXPECT_EQ(app.currentMatch()->path, QStringLiteral("/onboarding")) << "first run";

    router.go(QStringLiteral("/onboarding?step=1"));
    drainEvents();
    // Kept to compare addresses only; it is not dereferenced once another page may have replaced
    // it.
    QWidget* first = app.currentScreen();
    EXPECT_EQ(app.currentMatch()->step, 1);
    router.go(QStringLiteral("/onboarding?step=1"));
    drainEvents();
    EXPECT_EQ(app.currentScreen(), first) << "the same page stays";
    router.go(QStringLiteral("/onboarding?step=2"));
    drainEvents();
    EXPECT_NE(app.currentScreen(), first) << "another step builds a new page";
    EXPECT_EQ(app.currentMatch()->step, 2);

    // Ends the first-run state, in which the frame opened on onboarding, before going to another
    // route.
    save({.onboardingDone = true});
    router.go(QStringLiteral("/settings?pane=water"));
    drainEvents();
    EXPECT_EQ(app.currentMatch()->path, QStringLiteral("/settings"));
    EXPECT_EQ(app.currentMatch()->pane, SettingsPane::water);
    EXPECT_EQ(app.currentScreen()->parentWidget(), &app);
}

// Goes through the router's own table, so a route added there without a screen builder fails here.
// An unknown path must give an empty builder.
TEST(RouteScreensTest, EveryRouteHasAScreen) {
    for (const RouteDef& route : AppRouter::routes())
        EXPECT_TRUE(screenBuilderFor(QString::fromLatin1(route.path))) << route.path;
    EXPECT_FALSE(screenBuilderFor(QStringLiteral("/nowhere")));
}

TEST_F(AppWidgetTest, HoldsTheOneTransientMessageThatEveryScreenReaches) {
    AppWidget app(locator);
    app.resize(360, 600);
    app.show();
    drainEvents();
    ASSERT_NE(app.currentScreen(), nullptr);
    // The message is posted from the screen, yet its parent is the frame. That lets it outlive the
    // screen when the route changes.
    TransientMessage* used =
        TransientMessage::post(app.currentScreen(), QStringLiteral("Link copied"), 4000);
    EXPECT_EQ(used->parentWidget(), &app);
    EXPECT_EQ(app.findChildren<TransientMessage*>().size(), 1);
    // Another route's screen comes in under it.
    locator.get<AppRouter>().go(QStringLiteral("/stats"));
    drainEvents();
    // The same pointer shows that the existing message is used again and no second one is created.
    EXPECT_EQ(TransientMessage::post(app.currentScreen(), QStringLiteral("Link copied")), used);
    // childAt() passes over widgets that are transparent to the mouse, so it finds what lies under
    // the message.
    EXPECT_NE(app.childAt(used->geometry().center()), used) << "clicks go through";
    // Qt keeps sibling widgets in stacking order, with the topmost last in the list of children.
    EXPECT_EQ(app.children().constLast(), used) << "on top of the new screen";
}

// A heavy screen put away gives back its view and, with it, its view-model (the stats
// view-model's hold on the water log goes); shown again, the route's screen is built anew. The
// timer page, which the popover opens on, stays; so does a window opened again at once.
TEST_F(AppWidgetTest, AScreenPutAwayGivesBackItsViewAndViewModelAndComesBackWhenShown) {
    save({.onboardingDone = true});
    // The last argument is the delay from hiding to release. With 30 ms, a wait of 10 ms stays
    // under it and one of 60 ms goes past it.
    AppWidget app(locator, nullptr, AppWidget::Start::now, 30ms);
    AppRouter& router = locator.get<AppRouter>();
    Stream<std::monostate>& waterLog = locator.get<WaterRepository>().changes();
    app.resize(840, 640);
    app.show();
    router.go(QStringLiteral("/stats"));
    drainEvents();
    // A QPointer becomes null when its widget is deleted, which is how the release is seen below.
    QPointer<QWidget> stats = app.currentScreen();
    ASSERT_TRUE(qobject_cast<StatsView*>(stats));
    // Makes sure the view-model listens now; otherwise the later check that no listener is left
    // would prove nothing.
    ASSERT_TRUE(waterLog.hasListeners());

    app.hide();
    runFor(10ms);
    app.show();
    // Waits past the 30 ms counted from hide(), so a release that show() had failed to call off
    // would have happened by now.
    runFor(60ms);
    EXPECT_EQ(app.currentScreen(), stats) << "opened again before the release: kept";

    app.hide();
    runFor(60ms);
    EXPECT_TRUE(stats.isNull()) << "the view is deleted";
    EXPECT_EQ(app.currentScreen(), nullptr);
    EXPECT_FALSE(waterLog.hasListeners()) << "the view-model went with it";
    EXPECT_EQ(app.currentMatch()->path, QStringLiteral("/stats")) << "the route stays";

    app.show();
    drainEvents();
    auto* again = qobject_cast<StatsView*>(app.currentScreen());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->parentWidget(), &app);
    EXPECT_TRUE(waterLog.hasListeners());

    // Put away and then sent to another route: that route's screen comes up, once.
    app.hide();
    runFor(60ms);
    router.go(QStringLiteral("/settings?pane=water"));
    drainEvents();
    // Taken while the window is still hidden. The comparison after show() then fails if showing
    // builds a second screen.
    QPointer<QWidget> settings = app.currentScreen();
    app.show();
    drainEvents();
    EXPECT_EQ(app.currentScreen(), settings);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(app.currentMatch()->pane, SettingsPane::water);

    // One path whose screen is released and one whose screen is kept: what happens to the widget
    // must agree with what isReleasedWhenHidden() says of the path.
    for (const QString& path : {QStringLiteral("/stats"), QStringLiteral("/")}) {
        SCOPED_TRACE(path.toStdString());
        router.go(path);
        drainEvents();
        QPointer<QWidget> screen = app.currentScreen();
        ASSERT_NE(screen, nullptr);
        app.hide();
        runFor(60ms);
        EXPECT_EQ(screen.isNull(), AppWidget::isReleasedWhenHidden(path));
        app.show();
        drainEvents();
        ASSERT_NE(app.currentScreen(), nullptr);
        EXPECT_TRUE(app.currentScreen()->isVisible());
    }
    // Pins the answer for the timer page, as the loop alone would also pass if that screen were
    // released and the function said so.
    EXPECT_FALSE(AppWidget::isReleasedWhenHidden(QStringLiteral("/")));
}

} // namespace
} // namespace kibu
