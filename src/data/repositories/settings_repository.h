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

    // The stored record within the bounds that save keeps (see normalise).
    Settings load() const;
    QCoro::Task<Settings> save(Settings settings);
    Stream<Settings>& changes() { return changes_; }

    // Three comma-separated decimal integers, or nothing.
    static std::optional<std::vector<std::int64_t>> parsePresets(const std::optional<QString>& text);
    // The record save would store: ranges clamped, the name trimmed and cut.
    static Settings normalise(Settings settings);

    // The longest user name kept, in user-perceived characters.
    static constexpr int kUserNameMaxCharacters = 30;
    // The first n user-perceived characters of text (an emoji with its modifiers, a letter with
    // its combining marks count as one); all of it when shorter, nothing for n <= 0.
    static QString firstGraphemes(const QString& text, int n);

private:
    PreferencesProvider& prefs_;
    Stream<Settings> changes_;
};

} // namespace kibu
