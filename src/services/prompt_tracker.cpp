#include "services/prompt_tracker.h"

#include "data/sources/local/preferences_provider.h"

#include <algorithm>

namespace kibu {
namespace {

std::size_t slot(PromptKind kind) { return kind == PromptKind::headsUp ? 0 : 1; }

QCoro::Task<void> detach(QCoro::Task<void> write) {
    // A failed write keeps the count in memory; the next write of that kind stores it.
    try {
        co_await std::move(write);
    } catch (...) {
    }
}

} // namespace

QString promptKindKey(PromptKind kind) {
    return kind == PromptKind::headsUp ? QStringLiteral("heads_up") : QStringLiteral("water");
}

QString PromptTracker::storageKey(PromptKind kind) {
    return QStringLiteral("prompt_ignored_") + promptKindKey(kind);
}

PromptTracker::PromptTracker(PreferencesProvider& prefs) : prefs_(prefs) {
    for (PromptKind kind : {PromptKind::headsUp, PromptKind::water})
        counts_[slot(kind)] = std::max<std::int64_t>(0, prefs_.getInt(storageKey(kind)).value_or(0));
}

std::int64_t PromptTracker::ignoredInARow(PromptKind kind) const { return counts_[slot(kind)]; }

void PromptTracker::record(PromptKind kind, PromptOutcome outcome) {
    store(kind, outcome == PromptOutcome::ignored ? ignoredInARow(kind) + 1 : 0);
}

void PromptTracker::reset() { store(PromptKind::water, 0); }

void PromptTracker::store(PromptKind kind, std::int64_t count) {
    // The water service resets its count on every tick while reminders are off.
    if (counts_[slot(kind)] == count)
        return;
    counts_[slot(kind)] = count;
    detach(prefs_.setInt(storageKey(kind), count));
}

} // namespace kibu
