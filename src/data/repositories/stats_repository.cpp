/*
 * Counts finished breaks and focus minutes into one record per day and derives streaks and skip
 * runs from what is stored. Each write reads the day's whole record, changes it in memory, hands
 * it back to the database and signals once that write has completed. If a write throws, the signal
 * is not reached. A day's streak is stored in its record by the first break taken that day, so
 * reading a streak needs at most two days, while the run of skips is worked out from the sessions
 * themselves.
 */
#include "data/repositories/stats_repository.h"

#include "core/clock.h"
#include "data/models/break_session/break_session_json.h"
#include "data/sources/local/stats_database.h"

#include <algorithm>

namespace kibu {

QString StatsRepository::key(QDate day) { return dayKey(day); }

DailyStats StatsRepository::getDailyStats(QDate day) const {
    const auto json = db_.readDaily(key(day));
    return json ? DailyStats::fromJson(*json) : DailyStats{};
}

DailyStats StatsRepository::getToday() const { return getDailyStats(clock_.now().date()); }

// Needs only the day before, as its record already holds the run up to then: a stored streak of 4
// gives 5. A day with skips but no break taken ends the run, and the count restarts at 1.
std::int64_t StatsRepository::streakFor(QDate day) const {
    const DailyStats before = getDailyStats(day.addDays(-1));
    return before.breaksTaken < 1 ? 1 : before.streak + 1;
}

QCoro::Task<void> StatsRepository::recordBreak(BreakSession session) {
    co_await db_.addSession(breakSessionToJson(session));
    // Read, change and put in one step after the wait, so that a focus minute written in the
    // meantime is not lost. A break that runs past midnight counts on the day it started.
    const QDate day = session.start.date();
    DailyStats stats = getDailyStats(day);
    if (session.outcome == BreakOutcome::skipped) {
        stats.skipsUsed += 1;
        if (session.emergency)
            stats.emergencySkipsUsed += 1;
    } else {
        // Must come before the increment below: only the first break taken finds 0 here, and later
        // breaks that day leave the streak alone.
        if (stats.breaksTaken == 0)
            stats.streak = streakFor(day);
        stats.breaksTaken += 1;
    }
    co_await db_.writeDaily(key(day), stats.toJson());
    signal();
}

QCoro::Task<void> StatsRepository::addFocusMinutes(LocalDateTime now) {
    const QDate day = now.date();
    DailyStats stats = getDailyStats(day);
    stats.focusMinutes += 1;
    co_await db_.writeDaily(key(day), stats.toJson());
    signal();
}

void StatsRepository::signal() {
    if (!changes_.isClosed())
        changes_.add(std::monostate{});
}

int StatsRepository::currentStreak() const {
    const QDate today = clock_.now().date();
    const DailyStats todayStats = getDailyStats(today);
    if (todayStats.breaksTaken > 0)
        return int(todayStats.streak);
    // The streak lives on until today is over.
    const DailyStats yesterday = getDailyStats(today.addDays(-1));
    // With a streak of 4 yesterday and no break yet today the answer is 4; with no break on either
    // day it is 0.
    return yesterday.breaksTaken >= 1 ? int(yesterday.streak) : 0;
}

// Walks back from the newest session of today and yesterday until one was not skipped: taken,
// skipped, skipped gives 2.
int StatsRepository::skippedInARow() const {
    const QDate today = clock_.now().date();
    const QString todayKey = key(today);
    const QString yesterdayKey = key(today.addDays(-1));
    std::vector<BreakSession> recent;
    for (const auto& json : db_.readSessions()) {
        auto session = breakSessionFromJson(json);
        if (!session)
            continue;
        const QString day = key(session->start.date());
        if (day == todayKey || day == yesterdayKey)
            recent.push_back(*session);
    }
    const auto byStart = [](const BreakSession& a, const BreakSession& b) {
        return a.start < b.start;
    };
    // Stable, so sessions with the same start stay in the order they were read.
    std::stable_sort(recent.begin(), recent.end(), byStart);
    int count = 0;
    for (auto it = recent.rbegin(); it != recent.rend() && it->outcome == BreakOutcome::skipped;
         ++it)
        ++count;
    return count;
}

std::vector<BreakSession> StatsRepository::getSessions(QDate day) const {
    std::vector<BreakSession> out;
    for (const auto& json : db_.readSessions()) {
        auto session = breakSessionFromJson(json);
        if (session && session->start.date() == day)
            out.push_back(*session);
    }
    return out;
}

// Sums the day records, not the sessions, so skips are not part of the totals.
LifetimeTotals StatsRepository::lifetimeTotals() const {
    LifetimeTotals totals;
    for (const auto& json : db_.readAllDaily()) {
        const DailyStats day = DailyStats::fromJson(json);
        totals.breaksTaken += day.breaksTaken;
        totals.focusMinutes += day.focusMinutes;
    }
    return totals;
}

} // namespace kibu
