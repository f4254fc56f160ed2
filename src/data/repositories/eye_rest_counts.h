#pragma once

#include "core/stream.h"

#include <QDate>
#include <cstdint>
#include <variant>

namespace kibu {

class Clock;
class PreferencesProvider;

// The day's eye rests taken and skipped, kept in the preferences file beside the day they
// belong to, so that a new day starts from nothing without a write at midnight.
class EyeRestCounts {
public:
    EyeRestCounts(PreferencesProvider& prefs, const Clock& clock);

    std::int64_t takenToday() const { return countToday(takenKey()); }
    std::int64_t skippedToday() const { return countToday(skippedKey()); }
    // Adds one to today's count; the file write is not awaited.
    void recordTaken() { add(takenKey()); }
    void recordSkipped() { add(skippedKey()); }
    // After every recorded rest.
    Stream<std::monostate>& changes() { return changes_; }

    static QString dayKeyName();
    static QString takenKey();
    static QString skippedKey();

private:
    std::int64_t countToday(const QString& key) const;
    void add(const QString& key);

    PreferencesProvider& prefs_;
    const Clock& clock_;
    Stream<std::monostate> changes_;
};

} // namespace kibu
