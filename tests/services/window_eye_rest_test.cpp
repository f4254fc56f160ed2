/*
 * Checks how the shell window shows an eye rest: as a card in the top right corner, or as a
 * desktop notice where cards cannot be placed. The fixture joins an EyeRestService to the window
 * service, and the tests move time by hand: advance the clock, fire the timer, let the queued work
 * settle. They then compare the phase and the counts of the rest with the route, the fake window
 * and the fake notices.
 */
#include "data/repositories/eye_rest_counts.h"
#include "services/eye_rest_service.h"
#include "services/meeting_service.h"
#include "services/shell_fixture.h"

namespace kibu::test {
namespace {

using namespace std::chrono_literals;

class WindowEyeRestTest : public ShellFixture {
protected:
    WindowEyeRestTest()
        : meeting(engine, settings, PlatformMediaActivitySource(host), timers)
        , counts(*prefs, clock)
        , rests(engine, meeting, settings, water, counts, clock, timers) {
        save({.eyeRestEnabled = true});
        engine.start();
        settle();
        // Attached before start, so that the window service already knows the rests when the first
        // one can open.
        window_service.attachEyeRests(rests);
        rests.start();
    }
    // Twenty working minutes pass and the rest opens.
    void restDue() {
        // The clock and the timers are moved separately. The clock goes first, so that what the
        // timer runs already reads the later time.
        clock.advance(20min);
        timers.fire(20min);
        settle();
    }

    // The order matters: rests is built from meeting and counts, so both must be declared before
    // it.
    MeetingService meeting;
    EyeRestCounts counts;
    EyeRestService rests;
};

TEST_F(WindowEyeRestTest, TheCardComesTopRightWithoutFocusAndGoesWithTheRest) {
    restDue();
    ASSERT_EQ(rests.phase(), EyeRestPhase::resting);
    EXPECT_EQ(path(), "/eye-rest");
    // Flush with the right edge of the work area: 1920 - 400 = 1520.
    EXPECT_EQ(window.rect, QRectF(1520, 0, 400, 120));
    EXPECT_TRUE(window.visible);
    EXPECT_FALSE(window.focused);
    EXPECT_TRUE(window.ops.contains("showInactive"));
    // The list is matched by whole entries, so "showInactive" does not count as "show".
    EXPECT_FALSE(window.ops.contains("show"));
    window.focused = false;
    window_service.onWindowBlur(); // the user clicks back into their work: the card stays
    settle();
    EXPECT_EQ(path(), "/eye-rest");

    clock.advance(20s);
    timers.fire(20s); // thanks
    settle();
    EXPECT_EQ(path(), "/eye-rest") << "the thanks shows on the card";
    clock.advance(EyeRestService::kThanksFor);
    timers.fire(2000ms);
    settle();
    EXPECT_FALSE(window.visible);
    EXPECT_FALSE(window_service.eyeRestShowing());
}

TEST_F(WindowEyeRestTest, OverAMainPageItGivesThePageBack) {
    popover(std::nullopt, QStringLiteral("/settings"));
    // Neither the default 800 x 600 nor centred, so getting this rectangle back shows that the
    // window's own bounds were remembered, not worked out anew.
    window.rect = QRectF(100, 120, 900, 650);
    window.focused = false;
    restDue();
    ASSERT_EQ(path(), "/eye-rest");
    rests.skip();
    settle();
    EXPECT_EQ(path(), "/settings");
    EXPECT_EQ(window.rect, QRectF(100, 120, 900, 650));
    EXPECT_TRUE(window.visible);
}

TEST_F(WindowEyeRestTest, EscapeOnTheCardSkipsTheRest) {
    restDue();
    ASSERT_EQ(path(), "/eye-rest");
    // The same listener call that the fake window's close() makes.
    window_service.onWindowClose();
    settle();
    EXPECT_EQ(rests.phase(), EyeRestPhase::down);
    EXPECT_EQ(counts.skippedToday(), 1);
    EXPECT_FALSE(window.visible);
}

TEST_F(WindowEyeRestTest, TheHeadsUpTakesTheCardsPlace) {
    restDue();
    ASSERT_EQ(path(), "/eye-rest");
    state(TimerWorking{61s});
    state(TimerWarning{60s});
    EXPECT_EQ(path(), "/heads-up");
    EXPECT_TRUE(window_service.headsUpShowing());
    EXPECT_FALSE(window_service.eyeRestShowing());
}

// Where cards cannot be placed without the focus, the rest is the desktop's notice: its length
// and Skip, gone with the rest; the window stays as it is.
TEST_F(WindowEyeRestTest, AsTheDesktopsNoticeWhereCardsCannotBePlaced) {
    notices.standIn = true;
    restDue();
    ASSERT_EQ(rests.phase(), EyeRestPhase::resting);
    EXPECT_FALSE(window.visible);
    ASSERT_TRUE(window_service.eyeRestNoticeShowing());
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_EQ(notices.shown[0].title, "Look at something far away");
    EXPECT_EQ(notices.shown[0].body, "20 s");
    using Actions = std::vector<std::pair<QString, QString>>;
    EXPECT_EQ(notices.shown[0].actions, (Actions{{"skip", "Skip"}}));
    // Runs the callback that was handed over with the notice, as a press on its button would.
    notices.answer(QStringLiteral("skip"));
    settle();
    EXPECT_EQ(rests.phase(), EyeRestPhase::down);
    EXPECT_EQ(counts.skippedToday(), 1);

    // Not answered: it goes when the rest is over.
    notices.withdrawn = 0;
    restDue();
    ASSERT_TRUE(window_service.eyeRestNoticeShowing());
    clock.advance(20s);
    timers.fire(20s);
    clock.advance(EyeRestService::kThanksFor);
    timers.fire(2000ms);
    settle();
    // Counted from the reset above, so a withdrawal during the skipped rest cannot blur the
    // result.
    EXPECT_EQ(notices.withdrawn, 1);
    EXPECT_FALSE(window_service.eyeRestNoticeShowing());
    EXPECT_EQ(counts.takenToday(), 1);
    EXPECT_FALSE(window.visible);
}

TEST_F(WindowEyeRestTest, NoCardOverAnotherCard) {
    // A card that is already up keeps its place, while a main page gives way to the rest and comes
    // back after it.
    popover(std::nullopt, QStringLiteral("/welcome-back"));
    restDue();
    EXPECT_EQ(path(), "/welcome-back");
    EXPECT_FALSE(window_service.eyeRestShowing());
}

} // namespace
} // namespace kibu::test
