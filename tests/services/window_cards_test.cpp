#include "services/shell_fixture.h"

#include <gmock/gmock.h>

namespace kibu::test {
namespace {

class WindowCardsTest : public ShellFixture {
protected:
    // The card opens on the step from working into the final minute, so the working state has to
    // come first. It also lets the helper be called again after a pause or a break and still count
    // as a new final minute.
    void warn() {
        state(TimerWorking{seconds(61)});
        state(TimerWarning{seconds(60)});
    }
    const TimerState onBreak = TimerOnBreak{seconds(0), seconds(300), BreakType::scheduled};
};

TEST_F(WindowCardsTest, HeadsUpComesTopRightWithoutFocus) {
    warn();
    EXPECT_EQ(path(), "/heads-up");
    // The card ends at the right edge of a 1920-pixel-wide screen: 1480 + 440 = 1920.
    EXPECT_EQ(window.rect, QRectF(1480, 0, 440, 150));
    EXPECT_TRUE(window.visible);
    EXPECT_FALSE(window.focused);
    EXPECT_TRUE(window_service.headsUpShowing());
    EXPECT_TRUE(window.ops.contains("showInactive"));
    // The list is searched for whole entries, so the showInactive found above does not count as a
    // show.
    EXPECT_FALSE(window.ops.contains("show"));
}

// Where the desktop would place the card itself and focus it, its own notice goes out instead
// and the window is left alone; the notice goes when the final minute does.
TEST_F(WindowCardsTest, HeadsUpAsTheDesktopsNoticeWhereCardsCannotBePlaced) {
    notices.standIn = true;
    popover(std::nullopt, QStringLiteral("/stats"));
    // Drops what opening the page recorded, so an empty list afterwards proves that the warning
    // did nothing to the window.
    window.ops.clear();
    warn();
    EXPECT_EQ(path(), "/stats");
    EXPECT_TRUE(window.ops.isEmpty()) << window.ops.join(u' ').toStdString();
    EXPECT_FALSE(window_service.headsUpShowing());
    ASSERT_TRUE(window_service.headsUpNoticeShowing());
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_EQ(notices.shown[0].title, "Break in 1:00");
    using Actions = std::vector<std::pair<QString, QString>>;
    // The first text of each pair is the key that comes back as the answer, and the second is the
    // label on the button.
    EXPECT_EQ(notices.shown[0].actions,
              (Actions{{"got_it", "Got it"}, {"start_now", "Start now"}}));

    const TimerState leaving[] = {TimerPaused{seconds(50)}, onBreak};
    for (const TimerState& next : leaving) {
        // Each round ends by putting up a new notice, so the counter starts again from zero to
        // show one withdrawal per round.
        notices.withdrawn = 0;
        state(next);
        EXPECT_EQ(notices.withdrawn, 1) << describe(next).toStdString();
        EXPECT_FALSE(window_service.headsUpNoticeShowing());
        warn();
    }
}

// The states pushed by the helper reach the window service but leave the engine alone. That is why
// the engine is started here and is still working after the warning, until the second button
// really starts a break.
TEST_F(WindowCardsTest, StartNowOnTheNoticeStartsTheBreakAndGotItOnlyCloses) {
    notices.standIn = true;
    engine.start();
    warn();
    ASSERT_TRUE(notices.answer);
    notices.answer(QStringLiteral("got_it"));
    EXPECT_FALSE(window_service.headsUpNoticeShowing());
    EXPECT_TRUE(std::holds_alternative<TimerWorking>(engine.state()));

    warn();
    ASSERT_TRUE(notices.answer);
    notices.answer(QStringLiteral("start_now"));
    settle();
    EXPECT_TRUE(std::holds_alternative<TimerOnBreak>(engine.state()));
    EXPECT_TRUE(window.fullScreen);
}

TEST_F(WindowCardsTest, WaterAsTheDesktopsNoticeWithAButtonPerPresetAndSkip) {
    notices.standIn = true;
    water.set(true);
    settle();
    EXPECT_FALSE(window.visible);
    EXPECT_FALSE(window_service.waterShowing());
    ASSERT_TRUE(window_service.waterNoticeShowing());
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_EQ(notices.shown[0].title, "Time for some water?");
    using Actions = std::vector<std::pair<QString, QString>>;
    EXPECT_EQ(notices.shown[0].actions,
              (Actions{{"100", "100 ml"}, {"250", "250 ml"}, {"500", "500 ml"},
                       {"skip", "Skip for now"}}));

    // A preset's key is its amount in millilitres, so answering with 500 has to log a drink of
    // 500.
    notices.answer(QStringLiteral("500"));
    settle();
    EXPECT_EQ(water.drinks, std::vector<std::int64_t>{500});
    EXPECT_FALSE(window_service.waterNoticeShowing());

    // Answering takes down the notice, but the prompt itself is set by hand in this test and has
    // to be closed before it can open a second time.
    water.set(false);
    water.set(true);
    settle();
    ASSERT_EQ(notices.shown.size(), 2u);
    notices.answer(QStringLiteral("skip"));
    EXPECT_EQ(water.skips, 1);

    // A water notice that is still up goes when the prompt closes or a break begins.
    water.set(false);
    water.set(true);
    settle();
    notices.withdrawn = 0;
    water.set(false);
    settle();
    EXPECT_EQ(notices.withdrawn, 1);
    water.set(true);
    settle();
    state(onBreak);
    // The counter has not been reset since the prompt closed, so this second withdrawal, caused by
    // the break, brings it to 2.
    EXPECT_EQ(notices.withdrawn, 2);
    EXPECT_FALSE(window_service.waterNoticeShowing());
}

TEST_F(WindowCardsTest, HeadsUpOverAMainPageGivesItBackAtItsBounds) {
    popover(std::nullopt, QStringLiteral("/settings"));
    // Neither these bounds nor the missing focus are what the service would choose by itself, so
    // finding them again later shows they were remembered.
    window.rect = QRectF(100, 120, 900, 650); // the user moved and resized it
    window.focused = false;
    warn();
    ASSERT_EQ(path(), "/heads-up");
    ASSERT_TRUE(window_service.restore().has_value());
    EXPECT_EQ(window_service.restore()->path, "/settings");

    awaitSync(window_service.dismissHeadsUp());
    settle();
    EXPECT_EQ(path(), "/settings");
    EXPECT_EQ(window.rect, QRectF(100, 120, 900, 650));
    EXPECT_TRUE(window.visible);
    EXPECT_FALSE(window.focused);
    EXPECT_TRUE(window_service.mainMode());
}

TEST_F(WindowCardsTest, NoHeadsUpOverAnotherCardOrWhenDisabled) {
    popover(std::nullopt, QStringLiteral("/welcome-back"));
    warn();
    EXPECT_EQ(path(), "/welcome-back");

    // Closes the other card first, so that in the second half only the setting can be what keeps
    // the heads-up away.
    awaitSync(window_service.hide());
    save({.headsUpEnabled = false});
    warn();
    EXPECT_FALSE(window_service.headsUpShowing());
    EXPECT_FALSE(window.visible);
}

// Pausing, holding the break at 0 s and stopping all end the countdown without a break. There was
// no page before the card, so the window is hidden and its route goes back to the timer page.
TEST_F(WindowCardsTest, HeadsUpGoesWhenTheFinalMinuteEndsWithoutABreak) {
    const TimerState leaving[] = {TimerPaused{seconds(50)}, TimerWarning{seconds(0)}, TimerIdle{}};
    for (const TimerState& next : leaving) {
        warn();
        ASSERT_TRUE(window_service.headsUpShowing());
        state(next);
        EXPECT_FALSE(window_service.headsUpShowing()) << describe(next).toStdString();
        EXPECT_FALSE(window.visible);
        EXPECT_EQ(path(), "/");
    }
}

// What counts is the state before the warning: entering it from idle opens the card even without a
// working period, while returning from a pause does not, though 50 seconds are left.
TEST_F(WindowCardsTest, AOneMinutePeriodGetsItsCardAtTheStartButAResumeDoesNot) {
    state(TimerWarning{seconds(60)}); // started from idle
    EXPECT_TRUE(window_service.headsUpShowing());
    state(TimerPaused{seconds(50)});
    state(TimerWarning{seconds(50)});
    EXPECT_FALSE(window_service.headsUpShowing());
}

// Jumping from 61 s of work to a warning at 0 s means the break is already held, so there is no
// countdown to announce.
TEST_F(WindowCardsTest, AHeldBreakNeverOpensTheCard) {
    state(TimerWorking{seconds(61)});
    state(TimerWarning{seconds(0)});
    EXPECT_FALSE(window_service.headsUpShowing());
    EXPECT_FALSE(window.visible);
}

TEST_F(WindowCardsTest, WaterWaitsWhileTheWindowIsBusy) {
    popover(std::nullopt, QStringLiteral("/stats"));
    water.set(true);
    settle();
    EXPECT_EQ(path(), "/stats");
    EXPECT_TRUE(window_service.waterPending());

    // The timer page does not count as busy, so moving to it is enough to let the waiting prompt
    // in without closing the window.
    router->go(QStringLiteral("/"));
    settle();
    EXPECT_EQ(path(), "/water");
    EXPECT_TRUE(window_service.waterShowing());
    EXPECT_TRUE(window.visible);

    water.set(false);
    settle();
    EXPECT_EQ(path(), "/") << "back to the timer page it replaced";
    EXPECT_TRUE(window.visible);
}

// Closing the window is the other way to free it. The waiting prompt then opens the window again
// by itself.
TEST_F(WindowCardsTest, WaterAfterTheWindowCloses) {
    popover(std::nullopt, QStringLiteral("/about"));
    water.set(true);
    settle();
    ASSERT_TRUE(window_service.waterPending());
    awaitSync(window_service.hide());
    settle();
    EXPECT_EQ(path(), "/water");
    EXPECT_TRUE(window.visible);
}

TEST_F(WindowCardsTest, WaterCardPlacement) {
    water.set(true);
    settle();
    EXPECT_EQ(window.rect, QRectF(1560, 0, 360, 190)) << "no tray rectangle: top-right";
    EXPECT_FALSE(window.focused);

    water.set(false);
    settle();
    tray.rect = QRectF(1800, 1050, 24, 24);
    water.set(true);
    settle();
    // The card is centred on the icon and sits 4 pixels above it: the icon's centre is 1800 + 12 =
    // 1812, and half of 360 less gives 1632.
    EXPECT_EQ(window.rect, QRectF(1632, 1050 - 190 - 4, 360, 190));
}

TEST_F(WindowCardsTest, WaterHeightGrowsAwayFromTheIcon) {
    tray.rect = QRectF(1800, 1050, 24, 24);
    water.set(true);
    settle();
    window_service.setWaterHeight(150.2);
    settle();
    // The reported height is rounded up to 151 and 8 is added, giving 159. The bottom edge stays
    // at 1046, as it was with 190, so the card shrinks towards the icon instead of leaving a gap.
    EXPECT_EQ(window.rect, QRectF(1632, 1050 - 159 - 4, 360, 159));

    water.set(false);
    settle();
    window_service.setWaterHeight(300);
    settle();
    // By the same sum 300 would give 308, so that is the height that must not appear once the card
    // has closed.
    EXPECT_NE(window.rect.height(), 308) << "only while the water card is up";
}

TEST_F(WindowCardsTest, HeadsUpTakesTheWaterCardsPlace) {
    water.set(true);
    settle();
    warn();
    EXPECT_EQ(path(), "/heads-up");
    EXPECT_FALSE(window_service.waterShowing());
    EXPECT_TRUE(window_service.headsUpShowing());
}

TEST_F(WindowCardsTest, BreakAfterTheHeadsUpAloneCoversAndThenHides) {
    warn();
    state(onBreak);
    EXPECT_EQ(path(), "/break");
    EXPECT_TRUE(window.fullScreen);
    EXPECT_TRUE(window.focused);
    EXPECT_TRUE(window.alwaysOnTop);
    EXPECT_FALSE(window_service.headsUpShowing());
    EXPECT_EQ(count("coverOtherScreens"), 1);

    state(TimerWorking{seconds(3000)});
    EXPECT_EQ(count("uncoverScreens"), 1);
    EXPECT_FALSE(window.fullScreen);
    EXPECT_FALSE(window.visible);
    // The full-screen size must not stay behind: the window goes back to its popover size before
    // it is needed again.
    EXPECT_EQ(window.rect.size(), QSizeF(360, 600));
    EXPECT_EQ(path(), "/");
}

// The page is covered twice, first by the heads-up and then by the break. The bounds given back
// must be those of the page, not of the card the break replaced.
TEST_F(WindowCardsTest, BreakOverAMainPageGivesThePageBack) {
    popover(std::nullopt, QStringLiteral("/stats"));
    window.rect = QRectF(50, 60, 900, 700);
    warn();
    state(onBreak);
    state(TimerBreakComplete{seconds(300)});
    state(TimerWorking{seconds(3000)});
    EXPECT_EQ(path(), "/stats");
    EXPECT_EQ(window.rect, QRectF(50, 60, 900, 700));
    EXPECT_TRUE(window.visible);
    EXPECT_FALSE(window.alwaysOnTop);
    EXPECT_TRUE(window_service.mainMode());
}

// A break reports a new state as it counts and another when it completes. These belong to the same
// break, so only the first one enters full screen and only the return to work leaves it.
TEST_F(WindowCardsTest, OneEnterAndOneExitPerBreak) {
    state(TimerWorking{seconds(61)});
    state(onBreak);
    state(TimerOnBreak{seconds(1), seconds(300), BreakType::scheduled});
    state(TimerBreakComplete{seconds(300)});
    state(TimerWorking{seconds(3000)});
    EXPECT_EQ(count("coverOtherScreens"), 1);
    EXPECT_EQ(count("uncoverScreens"), 1);
    // The filter is case-sensitive, so this does not also count leaveFullScreen, which has a
    // capital F.
    EXPECT_EQ(window.ops.filter("fullScreen").size(), 1);
    EXPECT_EQ(window.ops.filter("leaveFullScreen").size(), 1);
}

TEST_F(WindowCardsTest, BreakWaitsForTheLeaveFullScreenEvent) {
    // Keeps the fake window from reporting that it has left full screen, so the test can send that
    // event itself and look at the time in between.
    window.reportLeaveFullScreen = false;
    state(onBreak);
    state(TimerWorking{seconds(3000)});
    EXPECT_TRUE(window.visible) << "still on its way out of full screen";
    window_service.onWindowLeaveFullScreen();
    settle();
    EXPECT_FALSE(window.visible);
    // A stray event later changes nothing.
    popover(std::nullopt, QStringLiteral("/"));
    window_service.onWindowLeaveFullScreen();
    settle();
    EXPECT_TRUE(window.visible);
}

// The waiting prompt is dropped and not postponed: it was never closed here, yet the card does not
// appear when work resumes.
TEST_F(WindowCardsTest, ABreakDropsAWaitingWaterPrompt) {
    popover(std::nullopt, QStringLiteral("/stats"));
    water.set(true);
    settle();
    ASSERT_TRUE(window_service.waterPending());
    state(onBreak);
    EXPECT_FALSE(window_service.waterPending());
    state(TimerWorking{seconds(3000)});
    EXPECT_NE(path(), "/water");
}

TEST_F(WindowCardsTest, CoversFailingLeavesTheBreakInFullScreen) {
    // With an empty handler the request to cover the other screens fails. The break still fills
    // its own screen, and the failure is logged once.
    host.setHandler(QStringLiteral("kibu/screens"), {});
    state(onBreak);
    EXPECT_TRUE(window.fullScreen);
    EXPECT_TRUE(log.lines().filter("WindowService: coverOtherScreens unavailable: ").size() == 1);
}

} // namespace
} // namespace kibu::test
