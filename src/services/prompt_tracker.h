#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace kibu {

class PreferencesProvider;

// The two prompts a user may answer or ignore.
enum class PromptKind { headsUp, water };
// How a prompt went away.
enum class PromptOutcome { answered, skipped, ignored };

// The storage key of a kind: "heads_up", "water".
QString promptKindKey(PromptKind kind);

// Counts, per kind of prompt, how many were ignored in a row, and keeps the counts in the
// preferences file across runs.
class PromptTracker {
public:
    explicit PromptTracker(PreferencesProvider& prefs);

    std::int64_t ignoredInARow(PromptKind kind) const;
    // Ignored adds one; answered or skipped starts again from 0. Stored at once, the file
    // write is not awaited.
    void record(PromptKind kind, PromptOutcome outcome);
    // A user who ignored three or more heads-up cards in a row.
    bool isWeary() const { return ignoredInARow(PromptKind::headsUp) > 2; }
    // Forgets the ignored water prompts; the heads-up count stays.
    void reset();

    // The preferences key of a kind's count: "prompt_ignored_water".
    static QString storageKey(PromptKind kind);

private:
    void store(PromptKind kind, std::int64_t count);

    PreferencesProvider& prefs_;
    std::array<std::int64_t, 2> counts_{};
};

} // namespace kibu
