/*
 * Builds a new settings value from an existing one plus a set of optional replacements. It starts
 * from a full copy and overwrites the fields whose replacement is present, leaving the original as
 * it was and checking no ranges.
 */
#include "data/models/settings/settings.h"

namespace kibu {

Settings Settings::copyWith(const SettingsChanges& c) const {
    Settings s = *this;
    // Tests whether the optional holds something, not what it holds, so a given false or 0 is
    // applied too.
    auto take = [](auto& field, const auto& change) {
        if (change)
            field = *change;
    };
    // A new setting needs a line in this list as well as a member in both structs; without the
    // line its change is silently dropped.
    take(s.workMinutes, c.workMinutes);
    take(s.breakMinutes, c.breakMinutes);
    take(s.breakMode, c.breakMode);
    take(s.idleThresholdMinutes, c.idleThresholdMinutes);
    take(s.emergencySkipsPerDay, c.emergencySkipsPerDay);
    take(s.skipUnlockPercent, c.skipUnlockPercent);
    take(s.dailyBreakGoal, c.dailyBreakGoal);
    take(s.headsUpEnabled, c.headsUpEnabled);
    take(s.disabledExerciseIds, c.disabledExerciseIds);
    take(s.pauseWhenAway, c.pauseWhenAway);
    take(s.holdDuringCalls, c.holdDuringCalls);
    take(s.doNotDisturb, c.doNotDisturb);
    take(s.launchAtLogin, c.launchAtLogin);
    take(s.showTimerInMenuBar, c.showTimerInMenuBar);
    take(s.soundsEnabled, c.soundsEnabled);
    take(s.appearance, c.appearance);
    take(s.onboardingDone, c.onboardingDone);
    take(s.waterEnabled, c.waterEnabled);
    take(s.waterIntervalMinutes, c.waterIntervalMinutes);
    take(s.waterGoalMl, c.waterGoalMl);
    take(s.waterPresetsMl, c.waterPresetsMl);
    take(s.eyeRestEnabled, c.eyeRestEnabled);
    take(s.eyeRestIntervalMinutes, c.eyeRestIntervalMinutes);
    take(s.eyeRestSeconds, c.eyeRestSeconds);
    take(s.modeSuggestionHandled, c.modeSuggestionHandled);
    take(s.userName, c.userName);
    take(s.language, c.language);
    return s;
}

} // namespace kibu
