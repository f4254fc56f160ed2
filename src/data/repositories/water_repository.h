#pragma once

#include "core/stream.h"
#include "data/models/water_entry/water_entry.h"

#include <QDate>
#include <QString>

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <variant>
#include <vector>

namespace kibu {

class Clock;
class StatsDatabase;

// The water log: drinks per day, skipped prompts per day, the water streak and the lifetime
// total. `changes` carries a signal after every completed change.
class WaterRepository {
public:
    // The streak looks back over today and the 365 days before it, no further.
    static constexpr int kStreakDays = 366;

    WaterRepository(StatsDatabase& db, const Clock& clock) : db_(db), clock_(clock) {}

    // Absent (and nothing written) for an amount below 1.
    QCoro::Task<std::optional<WaterEntry>> add(std::int64_t ml);
    std::vector<WaterEntry> entriesFor(QDate day) const;
    std::int64_t totalFor(QDate day) const;
    // Absent (and nothing written) when the day has no drinks.
    QCoro::Task<std::optional<WaterEntry>> undoLast(QDate day);
    QCoro::Task<void> recordSkip();
    std::int64_t skippedOn(QDate day) const;
    int currentStreak(std::int64_t goalMl) const;
    std::int64_t lifetimeTotal() const;
    static QString key(QDate day);

    Stream<std::monostate>& changes() { return changes_; }

private:
    QCoro::Task<void> write(QDate day, std::vector<WaterEntry> entries);
    // Drops the kept totals when the store was written by anyone but this repository.
    void syncTotals() const;
    void forget(QDate day);
    void signal();

    StatsDatabase& db_;
    const Clock& clock_;
    Stream<std::monostate> changes_;
    // Day totals once read, by Julian day: the stats window asks for a year of them at every
    // refresh. A day's total is dropped when this repository writes that day.
    mutable std::unordered_map<qint64, std::int64_t> totals_;
    mutable std::uint64_t totalsAt_ = 0; // the store's water writes the totals are good for
};

} // namespace kibu
