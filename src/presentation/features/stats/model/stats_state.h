#pragma once

#include "data/models/daily_stats/daily_stats.h"
#include "data/models/water_entry/water_entry.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace kibu {

// The breaks of one of the last seven days.
struct WeekDay {
    QDate date;
    std::int64_t breaks = 0;
    bool operator==(const WeekDay&) const = default;
};

enum class MonthDayStatus { goalMet, missed, upcoming };

// One tile of the month grid.
struct MonthDay {
    int day = 0;
    MonthDayStatus status = MonthDayStatus::upcoming;
    bool isToday = false;
    bool operator==(const MonthDay&) const = default;
};

struct WaterDay {
    QDate date;
    std::int64_t ml = 0;
    bool operator==(const WaterDay&) const = default;
};

// A month of the current year and its average daily total over the days counted so far.
struct WaterMonth {
    int month = 0;
    std::int64_t averageMl = 0;
    bool operator==(const WaterMonth&) const = default;
};

// The water chart's two views.
enum class WaterRange { week, year };

struct WaterStats {
    std::int64_t todayMl = 0;
    // As stored; zero or less means no goal (a hand-edited file).
    std::int64_t goalMl = 0;
    std::int64_t drinksToday = 0;
    std::int64_t skippedToday = 0;
    int streak = 0;
    std::optional<WaterEntry> lastDrink;
    std::vector<WaterDay> days;     // the last seven, today last
    std::vector<WaterMonth> months; // January to December of this year
    bool operator==(const WaterStats&) const = default;
};

// Today's eye rests: those that ran their course and those skipped.
struct EyeRestDay {
    std::int64_t taken = 0;
    std::int64_t skipped = 0;
    bool operator==(const EyeRestDay&) const = default;
};

// One snapshot of everything the stats window shows.
struct StatsLoaded {
    DailyStats today;
    int streak = 0;
    std::vector<WeekDay> week;   // the last seven days, today last
    std::vector<MonthDay> month; // every day of the current month
    QString monthName;
    std::int64_t dailyGoal = 0;
    std::optional<WaterStats> water; // absent while the water section is hidden
    std::optional<EyeRestDay> eyeRests; // absent while eye rests are off
    bool operator==(const StatsLoaded&) const = default;
};

// The stats view-model has only the loaded state: there is nothing to wait for.
using StatsState = StatsLoaded;

} // namespace kibu
