/*
 * Checks how each timer state is turned into what the timer screen shows: clock text, caption,
 * pause permission, sprite and ring progress. A view is built from one state, and only the ring
 * needs something more, the work length passed to it. Because that length can change while a
 * countdown runs, the ring has to stay between 0 and 1 for lengths that no longer fit.
 */
#include "presentation/features/timer/model/timer_state_view.h"

#include <gtest/gtest.h>

namespace kibu {
namespace {

using std::nullopt;
using std::chrono::milliseconds;

struct Case {
    TimerState state;
    // Unset means that the state shows no clock at all, which differs from a clock at 00:00.
    std::optional<QString> text;
    QString caption;
    bool canPause;
    SpriteAnimation sprite;
    double ring; // with a work length of 50 minutes
};

TEST(TimerStateViewTest, EveryState) {
    const auto s = [](const char* t) { return std::optional<QString>(QString::fromLatin1(t)); };
    // The ring shows the part that has passed: 40 of 50 minutes left gives 0.2. A break's first
    // value is time passed, so 60 of 300 s is 0.2 with 04:00 left, whereas stepping away starts
    // with the time left, so 598 of 600 s is 2/600. A snooze is measured against 300 s and not the
    // work length: 240 left gives 0.2. The wave gives way to the lunchbox once 3 seconds have
    // passed.
    const Case cases[] = {
        {TimerIdle{}, nullopt, "not started", false, SpriteAnimation::idle, 0.0},
        {TimerWorking{minutes(40)}, s("40:00"), "until your next break", true,
         SpriteAnimation::typing, 0.2},
        {TimerWarning{seconds(45)}, s("00:45"), "until your next break", true,
         SpriteAnimation::yawn, 1.0 - 45.0 / 3000.0},
        {TimerWarning{Duration::zero()}, nullopt, "break on hold", false, SpriteAnimation::yawn,
         1.0},
        {TimerWarning{seconds(-3)}, nullopt, "break on hold", false, SpriteAnimation::yawn, 1.0},
        {TimerOnBreak{seconds(60), seconds(300), BreakType::scheduled}, s("04:00"), "stretch break",
         false, SpriteAnimation::cheering, 0.2},
        {TimerOnBreak{seconds(10), Duration::zero(), BreakType::manual}, s("00:00"),
         "stretch break", false, SpriteAnimation::cheering, 0.0},
        {TimerBreakComplete{seconds(300)}, nullopt, "nice stretch!", false,
         SpriteAnimation::celebrating, 1.0},
        {TimerSnoozed{seconds(240)}, s("04:00"), "until your snoozed break", false,
         SpriteAnimation::yawn, 0.2},
        {TimerCatchUp{seconds(24), seconds(30)}, nullopt, "break waiting", false,
         SpriteAnimation::beckon, 0.2},
        {TimerIdlePaused{minutes(25), seconds(300)}, s("25:00"), "paused, no activity", false,
         SpriteAnimation::sleeping, 0.5},
        {TimerSteppedAway{seconds(598), seconds(600)}, s("09:58"), "away", false,
         SpriteAnimation::wave, 2.0 / 600.0},
        {TimerSteppedAway{seconds(597), seconds(600)}, s("09:57"), "away", false,
         SpriteAnimation::lunchbox, 3.0 / 600.0},
        {TimerSteppedAway{seconds(5), Duration::zero()}, s("00:05"), "away", false,
         SpriteAnimation::wave, 0.0},
        {TimerWelcomeBack{minutes(12)}, nullopt, "welcome back", false, SpriteAnimation::wave, 0.0},
        {TimerPaused{minutes(10)}, s("10:00"), "paused", true, SpriteAnimation::paused, 0.8},
    };
    for (const auto& c : cases) {
        const TimerStateView view(c.state);
        SCOPED_TRACE(describe(c.state).toStdString());
        EXPECT_EQ(view.clockText(), c.text);
        EXPECT_EQ(view.clockCaption(), c.caption);
        EXPECT_EQ(view.canPause(), c.canPause);
        EXPECT_EQ(view.sprite(), c.sprite);
        // Fractions such as 45/3000 have no exact binary form, so the ring is compared with a
        // tolerance.
        EXPECT_NEAR(view.ringProgress(minutes(50)), c.ring, 1e-9);
    }
}

TEST(TimerStateViewTest, RingIsClampedAndSafeWithoutAWorkLength) {
    // More left than a whole period (the work length was shortened meanwhile): an empty ring.
    EXPECT_EQ(TimerStateView(TimerWorking{minutes(60)}).ringProgress(minutes(50)), 0.0);
    // A work length of zero or less leaves nothing to divide by, so the ring is empty.
    EXPECT_EQ(TimerStateView(TimerWorking{minutes(10)}).ringProgress(Duration::zero()), 0.0);
    EXPECT_EQ(TimerStateView(TimerPaused{minutes(10)}).ringProgress(seconds(-1)), 0.0);
    // Cut to whole milliseconds before dividing: 999 µs of 1 ms left is nothing left.
    EXPECT_EQ(TimerStateView(TimerWorking{Duration(999)}).ringProgress(milliseconds(1)), 1.0);
    // 400 s left of a 300 s snooze would give a negative share, which is raised to 0.
    EXPECT_EQ(TimerStateView(TimerSnoozed{seconds(400)}).ringProgress(minutes(50)), 0.0);
}

} // namespace
} // namespace kibu
