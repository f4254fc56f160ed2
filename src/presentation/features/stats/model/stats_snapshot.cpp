#include "presentation/features/stats/model/stats_snapshot.h"

#include "data/models/settings/settings.h"
#include "data/repositories/stats_repository.h"
#include "data/repositories/water_repository.h"

#include <QCoreApplication>
#include <QLocale>
#include <array>

namespace kibu {
namespace {

// Halves away from zero; totals are never negative.
std::int64_t roundedAverage(std::int64_t sum, std::int64_t count) {
    return count == 0 ? 0 : (sum * 2 + count) / (count * 2);
}

std::optional<WaterStats> waterStats(const Settings& settings, const WaterRepository& water,
                                     QDate today) {
    // Every day total is read once: the week, the year so far and the streak share them.
    // Today and the 365 days before it cover the streak's reach and all of this year.
    std::array<std::int64_t, WaterRepository::kStreakDays> totals{};
    for (int back = 0; back < WaterRepository::kStreakDays; ++back)
        totals[back] = water.totalFor(today.addDays(-back));

    WaterStats out;
    bool anyThisWeek = false;
    for (int back = 6; back >= 0; --back) {
        out.days.push_back({today.addDays(-back), totals[back]});
        anyThisWeek = anyThisWeek || totals[back] != 0;
    }
    if (!settings.waterEnabled && !anyThisWeek)
        return std::nullopt;

    for (int month = 1; month <= 12; ++month) {
        const QDate first(today.year(), month, 1);
        const int counted = month < today.month()    ? first.daysInMonth()
                            : month == today.month() ? today.day()
                                                     : 0;
        std::int64_t sum = 0;
        for (int d = 0; d < counted; ++d)
            sum += totals[first.addDays(d).daysTo(today)];
        out.months.push_back({month, roundedAverage(sum, counted)});
    }

    const auto drinks = water.entriesFor(today);
    out.drinksToday = std::int64_t(drinks.size());
    if (!drinks.empty())
        out.lastDrink = drinks.back();
    out.todayMl = totals[0];
    out.goalMl = settings.waterGoalMl;
    out.skippedToday = water.skippedOn(today);
    // Without a goal there is nothing to keep up. Otherwise as the water log counts it: today
    // only once met, an unmet today does not end the run.
    if (out.goalMl > 0) {
        for (int back = 0; back < WaterRepository::kStreakDays; ++back) {
            if (totals[back] >= out.goalMl)
                ++out.streak;
            else if (back > 0)
                break;
        }
    }
    return out;
}

} // namespace

QString monthName(int month) {
    return month >= 1 && month <= 12 ? QLocale().standaloneMonthName(month, QLocale::LongFormat)
                                     : QString();
}

StatsLoaded computeStatsSnapshot(const Settings& settings, const StatsRepository& stats,
                                 const WaterRepository& water, QDate today) {
    StatsLoaded out;
    out.dailyGoal = settings.dailyBreakGoal;
    for (int back = 6; back >= 0; --back) {
        const QDate day = today.addDays(-back);
        out.week.push_back({day, stats.getDailyStats(day).breaksTaken});
    }
    const QDate first(today.year(), today.month(), 1);
    for (int d = 1; d <= first.daysInMonth(); ++d) {
        MonthDay tile{d, MonthDayStatus::upcoming, d == today.day()};
        if (d <= today.day()) {
            const auto breaks = stats.getDailyStats(first.addDays(d - 1)).breaksTaken;
            tile.status = breaks < out.dailyGoal ? MonthDayStatus::missed : MonthDayStatus::goalMet;
        }
        out.month.push_back(tile);
    }
    out.today = stats.getDailyStats(today);
    out.streak = stats.currentStreak();
    out.monthName = monthName(today.month());
    out.water = waterStats(settings, water, today);
    return out;
}

} // namespace kibu
