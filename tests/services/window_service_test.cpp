/*
 * Tests which page the window shows, how large it is, where it stands, and when it appears, takes
 * the focus or hides. A test opens a page through the tray, the router or a timer state, lets the
 * queued window work settle, and then reads what the fake window recorded. Unless a test sets
 * another screen, the work area is 1920 x 1040, so the expected positions can be worked out by
 * hand. Main pages, cards and the break differ in placement, in their taskbar entry and in how
 * they react to a blur.
 */
#include "services/shell_fixture.h"

#include <gmock/gmock.h>

namespace kibu::test {
namespace {

using ::testing::ElementsAre;

class WindowServiceTest : public ShellFixture {};

TEST_F(WindowServiceTest, InitLeavesAHiddenCardModeWindowThatCannotClose) {
    // Apart from visibility, the window properties expected here differ from the starting values
    // of FakeShellWindow, so they hold only if initialisation really set them.
    EXPECT_FALSE(window.visible);
    EXPECT_EQ(window.rect.size(), QSizeF(360, 600));
    EXPECT_TRUE(window.preventClose);
    EXPECT_TRUE(window.skipTaskbar);
    EXPECT_TRUE(window.alwaysOnTop);
    EXPECT_FALSE(window.resizable);
    EXPECT_FALSE(window.buttonsVisible);
    EXPECT_EQ(window.background, 0xFFF7E6u);
    EXPECT_FALSE(window_service.mainMode());
}

TEST_F(WindowServiceTest, SizesByPathAndTimerState) {
    struct Case {
        const char* path;
        QSizeF size;
    };
    const Case cases[] = {
        {"/welcome-back", {360, 420}}, {"/catch-up", {360, 420}},
        {"/heads-up", {440, 150}},     {"/water", {360, 190}},
        {"/step-away", {360, 480}},    {"/onboarding", {720, 560}},
        {"/settings", {800, 600}},     {"/stats", {840, 640}},
        {"/about", {720, 560}},        {"/", {360, 600}},
        {"/break", {360, 600}},
    };
    // sizeFor needs no window: the size follows from the path and the timer state alone.
    for (const Case& c : cases)
        EXPECT_EQ(WindowService::sizeFor(QString::fromLatin1(c.path), TimerIdle{}), c.size)
            << c.path;
    // Being stepped away shortens the timer page from 600 to 440 and leaves the settings at their
    // own size.
    const TimerState away = TimerSteppedAway{seconds(600), seconds(600)};
    EXPECT_EQ(WindowService::sizeFor(QStringLiteral("/"), away), QSizeF(360, 440));
    EXPECT_EQ(WindowService::sizeFor(QStringLiteral("/settings"), away), QSizeF(800, 600));
}

TEST_F(WindowServiceTest, MainPagesAreCentredAndActivated) {
    popover(QRectF(1800, 1050, 24, 24), QStringLiteral("/"));
    EXPECT_EQ(path(), "/");
    // x = (1920 - 360) / 2 = 780 and y = (1040 - 600) / 2 = 220. The tray rectangle passed in
    // plays no part for a main page.
    EXPECT_EQ(window.rect, QRectF(780, 220, 360, 600)); // centred on the work area
    EXPECT_TRUE(window.visible);
    EXPECT_TRUE(window.focused);
    EXPECT_TRUE(window_service.mainMode());
    EXPECT_TRUE(window.buttonsVisible);
    EXPECT_FALSE(window.alwaysOnTop);
    EXPECT_FALSE(window.resizable);
    EXPECT_GE(count("clampToScreen"), 1);
}

TEST_F(WindowServiceTest, CardsStandAboveOrBelowTheTrayIconNeverLeftOfEight) {
    struct Case {
        QRectF tray;
        QPointF topLeft;
    };
    // With the icon at x 1800 its centre is 1812, so a 360 wide card starts at 1632. With the icon
    // at x 10 the centre is 22, and 22 - 180 = -158 is raised to 8.
    const Case cases[] = {
        // Taskbar at the bottom: 4 px above the icon, centred on it.
        {QRectF(1800, 1050, 24, 24), QPointF(1812 - 180, 1050 - 420 - 4)},
        // Taskbar at the top: 4 px below the icon.
        {QRectF(1800, 4, 24, 24), QPointF(1812 - 180, 28 + 4)},
        // Near the left edge: x never below 8.
        {QRectF(10, 1050, 24, 24), QPointF(8, 1050 - 420 - 4)},
    };
    for (const Case& c : cases) {
        popover(c.tray, QStringLiteral("/welcome-back"));
        EXPECT_EQ(window.rect.topLeft(), c.topLeft) << c.tray.x() << "," << c.tray.y();
        EXPECT_EQ(window.rect.size(), QSizeF(360, 420));
        EXPECT_FALSE(window_service.mainMode());
        EXPECT_TRUE(window.focused);
    }
}

TEST_F(WindowServiceTest, CardWithoutTrayRectangleIsCentred) {
    popover(std::nullopt, QStringLiteral("/catch-up"));
    // Without an icon to stand at, the card is centred like a page: y = (1040 - 420) / 2 = 310.
    EXPECT_EQ(window.rect, QRectF(780, 310, 360, 420));
}

TEST_F(WindowServiceTest, TrayBoundsAreShiftedByTheHostCorrection) {
    tray.rect = QRectF(100, 1050, 24, 24);
    correction = -6.5;
    // Only y moves: 1050 - 6.5 = 1043.5. The size and x stay.
    EXPECT_EQ(awaitSync(window_service.trayBounds()), QRectF(100, 1043.5, 24, 24));

    tray.rect.reset();
    // No rectangle from the tray gives no bounds, whatever the correction is.
    EXPECT_EQ(awaitSync(window_service.trayBounds()), std::nullopt);
}

TEST_F(WindowServiceTest, WithoutTrayCorrectionTheRectangleIsUsedUnshiftedAndLogged) {
    // An empty handler leaves the correction without an answer. The tray position must survive
    // that, because a slightly wrong place is better than none.
    host.setHandler(QStringLiteral("kibu/screens"), {});
    tray.rect = QRectF(100, 1050, 24, 24);
    EXPECT_EQ(awaitSync(window_service.trayBounds()), QRectF(100, 1050, 24, 24));
    ASSERT_FALSE(log.lines().isEmpty());
    EXPECT_TRUE(log.lines().last().startsWith("WindowService: trayYCorrection unavailable: "))
        << log.lines().last().toStdString();
}

TEST_F(WindowServiceTest, ScreensFailureIsLoggedAndTheWindowStillShows) {
    host.setHandler(QStringLiteral("kibu/screens"), [](MethodCall) -> QCoro::Task<QVariant> {
        // The co_return below is not reached, but it makes the lambda a coroutine. The error
        // therefore arrives through the awaited task, not at the call itself.
        throw PlatformError(QStringLiteral("x11"), QStringLiteral("no screen"));
        co_return QVariant();
    });
    popover(std::nullopt, QStringLiteral("/"));
    EXPECT_TRUE(window.visible);
    EXPECT_TRUE(log.lines().contains("WindowService: clampToScreen failed: x11: no screen"))
        << log.lines().join('\n').toStdString();
}

TEST_F(WindowServiceTest, BeforeOnboardingEveryPopoverIsTheCentredOnboardingCard) {
    save({.onboardingDone = false});
    popover(QRectF(1800, 1050, 24, 24), QStringLiteral("/settings"));
    EXPECT_EQ(path(), "/onboarding");
    // Both the requested page and the tray rectangle are overruled: (1920 - 720) / 2 = 600 and
    // (1040 - 560) / 2 = 240.
    EXPECT_EQ(window.rect, QRectF(600, 240, 720, 560));
    EXPECT_FALSE(window_service.mainMode());
    EXPECT_TRUE(window.alwaysOnTop);
}

TEST_F(WindowServiceTest, SteppedAwayTimerPageIsShorterUntilTheNextResize) {
    popover(std::nullopt, QStringLiteral("/"));
    engine.start();
    engine.stepAway(seconds(600));
    drainEvents(); // the subscription delivers the state
    settle();
    EXPECT_EQ(window.rect.size(), QSizeF(360, 440));
    // The order is the same as above: draining delivers the state, which queues the resize that
    // settle then waits for.
    engine.endStepAway();
    drainEvents();
    settle();
    EXPECT_EQ(window.rect.size(), QSizeF(360, 600));
}

TEST_F(WindowServiceTest, TrayClickHidesAFocusedPageAndBringsItBackCentred) {
    popover(std::nullopt, QStringLiteral("/"));
    toggle();
    EXPECT_FALSE(window.visible);
    EXPECT_FALSE(window_service.mainMode());
    // Moved while hidden, so the position checked below can only come from centring the page
    // again.
    window.rect.moveTopLeft(QPointF(5, 5));
    toggle();
    EXPECT_TRUE(window.visible);
    EXPECT_TRUE(window.focused);
    EXPECT_EQ(window.rect.topLeft(), QPointF(780, 220));
}

TEST_F(WindowServiceTest, TrayClickOnAnUnfocusedPageDependsOnHowRecentTheBlurWas) {
    popover(std::nullopt, QStringLiteral("/settings"));
    window.blur();
    // A click on the tray can itself take the focus from the window, so the age of the blur
    // decides: after 500 ms the click counts as a new wish to see the window, after 100 ms as part
    // of the blur.
    clock.advance(std::chrono::milliseconds(500));
    toggle();
    EXPECT_TRUE(window.visible);
    EXPECT_TRUE(window.focused) << "an old blur: the click brings the window to the front";

    window.blur();
    clock.advance(std::chrono::milliseconds(100));
    toggle();
    EXPECT_FALSE(window.visible) << "a fresh blur came from the click itself: it closes";

    // The wall clock set forward an hour between blur and click: still a fresh blur.
    toggle();
    ASSERT_TRUE(window.visible);
    window.blur();
    // jump moves the wall time alone. The blur is 100 ms old by the monotonic reading but over an
    // hour old by the wall clock, so the age must be taken from the monotonic one.
    clock.jump(std::chrono::hours(1));
    clock.advance(std::chrono::milliseconds(100));
    toggle();
    EXPECT_FALSE(window.visible) << "a clock set forward does not make a fresh blur look old";
}

TEST_F(WindowServiceTest, TrayClickDuringWelcomeBackOpensTheCardAtTheIcon) {
    engine.start();
    // An idle pause that ends is what brings the engine into the welcome-back state.
    engine.pauseForIdle(minutes(10));
    engine.resumeFromIdle();
    ASSERT_TRUE(std::holds_alternative<TimerWelcomeBack>(engine.state()));
    window.ops.clear();
    drainEvents(); // the card the state itself opens
    settle();
    // The card that the state opened is taken down first, so that the click has to open it again,
    // now at the icon.
    awaitSync(window_service.hide());
    settle();
    toggle(QRectF(1800, 1050, 24, 24));
    EXPECT_EQ(path(), "/welcome-back");
    EXPECT_EQ(window.rect, QRectF(1632, 626, 360, 420));
}

TEST_F(WindowServiceTest, NothingOpensDuringABreak) {
    state(TimerOnBreak{seconds(0), seconds(300), BreakType::scheduled});
    // Taken once the break is up. Any later show, hide or centring would add an entry and make the
    // lists differ.
    const QStringList before = window.ops;
    popover(std::nullopt, QStringLiteral("/settings"));
    toggle();
    EXPECT_EQ(path(), "/break");
    EXPECT_EQ(window.ops, before);
}

TEST_F(WindowServiceTest, CloseButtonHidesAndTheNextClickShowsTheTimer) {
    popover(std::nullopt, QStringLiteral("/settings"));
    // The fake's close() does not hide anything by itself, so the hiding and the return to the
    // timer page are the service's own work.
    window.close();
    settle();
    EXPECT_FALSE(window.visible);
    EXPECT_EQ(path(), "/");
    toggle();
    EXPECT_EQ(path(), "/");
    EXPECT_TRUE(window.visible);
}

TEST_F(WindowServiceTest, NavigatingBetweenMainPagesResizesAndRecentres) {
    popover(std::nullopt, QStringLiteral("/"));
    router->go(QStringLiteral("/stats"));
    settle();
    // x = (1920 - 840) / 2 = 540 and y = (1040 - 640) / 2 = 200.
    EXPECT_EQ(window.rect, QRectF(540, 200, 840, 640));
    EXPECT_TRUE(window.resizable);
    EXPECT_TRUE(window.buttonsVisible);
    router->go(QStringLiteral("/"));
    settle();
    EXPECT_EQ(window.rect, QRectF(780, 220, 360, 600));
    EXPECT_FALSE(window.resizable);
}

TEST_F(WindowServiceTest, MainPagesFitTheWorkAreaOfASmallOrScaledScreen) {
    struct Case {
        QRectF area;
        const char* path;
        QSizeF size;
    };
    // Width and height are each the smaller of the page's and the work area's. Stats wants 840 x
    // 640: in 1093 x 614 it gets 840 x 614, and in 683 x 360 it gets 683 x 360.
    const Case cases[] = {
        // 1366 x 768 at 125 %.
        {{0, 0, 1093, 614}, "/stats", {840, 614}},
        {{0, 0, 1093, 614}, "/settings", {800, 600}},
        {{0, 0, 1093, 614}, "/", {360, 600}},
        // The same at 200 %, a panel at the top.
        {{0, 24, 683, 360}, "/stats", {683, 360}},
        {{0, 24, 683, 360}, "/about", {683, 360}},
        {{0, 24, 683, 360}, "/step-away", {360, 360}},
    };
    for (const Case& c : cases) {
        window.workArea = c.area;
        popover(std::nullopt, QString::fromLatin1(c.path));
        EXPECT_EQ(window.rect.size(), c.size) << c.path << " on " << c.area.height();
        // Edges count as inside, so a window that fills the whole area passes.
        EXPECT_TRUE(c.area.contains(window.rect)) << c.path << " on " << c.area.height();
    }
    // Reached from the timer page, too.
    window.workArea = QRectF(0, 0, 1093, 614);
    popover(std::nullopt, QStringLiteral("/"));
    router->go(QStringLiteral("/stats"));
    settle();
    // (1093 - 840) / 2 = 126.5, and the full height leaves y at 0.
    EXPECT_EQ(window.rect, QRectF(126.5, 0, 840, 614));
}

TEST_F(WindowServiceTest, LeavingOnboardingHidesTheWindow) {
    save({.onboardingDone = false});
    popover(std::nullopt, QStringLiteral("/"));
    ASSERT_TRUE(window.visible);
    // The setting is saved before the route changes; otherwise the service would still hold the
    // window on the onboarding card.
    save({.onboardingDone = true});
    router->go(QStringLiteral("/"));
    settle();
    EXPECT_FALSE(window.visible);
}

TEST_F(WindowServiceTest, WithoutATrayLeavingOnboardingKeepsTheTimerPageUp) {
    // With no tray icon to click, a hidden window could not be reached again, so the hiding of the
    // test above must not happen here.
    trayAvailability.set(false);
    save({.onboardingDone = false});
    popover(std::nullopt, QStringLiteral("/"));
    save({.onboardingDone = true});
    router->go(QStringLiteral("/"));
    settle();
    EXPECT_TRUE(window.visible) << "nowhere to come back from";
    EXPECT_EQ(path(), "/");
    EXPECT_EQ(window.rect.size(), QSizeF(360, 600)) << "the timer page's size";
}

TEST_F(WindowServiceTest, BlurTakesDownACardAndThePopoverButNotAWindowOfItsOwn) {
    popover(std::nullopt, QStringLiteral("/settings"));
    window.blur();
    settle();
    EXPECT_TRUE(window.visible) << "settings stays where the user can find it again";

    popover(std::nullopt, QStringLiteral("/"));
    state(TimerWorking{seconds(61)});
    state(TimerWarning{seconds(60)});
    ASSERT_EQ(path(), "/heads-up");
    // The heads-up lies over the timer page. This blur takes away the card only, and the page
    // beneath comes back.
    window.blur();
    settle();
    EXPECT_EQ(path(), "/") << "back to the remembered timer page";
    EXPECT_TRUE(window.visible);

    // The last blur left the window unfocused, so the focus is given back for the next blur to be
    // a real loss.
    window.focused = true;
    window.blur();
    settle();
    EXPECT_FALSE(window.visible) << "the popover goes when another window takes the focus";
    clock.advance(std::chrono::milliseconds(100));
    toggle();
    EXPECT_FALSE(window.visible) << "the tray click that took the focus does not bring it back";
    // Now 600 ms after the blur, the click is a wish of its own and opens the popover.
    clock.advance(std::chrono::milliseconds(500));
    toggle();
    EXPECT_TRUE(window.visible);
}

TEST_F(WindowServiceTest, TheTraySideIsDecidedOnTheScreenThatHoldsTheTray) {
    // A second screen below the first, its taskbar at its top or its bottom.
    window.screens = {QRectF(0, 0, 1920, 1080), QRectF(0, 1080, 1280, 1024)};
    // One work area across both screens. The icon at y 1084 is 4 px below the top of the second
    // screen, though it would pass for a bottom icon if measured against the first screen's height
    // of 1080.
    window.workArea = QRectF(0, 0, 1920, 2104);
    popover(QRectF(1200, 1084, 24, 24), QStringLiteral("/welcome-back"));
    EXPECT_EQ(window.rect.topLeft(), QPointF(1212 - 180, 1108 + 4)) << "below an icon at the top";
    popover(QRectF(1200, 2076, 24, 24), QStringLiteral("/welcome-back"));
    EXPECT_EQ(window.rect.topLeft(), QPointF(1212 - 180, 2076 - 420 - 4))
        << "above an icon at the bottom";
}

TEST_F(WindowServiceTest, WindowsOfTheirOwnAreInTheTaskbarThePopoverCardsAndBreakAreNot) {
    popover(std::nullopt, QStringLiteral("/settings"));
    EXPECT_FALSE(window.skipTaskbar);
    router->go(QStringLiteral("/"));
    settle();
    EXPECT_TRUE(window.skipTaskbar) << "the timer popover";
    router->go(QStringLiteral("/stats"));
    settle();
    EXPECT_FALSE(window.skipTaskbar);
    state(TimerWorking{seconds(61)});
    state(TimerWarning{seconds(60)});
    ASSERT_EQ(path(), "/heads-up");
    EXPECT_TRUE(window.skipTaskbar) << "a card";
    // Taking down the card returns to the remembered stats page, and its taskbar entry has to
    // return with it.
    awaitSync(window_service.dismissHeadsUp());
    settle();
    ASSERT_EQ(path(), "/stats");
    EXPECT_FALSE(window.skipTaskbar);
    state(TimerOnBreak{seconds(0), seconds(300), BreakType::scheduled});
    EXPECT_TRUE(window.skipTaskbar) << "the break";
}

TEST_F(WindowServiceTest, QueueGoesOnAfterAFailedTask) {
    popover(std::nullopt, QStringLiteral("/"));
    // Only the next setSize throws. Both routes are requested before settle, so the resize for the
    // second page must still run after the first has failed.
    window.failSetSize = 1;
    router->go(QStringLiteral("/stats")); // its resize fails
    router->go(QStringLiteral("/about"));
    settle();
    EXPECT_EQ(window.rect.size(), QSizeF(720, 560));
    ASSERT_FALSE(log.lines().isEmpty());
    // Exactly one such line: the failure is reported once and the task after it succeeds.
    EXPECT_TRUE(log.lines().filter("WindowService task failed: the window went away").size() == 1)
        << log.lines().join('\n').toStdString();
}

} // namespace
} // namespace kibu::test
