#include "data/repositories/eye_rest_counts.h"

#include "core/clock.h"
#include "data/sources/local/preferences_provider.h"

#include <algorithm>
#include <qcoro/qcorotask.h>

namespace kibu {
namespace {

QCoro::Task<void> detach(QCoro::Task<void> write) {
    // A failed write keeps the value in memory; the next rest writes all three again.
    try {
        co_await std::move(write);
    } catch (...) {
    }
}

} // namespace

EyeRestCounts::EyeRestCounts(PreferencesProvider& prefs, const Clock& clock)
    : prefs_(prefs)
    , clock_(clock) {}

QString EyeRestCounts::dayKeyName() {
    return QStringLiteral("eye_rests_day");
}
QString EyeRestCounts::takenKey() {
    return QStringLiteral("eye_rests_taken");
}
QString EyeRestCounts::skippedKey() {
    return QStringLiteral("eye_rests_skipped");
}

std::int64_t EyeRestCounts::countToday(const QString& key) const {
    // Counts stored on another day are that day's, not today's.
    if (prefs_.getString(dayKeyName()) != dayKey(clock_.now().date()))
        return 0;
    return std::max<std::int64_t>(prefs_.getInt(key).value_or(0), 0);
}

void EyeRestCounts::add(const QString& key) {
    const QString today = dayKey(clock_.now().date());
    const std::int64_t taken = takenToday();
    const std::int64_t skipped = skippedToday();
    // Written together in one turn of the event loop, so the file never holds a new day with
    // yesterday's counts.
    detach(prefs_.setString(dayKeyName(), today));
    detach(prefs_.setInt(takenKey(), taken + (key == takenKey() ? 1 : 0)));
    detach(prefs_.setInt(skippedKey(), skipped + (key == skippedKey() ? 1 : 0)));
    if (!changes_.isClosed())
        changes_.add(std::monostate{});
}

} // namespace kibu
