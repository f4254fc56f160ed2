/*
 * Stores each day's drinks as one list and answers totals and streaks from it. Adding or undoing a
 * drink reads the day's list, changes it and hands the whole list to write(), which replaces the
 * stored one; the change is signalled only after that succeeds. Day totals are kept in memory
 * together with the store's count of water writes, and they hold only while the two counts agree.
 * Every write made here therefore has to sync first and take over the new count afterwards.
 */
#include "data/repositories/water_repository.h"

#include "core/clock.h"
#include "data/sources/local/stats_database.h"

namespace kibu {

QString WaterRepository::key(QDate day) { return dayKey(day); }

void WaterRepository::signal() {
    if (!changes_.isClosed())
        changes_.add(std::monostate{});
}

void WaterRepository::syncTotals() const {
    if (totalsAt_ != db_.waterWrites()) {
        totals_.clear();
        totalsAt_ = db_.waterWrites();
    }
}

void WaterRepository::forget(QDate day) {
    // Has to run before write() takes over the new count, or a change made elsewhere would go
    // unnoticed and other days would keep outdated totals.
    syncTotals();
    totals_.erase(day.toJulianDay());
}

QCoro::Task<void> WaterRepository::write(QDate day, std::vector<WaterEntry> entries) {
    std::vector<nlohmann::ordered_json> list;
    list.reserve(entries.size());
    for (const auto& entry : entries)
        list.push_back(entry.toJson());
    forget(day);
    // The store takes the new value before its first wait; the totals kept stay good for it.
    QCoro::Task<void> written = db_.writeWater(key(day), std::move(list));
    // Without this the next syncTotals() would see a new count and drop the totals of all days,
    // though only one has changed.
    totalsAt_ = db_.waterWrites();
    try {
        co_await std::move(written);
    } catch (...) {
        forget(day); // the store took the old value back
        throw;
    }
    forget(day); // a total read while the write was on its way
}

std::vector<WaterEntry> WaterRepository::entriesFor(QDate day) const {
    std::vector<WaterEntry> out;
    for (const auto& json : db_.readWater(key(day)))
        if (auto entry = WaterEntry::fromJson(json))
            out.push_back(*entry);
    return out;
}

std::int64_t WaterRepository::totalFor(QDate day) const {
    syncTotals();
    const auto kept = totals_.find(day.toJulianDay());
    if (kept != totals_.end())
        return kept->second;
    std::int64_t total = 0;
    for (const auto& entry : entriesFor(day))
        total += entry.ml;
    // A day without drinks is kept too, as 0, so it is not read again.
    totals_.emplace(day.toJulianDay(), total);
    return total;
}

QCoro::Task<std::optional<WaterEntry>> WaterRepository::add(std::int64_t ml) {
    if (ml < 1)
        co_return std::nullopt;
    // The clock is read once, so the drink's time and the day it is filed under agree even around
    // midnight.
    const WaterEntry entry{clock_.now(), ml};
    // Read, append and put before the first wait, so two quick drinks both land.
    auto entries = entriesFor(entry.time.date());
    entries.push_back(entry);
    co_await write(entry.time.date(), entries);
    signal();
    co_return entry;
}

QCoro::Task<std::optional<WaterEntry>> WaterRepository::undoLast(QDate day) {
    auto entries = entriesFor(day);
    if (entries.empty())
        co_return std::nullopt;
    // The last in stored order, which is the one appended last, whatever its time.
    const WaterEntry removed = entries.back();
    entries.pop_back();
    co_await write(day, entries);
    signal();
    co_return removed;
}

QCoro::Task<void> WaterRepository::recordSkip() {
    const QDate today = clock_.now().date();
    syncTotals();
    QCoro::Task<void> written = db_.writeWaterSkips(key(today), skippedOn(today) + 1);
    totalsAt_ = db_.waterWrites(); // a skip changes no day's total
    co_await std::move(written);
    signal();
}

std::int64_t WaterRepository::skippedOn(QDate day) const { return db_.readWaterSkips(key(day)); }

// Counts back from today. With a goal of 2000, 500 today, then 2100, 2000 and 1500 on the days
// before, the result is 2. A goal of 0 is met by days without drinks as well.
int WaterRepository::currentStreak(std::int64_t goalMl) const {
    const QDate today = clock_.now().date();
    int count = 0;
    for (int back = 0; back < kStreakDays; ++back) {
        const QDate day = today.addDays(-back);
        if (totalFor(day) >= goalMl)
            ++count;
        else if (back > 0)
            break; // an unmet today does not end the streak
    }
    return count;
}

std::int64_t WaterRepository::lifetimeTotal() const {
    std::int64_t total = 0;
    // Goes through the stored drinks directly, so the kept day totals are neither used nor filled.
    db_.readAllWater([&](const nlohmann::ordered_json& drink) {
        if (auto entry = WaterEntry::fromJson(drink))
            total += entry->ml;
    });
    return total;
}

} // namespace kibu
