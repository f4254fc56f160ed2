/*
 * Checks the state behind the about window and the sentence made from it. Stored days and drinks
 * are summed as soon as the cubit is built, while the version is expected once events have been
 * drained; later records leave the totals alone.
 */
#include "history_fixture.h"
#include "presentation/features/about/model/about_cubit.h"
#include "presentation/features/about/model/about_texts.h"

namespace kibu {
namespace {

class AboutCubitTest : public test::HistoryFixture {};

TEST_F(AboutCubitTest, TotalsAtOnceThenTheVersion) {
    dayRecord({2025, 3, 5}, {.breaksTaken = 3, .focusMinutes = 100});
    dayRecord({2025, 3, 6}, {.breaksTaken = 9, .focusMinutes = 220});
    drink({2025, 3, 6}, 2000);
    drink({2025, 3, 7}, 1500);
    AppInfoService info(AppVersion{QStringLiteral("1.4.0"), QStringLiteral("12")});
    AboutCubit cubit(info, stats, water);
    test::drainEvents();
    // Breaks are 3 + 9 = 12, focus 100 + 220 = 320 minutes and water 2000 + 1500 = 3500 ml.
    EXPECT_EQ(cubit.state(), (AboutState{AppVersion{"1.4.0", "12"}, 12, 320, 3500}));
    // The totals stay as read when the window opened.
    dayRecord({2025, 3, 7}, {.breaksTaken = 1});
    test::drainEvents();
    EXPECT_EQ(cubit.state().breaks, 12);
}

TEST_F(AboutCubitTest, FreshInstallHasZeroTotals) {
    AppInfoService info;
    AboutCubit cubit(info, stats, water);
    // Read without draining events, so the totals must already be set by the constructor.
    EXPECT_EQ(cubit.state().breaks, 0);
    EXPECT_EQ(cubit.state().focusMinutes, 0);
    EXPECT_EQ(cubit.state().waterMl, 0);
}

// With all totals at zero the line is an invitation; otherwise breaks and focus appear even when
// zero, and water is left out at 0 ml. 320 minutes read as 5h 20m and 500 ml as 0.5 L.
TEST(AboutTexts, HistoryLine) {
    struct Case {
        AboutState state;
        const char* line;
    } cases[] = {
        {{std::nullopt, 0, 0, 0}, "Your story with Kibu starts with your first break."},
        {{std::nullopt, 1, 25, 0}, "Together you have taken 1 break, 25m of focus."},
        {{std::nullopt, 0, 40, 0}, "Together you have taken 0 breaks, 40m of focus."},
        {{std::nullopt, 0, 0, 500},
         "Together you have taken 0 breaks, 0m of focus, 0.5 L of water."},
        {{std::nullopt, 12, 320, 3500},
         "Together you have taken 12 breaks, 5h 20m of focus, 3.5 L of water."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(historyLine(c.state), QString::fromUtf8(c.line));
    EXPECT_TRUE(aboutNote().contains("Everything stays on this computer: no accounts"));
}

} // namespace
} // namespace kibu
