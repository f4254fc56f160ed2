/*
 * Holds the user's settings as a plain value, together with a parallel struct of optional fields
 * that describes a partial update. Code changes a setting by making a modified copy through
 * copyWith, and SettingsRepository loads, bounds and stores the result. The two structs must keep
 * matching field names.
 */
#pragma once

#include "core/enums/appearance.h"
#include "core/enums/break_mode.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace kibu {

// Declared ahead because copyWith takes it by reference; its full definition can then follow
// Settings.
struct SettingsChanges;

// Every user setting, as one value. Equality covers all fields; the id set compares as a set and
// the presets element by element.
struct Settings {
    // These initial values are also what SettingsRepository::load uses for keys with no readable
    // value, and the numeric ones lie within the bounds that its normalise applies.
    std::int64_t workMinutes = 50;
    std::int64_t breakMinutes = 5;
    BreakMode breakMode = BreakMode::medium;
    std::int64_t idleThresholdMinutes = 5;
    std::int64_t emergencySkipsPerDay = 2;
    std::int64_t skipUnlockPercent = 60;
    std::int64_t dailyBreakGoal = 4;
    bool headsUpEnabled = true;
    // Catalogue ids to leave out of breaks. When they cover the whole catalogue,
    // ExerciseRepository::pickForBreak uses all exercises again.
    std::set<QString> disabledExerciseIds;
    bool pauseWhenAway = true;
    bool holdDuringCalls = true;
    bool doNotDisturb = false;
    bool launchAtLogin = false;
    bool showTimerInMenuBar = true;
    bool soundsEnabled = false;
    Appearance appearance = Appearance::system;
    bool onboardingDone = false;
    bool waterEnabled = false;
    std::int64_t waterIntervalMinutes = 30;
    std::int64_t waterGoalMl = 2000;
    // Exactly three amounts are expected: normalise replaces a list of another length with its own
    // default.
    std::vector<std::int64_t> waterPresetsMl{100, 250, 500};
    bool eyeRestEnabled = false;
    std::int64_t eyeRestIntervalMinutes = 20;
    std::int64_t eyeRestSeconds = 20;
    bool modeSuggestionHandled = false;
    QString userName;
    QString language; // a shipped language's code; empty: the desktop's language

    bool operator==(const Settings&) const = default;

    // A copy with the given fields replaced: settings.copyWith({.workMinutes = 25}).
    Settings copyWith(const SettingsChanges& changes) const;
};

// The fields copyWith replaces; those left empty are copied.
struct SettingsChanges {
    // Designated initialisers must name these fields in declaration order, so moving one can break
    // callers.
    std::optional<std::int64_t> workMinutes;
    std::optional<std::int64_t> breakMinutes;
    std::optional<BreakMode> breakMode;
    std::optional<std::int64_t> idleThresholdMinutes;
    std::optional<std::int64_t> emergencySkipsPerDay;
    std::optional<std::int64_t> skipUnlockPercent;
    std::optional<std::int64_t> dailyBreakGoal;
    std::optional<bool> headsUpEnabled;
    // Replaces the whole set; to switch off one more exercise, pass the old ids plus the new one.
    std::optional<std::set<QString>> disabledExerciseIds;
    std::optional<bool> pauseWhenAway;
    std::optional<bool> holdDuringCalls;
    std::optional<bool> doNotDisturb;
    std::optional<bool> launchAtLogin;
    std::optional<bool> showTimerInMenuBar;
    std::optional<bool> soundsEnabled;
    std::optional<Appearance> appearance;
    std::optional<bool> onboardingDone;
    std::optional<bool> waterEnabled;
    std::optional<std::int64_t> waterIntervalMinutes;
    std::optional<std::int64_t> waterGoalMl;
    std::optional<std::vector<std::int64_t>> waterPresetsMl;
    std::optional<bool> eyeRestEnabled;
    std::optional<std::int64_t> eyeRestIntervalMinutes;
    std::optional<std::int64_t> eyeRestSeconds;
    std::optional<bool> modeSuggestionHandled;
    std::optional<QString> userName;
    std::optional<QString> language;
};

} // namespace kibu
