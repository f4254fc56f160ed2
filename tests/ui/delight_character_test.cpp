#include "presentation/common/pixel_character/pixel_character.h"
#include "presentation/features/timer/delight_character.h"
#include "support/fake_timer_source.h"

#include <gtest/gtest.h>

namespace kibu {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

class DelightCharacterTest : public ::testing::Test {
protected:
    static constexpr milliseconds kCheck{10000};

    MonotonicTime now{std::chrono::hours(10)};
    double draw = 0.0; // every roll succeeds once the gap has passed; coffee first
    DelightPicker picker{[this] { return draw; }, [this] { return now; }};
    test::FakeTimerSource timers;

    // Moves time on by one check and runs it.
    void check() {
        now += kCheck;
        timers.fire(kCheck);
    }
    static SpriteAnimation shown(const DelightCharacter& view) {
        return view.character()->animation();
    }
};

TEST_F(DelightCharacterTest, AMomentPlaysWhileWorkingThenTypingReturns) {
    DelightCharacter view(TimerWorking{minutes(40)}, 96, kCheck, picker, timers);
    EXPECT_EQ(shown(view), SpriteAnimation::typing);
    for (int i = 0; i < 11; ++i)
        check(); // 110 s: still inside the gap
    EXPECT_EQ(shown(view), SpriteAnimation::typing);
    check();
    ASSERT_TRUE(view.moment());
    EXPECT_EQ(shown(view), SpriteAnimation::coffee);

    // Checks while it plays ask nothing; its end timer brings typing back.
    check();
    EXPECT_EQ(shown(view), SpriteAnimation::coffee);
    timers.fire(kDelightMoments[0].duration());
    EXPECT_EQ(shown(view), SpriteAnimation::typing);
    EXPECT_FALSE(view.moment());
}

TEST_F(DelightCharacterTest, LeavingWorkDropsTheMomentAndItsEndChangesNothing) {
    DelightCharacter view(TimerWorking{minutes(40)}, 96, kCheck, picker, timers);
    now += seconds(120);
    view.look();
    ASSERT_EQ(shown(view), SpriteAnimation::coffee);
    view.setState(TimerWarning{seconds(60)});
    EXPECT_EQ(shown(view), SpriteAnimation::yawn);
    EXPECT_FALSE(view.moment());
    timers.fireAll(); // a late end (and a check) while not working
    EXPECT_EQ(shown(view), SpriteAnimation::yawn);
}

TEST_F(DelightCharacterTest, NoMomentOutsideWork) {
    DelightCharacter view(TimerPaused{minutes(10)}, 96, kCheck, picker, timers);
    now += seconds(600);
    view.look();
    EXPECT_EQ(shown(view), SpriteAnimation::paused);
    EXPECT_FALSE(view.moment());
    // The picker was not even asked, so its gap is untouched.
    EXPECT_EQ(picker.lastAt(), MonotonicTime{std::chrono::hours(10)});
}

TEST_F(DelightCharacterTest, RemovedViewStopsItsTimers) {
    auto view =
        std::make_unique<DelightCharacter>(TimerWorking{minutes(40)}, 96, kCheck, picker, timers);
    now += seconds(120);
    view->look();
    view.reset();
    EXPECT_EQ(timers.activeCount(), 0);
}

} // namespace
} // namespace kibu
