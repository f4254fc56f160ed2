/*
 * Tests the water card's cubit together with the reminder, the drink log and the settings that the
 * fixture supplies. An answer is asynchronous: the prompt closes only after the drink is written,
 * so each test waits for the answer before it checks totals.
 */
#include "history_fixture.h"
#include "presentation/features/water_card/model/water_card_cubit.h"

namespace kibu {
namespace {

using namespace std::chrono_literals;

using WaterCardCubitTest = test::WaterPromptFixture;

TEST_F(WaterCardCubitTest, ShowsTheSettingsAndTodaysTotalOnceAndLogsAnAnswer) {
    drink(today(), 750, 8);
    WaterCardCubit cubit(reminder, settings, water, clock);
    EXPECT_EQ(cubit.state(), (WaterCardState{{150, 330, 1500}, 2500, 750, false}));
    ASSERT_TRUE(reminder.promptOpen());

    awaitSync(cubit.answer(330));
    // The 750 ml logged beforehand plus the answer of 330.
    EXPECT_EQ(water.totalFor(today()), 1080);
    EXPECT_FALSE(reminder.promptOpen()) << "closed once the drink is written";
    EXPECT_FALSE(cubit.state().saveFailed);
    EXPECT_EQ(cubit.state().todayMl, 750) << "read once, when the card appears";
}

TEST_F(WaterCardCubitTest, AFailedWriteKeepsTheCardWithItsErrorAndATryAgainWorks) {
    WaterCardCubit cubit(reminder, settings, water, clock);
    io.failNextWrite();
    awaitSync(cubit.answer(150));
    EXPECT_TRUE(cubit.state().saveFailed);
    EXPECT_TRUE(reminder.promptOpen());
    EXPECT_EQ(water.totalFor(today()), 0);
    ASSERT_FALSE(log.lines().isEmpty());
    EXPECT_TRUE(log.lines().last().startsWith("WaterCardCubit: could not log the drink: "));

    // The failure was armed for one write, so the same answer now succeeds; a total of 150 shows
    // the first try added nothing.
    awaitSync(cubit.answer(150));
    EXPECT_FALSE(cubit.state().saveFailed);
    EXPECT_EQ(water.totalFor(today()), 150);
    EXPECT_FALSE(reminder.promptOpen());
}

TEST_F(WaterCardCubitTest, SkipCountsASkipAndLateAnswersDoNothing) {
    WaterCardCubit cubit(reminder, settings, water, clock);
    cubit.skip();
    // skip() is not awaited, so pending events must run before its effects are checked.
    test::drainEvents();
    EXPECT_FALSE(reminder.promptOpen());
    EXPECT_EQ(water.skippedOn(today()), 1);
    awaitSync(cubit.answer(500));
    EXPECT_EQ(water.totalFor(today()), 0);
}

} // namespace
} // namespace kibu
