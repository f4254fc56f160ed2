#pragma once

#include "core/stream.h"
#include "data/models/break_session/break_session.h"
#include "data/models/daily_stats/daily_stats.h"
#include "data/repositories/stats_sink.h"

#include <QDate>
#include <QString>

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <variant>
#include <vector>

namespace kibu {

class Clock;
class StatsDatabase;

struct LifetimeTotals {
    std::int64_t breaksTaken = 0;
    std::int64_t focusMinutes = 0;
    bool operator==(const LifetimeTotals&) const = default;
};

// Day-level stats on top of the stats store: per-day counters, break records and streaks. It
// keeps nothing of its own; every answer is computed from the store when asked. `changes`
// carries a signal after every completed write, so that views re-read only then.
class StatsRepository final : public StatsSink {
public:
    StatsRepository(StatsDatabase& db, const Clock& clock) : db_(db), clock_(clock) {}

    // Stores the session, then counts it on the day it started. Completes once both are
    // written; if the session cannot be stored the day is left unchanged.
    QCoro::Task<void> recordBreak(BreakSession session) override;
    // One more focus minute on the day of `now`; completes once written.
    QCoro::Task<void> addFocusMinutes(LocalDateTime now) override;

    DailyStats getDailyStats(QDate day) const;
    DailyStats getToday() const;
    int currentStreak() const;
    int skippedInARow() const;
    std::vector<BreakSession> getSessions(QDate day) const;
    LifetimeTotals lifetimeTotals() const;
    static QString key(QDate day);
    Stream<std::monostate>& changes() { return changes_; }

private:
    std::int64_t streakFor(QDate day) const;

    void signal();

    StatsDatabase& db_;
    const Clock& clock_;
    Stream<std::monostate> changes_;
};

} // namespace kibu
