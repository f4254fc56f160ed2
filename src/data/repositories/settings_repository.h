#pragma once

#include "core/stream.h"
#include "data/models/settings/settings.h"

#include <qcoro/qcorotask.h>

#include <optional>
#include <vector>

namespace kibu {

class PreferencesProvider;

// Builds Settings from the preferences on every load, and on save normalises, writes every key
// and announces the saved record on `changes`.
class SettingsRepository {
public:
    explicit SettingsRepository(PreferencesProvider& prefs) : prefs_(prefs) {}
    virtual ~SettingsRepository() = default;

    Settings load() const;
    // Virtual so that tests can hold a save back or make it fail.
    virtual QCoro::Task<Settings> save(Settings settings);
    Stream<Settings>& changes() { return changes_; }

    // Three comma-separated decimal integers, or nothing.
    static std::optional<std::vector<std::int64_t>> parsePresets(const std::optional<QString>& text);
    // The record save would store: ranges clamped, the name trimmed and cut.
    static Settings normalise(Settings settings);

private:
    PreferencesProvider& prefs_;
    Stream<Settings> changes_;
};

} // namespace kibu
