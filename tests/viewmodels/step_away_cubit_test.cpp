/*
 * Drives the step-away form against a real engine: choices and typed minutes change an input
 * state, and start() hands the resulting length to the engine. The cubit's state is either that
 * input or a final started state. It moves to the latter only when there is a valid length and the
 * engine is running, so most tests check both the cubit and the engine after a start.
 */
#include "presentation/features/step_away/model/step_away_cubit.h"
#include "timer_fixture.h"

namespace kibu {
namespace {

using namespace test;

class StepAwayCubitTest : public TimerFixture {};

TEST_F(StepAwayCubitTest, StartsOnLunchWithFortyFiveCustomMinutes) {
    StepAwayCubit cubit(engine);
    // The 45 is only the preset of the custom field; with lunch chosen the length is 30 minutes
    // regardless.
    const StepAwayInput initial{StepAwayChoice::lunch, 45, false};
    EXPECT_EQ(cubit.state(), StepAwayState(initial));
    EXPECT_EQ(initial.duration(), Duration(minutes(30)));
}

TEST_F(StepAwayCubitTest, ChoicesAndCustomMinutes) {
    StepAwayCubit cubit(engine);
    // Reads the state anew at each call. std::get throws once the cubit has started, so this is
    // for the input phase only.
    const auto input = [&] { return std::get<StepAwayInput>(cubit.state()); };
    cubit.select(StepAwayChoice::coffee);
    EXPECT_EQ(input().duration(), Duration(minutes(10)));
    cubit.select(StepAwayChoice::walk);
    EXPECT_EQ(input().duration(), Duration(minutes(60)));
    cubit.select(StepAwayChoice::custom);
    EXPECT_EQ(input().duration(), Duration(minutes(45)));
    // Empty text unsets the minutes, and with them the length, instead of keeping the last valid
    // 45.
    cubit.customChanged(u"");
    EXPECT_EQ(input().customMinutes, std::nullopt);
    EXPECT_EQ(input().duration(), std::nullopt);
    cubit.customChanged(u" 90 ");
    EXPECT_EQ(input().duration(), Duration(minutes(90)));
    // One above the longest stay of 480 minutes.
    cubit.customChanged(u"481");
    EXPECT_EQ(input().duration(), std::nullopt);
    // A fixed choice does not need the custom minutes, and keeps them unset.
    cubit.select(StepAwayChoice::coffee);
    EXPECT_EQ(input(), (StepAwayInput{StepAwayChoice::coffee, std::nullopt, false}));
    EXPECT_EQ(input().duration(), Duration(minutes(10)));
}

TEST_F(StepAwayCubitTest, StartHandsTheLengthToARunningEngine) {
    engine.start();
    StepAwayCubit cubit(engine);
    cubit.select(StepAwayChoice::custom);
    cubit.customChanged(u"5");
    cubit.start();
    // Time left and whole length are equal because the engine has not ticked yet.
    EXPECT_EQ(engine.state(), TimerState(TimerSteppedAway{minutes(5), minutes(5)}));
    EXPECT_EQ(cubit.state(), StepAwayState(StepAwayStarted{}));
    // Once started nothing more applies.
    cubit.select(StepAwayChoice::lunch);
    cubit.start();
    EXPECT_EQ(cubit.state(), StepAwayState(StepAwayStarted{}));
    EXPECT_EQ(engine.state(), TimerState(TimerSteppedAway{minutes(5), minutes(5)}));
}

TEST_F(StepAwayCubitTest, WithoutALengthStartDoesNothing) {
    engine.start();
    StepAwayCubit cubit(engine);
    cubit.select(StepAwayChoice::custom);
    // Zero is below the minimum of one minute, so it counts as no length. The engine is running
    // here, which leaves the missing length as the only reason for start() to do nothing.
    cubit.customChanged(u"0");
    cubit.start();
    EXPECT_TRUE(std::holds_alternative<StepAwayInput>(cubit.state()));
    EXPECT_TRUE(std::holds_alternative<TimerWorking>(engine.state()));
}

TEST_F(StepAwayCubitTest, AStoppedTimerIsReportedNotClaimedAsStarted) {
    StepAwayCubit cubit(engine); // opened while the timer ran, stopped meanwhile
    cubit.start();
    EXPECT_EQ(engine.state(), TimerState(TimerIdle{}));
    // Lunch has a valid length, so the idle engine is what stops the start. The input survives and
    // only its last field, the stopped notice, is raised.
    EXPECT_EQ(cubit.state(), StepAwayState(StepAwayInput{StepAwayChoice::lunch, 45, true}));
    // Any new choice clears the notice; once the timer runs Start goes through.
    cubit.select(StepAwayChoice::coffee);
    EXPECT_FALSE(std::get<StepAwayInput>(cubit.state()).timerStopped);
    engine.start();
    cubit.start();
    EXPECT_EQ(cubit.state(), StepAwayState(StepAwayStarted{}));
}

} // namespace
} // namespace kibu
