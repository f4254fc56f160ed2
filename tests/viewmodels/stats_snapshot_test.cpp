/*
 * Each test stores a history through the fixture, sets the day it counts as today, and checks the
 * values that computeStatsSnapshot derives from settings, break records and water log. The break
 * and water tests share one idea: a seven-day week ending today, which may reach into the previous
 * month or year, beside views bound to the current month and year. The label and mascot helpers
 * are checked on those snapshots, on one filled in by hand, or on plain dates and numbers. The
 * order of calls matters, since a snapshot reflects only what was stored and which day was set
 * before it was taken.
 */
#include "history_fixture.h"
#include "presentation/features/stats/model/stats_snapshot.h"
#include "presentation/features/stats/model/stats_texts.h"

namespace kibu {
namespace {

using test::HistoryFixture;

class StatsSnapshotTest : public HistoryFixture {
protected:
    // Settings, history and the day are read afresh on each call. A StatsLoaded taken earlier does
    // not follow later writes, so a test that drinks or saves in between must call this again.
    StatsLoaded snapshot() { return computeStatsSnapshot(settings.load(), stats, water, today()); }
};

// Keeps the order of the month grid, so index 0 is the 1st of the month and index n is day n + 1.
std::vector<MonthDayStatus> statuses(const StatsLoaded& s) {
    std::vector<MonthDayStatus> out;
    for (const auto& d : s.month)
        out.push_back(d.status);
    return out;
}

// Nothing is stored here, so the calendar alone decides the results.
TEST_F(StatsSnapshotTest, MonthAndWeekOnTheCalendarsEdges) {
    struct Case {
        QDate today;
        int tiles;
        QDate weekStart;
        const char* month;
    };
    // The tile count is the length of today's month, not the days gone by: 28 February 2024
    // already gives 29. The week starts six days before today, so 1 March reaches back to 24
    // February in the leap year 2024 but to 23 February in 2025.
    const Case cases[] = {
        {{2025, 1, 31}, 31, {2025, 1, 25}, "January"},
        {{2025, 2, 28}, 28, {2025, 2, 22}, "February"},
        {{2024, 2, 28}, 29, {2024, 2, 22}, "February"},
        {{2024, 2, 29}, 29, {2024, 2, 23}, "February"},
        {{2024, 3, 1}, 31, {2024, 2, 24}, "March"},
        {{2025, 3, 1}, 31, {2025, 2, 23}, "March"},
        {{2024, 12, 31}, 31, {2024, 12, 25}, "December"},
        {{2025, 1, 1}, 31, {2024, 12, 26}, "January"},
        {{2025, 5, 3}, 31, {2025, 4, 27}, "May"}, // a week across a month end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        setToday(c.today);
        const StatsLoaded s = snapshot();
        ASSERT_EQ(int(s.month.size()), c.tiles);
        EXPECT_EQ(s.monthName, QString::fromLatin1(c.month));
        for (const MonthDay& tile : s.month) {
            EXPECT_EQ(tile.isToday, tile.day == c.today.day()) << tile.day;
            // With no breaks stored, each day up to and including today is missed and the rest are
            // upcoming. On 31 January no tile is upcoming; on 1 January 30 of the 31 are.
            EXPECT_EQ(tile.status,
                      tile.day > c.today.day() ? MonthDayStatus::upcoming : MonthDayStatus::missed)
                << tile.day;
        }
        // This has to stop the test on failure, because the loop below indexes up to week[6].
        ASSERT_EQ(s.week.size(), 7u);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(s.week[i].date, c.weekStart.addDays(i));
        EXPECT_EQ(s.week.back().date, c.today);
    }
}

TEST_F(StatsSnapshotTest, EmptyHistoryWithWaterOff) {
    setToday({2025, 3, 7});
    const StatsLoaded s = snapshot();
    EXPECT_EQ(s.today, DailyStats{});
    EXPECT_EQ(s.streak, 0);
    // No settings were saved, so this is the default goal.
    EXPECT_EQ(s.dailyGoal, 4);
    for (const auto& d : s.week)
        EXPECT_EQ(d.breaks, 0);
    // Every past day is missed, today too: the daily goal decides, not whether a break has
    // happened yet.
    EXPECT_EQ(s.month[6].status, MonthDayStatus::missed);
    // Index 7 is 8 March, the first day after today.
    EXPECT_EQ(s.month[7].status, MonthDayStatus::upcoming);
    EXPECT_FALSE(s.water);
    EXPECT_EQ(mascotMessage(s, std::nullopt), "Ready for your first stretch?");
    EXPECT_EQ(mascotMessage(s, QStringLiteral("Ana")), "Ready for your first stretch, Ana?");
}

TEST_F(StatsSnapshotTest, BreaksFillTheWeekTheGridAndTheCards) {
    setToday({2025, 3, 3}); // a Monday; the week reaches back into February
    // Lies in the week, at index 0, but not in March, so it must show in the bars and leave the
    // month grid alone.
    dayRecord({2025, 2, 25}, {.breaksTaken = 5, .streak = 1});
    dayRecord({2025, 3, 1}, {.breaksTaken = 4, .streak = 1});
    dayRecord({2025, 3, 2}, {.breaksTaken = 2, .streak = 2});
    dayRecord({2025, 3, 3}, {.breaksTaken = 4, .focusMinutes = 95, .skipsUsed = 1, .streak = 3});
    const StatsLoaded s = snapshot();
    std::vector<std::int64_t> week;
    for (const auto& d : s.week)
        week.push_back(d.breaks);
    // The bars run from 25 February to 3 March. The three zeros are 26 to 28 February, which have
    // no record: a day without one still takes its place in the week.
    EXPECT_EQ(week, (std::vector<std::int64_t>{5, 0, 0, 0, 4, 2, 4}));
    EXPECT_EQ(statuses(s)[0], MonthDayStatus::goalMet);
    EXPECT_EQ(statuses(s)[1], MonthDayStatus::missed) << "2 breaks, goal 4";
    EXPECT_EQ(statuses(s)[2], MonthDayStatus::goalMet) << "today, goal reached";
    EXPECT_EQ(s.today.focusMinutes, 95);
    EXPECT_EQ(s.today.skipsUsed, 1);
    // 2 March missed the goal with 2 breaks of 4, yet the streak stays at 3: it does not depend on
    // the goal being met.
    EXPECT_EQ(s.streak, 3);
    EXPECT_EQ(mascotMessage(s, std::nullopt), "Goal reached. Your back thanks you!");
    // The helper is given dates and no notion of today, so it is the last date in the list that
    // gets the label "Today".
    EXPECT_EQ(weekLabels({QDate(2025, 2, 25), QDate(2025, 2, 26), QDate(2025, 3, 3)}),
              (QStringList{"Tue", "Wed", "Today"}));
}

// Day and month names come from the locale Kibu speaks in, not from its own texts.
TEST(StatsNames, DayAndMonthNamesFollowTheLocale) {
    // A default-constructed QLocale copies the current default. That default is shared by the
    // whole process, so it is put back at the end, or later tests would run in Chinese.
    const QLocale before;
    const std::vector<QDate> days{QDate(2025, 2, 24), QDate(2025, 2, 26), QDate(2025, 3, 3)};
    struct Case {
        const char* locale;
        QStringList week;
        const char* march;
        const char* shortMarch;
    };
    const Case cases[] = {{"en_GB", {"Mon", "Wed"}, "March", "Mar"},
                          {"de_DE", {"Mo", "Mi"}, "März", "Mär"},
                          {"zh_CN", {"周一", "周三"}, "三月", "3月"}};
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        const QStringList week = weekLabels(days);
        // The third label is left out, as it is the word for today and not a day name from the
        // locale.
        EXPECT_EQ(week.mid(0, 2), c.week) << c.locale;
        // monthName counts months from 1, while the list from monthLabels is indexed from 0, so 3
        // and 2 both mean March.
        EXPECT_EQ(monthName(3), QString::fromUtf8(c.march)) << c.locale;
        EXPECT_EQ(monthLabels().at(2), QString::fromUtf8(c.shortMarch)) << c.locale;
    }
    QLocale::setDefault(before);
}

TEST_F(StatsSnapshotTest, MascotLinesFollowTodayAndTheStreak) {
    // Filled in by hand, without any history. One break of four keeps the goal message away, so
    // the streak decides: 5 days are praised as a run, 2 days get the general line, which carries
    // no name even when one is given.
    StatsLoaded s;
    s.dailyGoal = 4;
    s.today.breaksTaken = 1;
    s.streak = 5;
    EXPECT_EQ(mascotMessage(s, std::nullopt), "5 days in a row. Keep going!");
    s.streak = 2;
    EXPECT_EQ(mascotMessage(s, QStringLiteral("Ana")), "Your back thanks you!");
    EXPECT_EQ(streakLabel(0), "0 days");
    EXPECT_EQ(streakLabel(1), "1 day");
    EXPECT_EQ(streakLabel(2), "2 days");
}

TEST_F(StatsSnapshotTest, WaterYearViewAveragesTheDaysCountedSoFar) {
    // Both years run against the same store, so the drinks of 2024 are still there in the second
    // round and must not leak into the averages of 2025.
    for (int year : {2024, 2025}) {
        SCOPED_TRACE(year);
        setToday({year, 3, 15}, 18);
        drink({year - 1, 12, 31}, 5000); // last year: not in this year's view
        for (int d = 0; d < 31; ++d)
            drink(QDate(year, 1, 1).addDays(d), 1000);
        drink({year, 2, 10}, 2814);
        drink({year, 3, 1}, 1500);
        drink({year, 3, 15}, 250, 9, 5);
        drink({year, 3, 15}, 300, 10, 30);
        const StatsLoaded s = snapshot();
        ASSERT_TRUE(s.water) << "shown for drinks this week, reminders off or not";
        std::vector<std::int64_t> averages;
        for (const auto& m : s.water->months)
            averages.push_back(m.averageMl);
        // February: 2814 over 29 days is 97.03; over 28 days 100.5, a half rounded up.
        const std::int64_t feb = year == 2024 ? 97 : 101;
        // January is 31 times 1000 over 31 days. March is divided by the 15 days so far, not by
        // 31: 2050 / 15 is 136.67, and adding 7 before the integer division rounds it to 137.
        // Months still to come are 0.
        EXPECT_EQ(averages, (std::vector<std::int64_t>{1000, feb, (1500 + 550 + 7) / 15, 0, 0, 0, 0,
                                                       0, 0, 0, 0, 0}));
        EXPECT_EQ(s.water->todayMl, 550);
        EXPECT_EQ(s.water->drinksToday, 2);
        // lastDrink is optional, so it is asserted before it is dereferenced. The later of today's
        // two drinks is expected.
        ASSERT_TRUE(s.water->lastDrink);
        EXPECT_EQ(s.water->lastDrink->ml, 300);
        EXPECT_EQ(s.water->days.back(), (WaterDay{{year, 3, 15}, 550}));
        EXPECT_EQ(s.water->days.front().date, QDate(year, 3, 9));
    }
}

TEST_F(StatsSnapshotTest, WaterShowsWhenOnOrWhenDrunkThisWeek) {
    setToday({2025, 1, 1});
    EXPECT_FALSE(snapshot().water);
    drink({2024, 12, 31}, 250); // yesterday, across the year's end
    auto s = snapshot();
    ASSERT_TRUE(s.water);
    // Index 6 is today, so yesterday is index 5 even though it belongs to another year.
    EXPECT_EQ(s.water->days[5], (WaterDay{{2024, 12, 31}, 250}));
    EXPECT_EQ(s.water->months[0].averageMl, 0) << "January counts only today so far";
    EXPECT_EQ(s.water->months[11].averageMl, 0) << "December of this year has not come";
    // Only a drink of today counts as the last drink; yesterday's does not.
    EXPECT_FALSE(s.water->lastDrink);

    // The week now runs from 3 to 9 January. With water off and nothing drunk in it, the section
    // goes away until the setting brings it back.
    setToday({2025, 1, 9}); // the drink has left the week
    EXPECT_FALSE(snapshot().water);
    saveSettings({.waterEnabled = true});
    EXPECT_TRUE(snapshot().water);
}

TEST_F(StatsSnapshotTest, WaterStreakAndSkipsMatchTheWaterLog) {
    setToday({2025, 3, 7});
    saveSettings({.waterEnabled = true, .waterGoalMl = 2000});
    // One millilitre short of the goal, so the streak cannot begin here; the exact 2000 of the
    // next day does count.
    drink({2025, 3, 4}, 1999);
    drink({2025, 3, 5}, 2000);
    drink({2025, 3, 6}, 2100);
    drink({2025, 3, 7}, 500);
    awaitSync(water.recordSkip());
    auto s = snapshot();
    // 5 and 6 March. Today's 500 ml is below the goal but does not break the streak, as the day is
    // not over.
    EXPECT_EQ(s.water->streak, 2);
    EXPECT_EQ(s.water->streak, water.currentStreak(2000));
    EXPECT_EQ(s.water->skippedToday, 1);

    // A goal of zero (a hand-edited file) is read as the lowest goal the settings allow, so
    // no percentage divides by it.
    awaitSync(prefs->setInt(QStringLiteral("water_goal_ml"), 0));
    s = snapshot();
    EXPECT_EQ(s.water->goalMl, 500);
    // Against a goal of 500 all four days reach it, today with exactly 500.
    EXPECT_EQ(s.water->streak, 4);
}

TEST_F(StatsSnapshotTest, ADecadeOfHistory) {
    const QDate last(2025, 3, 7);
    setToday(last, 18);
    saveSettings({.waterEnabled = true});
    // Runs from the oldest day to today, 3651 days in all. Today has back = 0, which gives 1 break
    // and a stored streak of 3651.
    for (int back = 3650; back >= 0; --back) {
        const QDate day = last.addDays(-back);
        dayRecord(day, {.breaksTaken = 1 + back % 5, .focusMinutes = 100, .streak = 3651 - back});
        // 400 days of water are more than the 366 the streak may count, so the limit is what stops
        // it and not a gap in the log. Each day holds 2100 ml, which must reach the default goal
        // because the test sets none.
        if (back < 400) {
            awaitSync(db.writeWater(WaterRepository::key(day),
                                    {WaterEntry{LocalDateTime::of(day, 9), 1200}.toJson(),
                                     WaterEntry{LocalDateTime::of(day, 15), 900}.toJson()}));
        }
    }
    const StatsLoaded s = snapshot();
    EXPECT_EQ(s.streak, 3651);
    EXPECT_EQ(s.week.back().breaks, 1);
    EXPECT_EQ(s.water->streak, 366) << "the water streak looks back a year at most";
    EXPECT_EQ(s.water->months[0].averageMl, 2100);
    // Seven days of 2100 ml over the seven days so far. Dividing by all 31 days would give about
    // 474.
    EXPECT_EQ(s.water->months[2].averageMl, 2100);
    EXPECT_EQ(s.water->months[3].averageMl, 0);
    EXPECT_EQ(s.month.size(), 31u);
}

} // namespace
} // namespace kibu
