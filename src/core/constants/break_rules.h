#pragma once

#include "core/enums/break_mode.h"
#include "core/local_date_time.h"

namespace kibu {

// What the break screen may offer at one moment of a break.
struct BreakPermissions {
    BreakMode breakMode = BreakMode::easy;
    bool canSnooze = false;
    bool canSkip = false;
    bool canEmergencySkip = false;
    int emergencySkipsLeft = 0;
    Duration skipUnlocksIn = Duration::zero();
    Duration skipUnlockAt = Duration::zero();

    bool operator==(const BreakPermissions&) const = default;

    // 0..1: how far the locked skip is towards unlocking; 1 when there is no lock.
    double unlockProgress() const;
};

// The break modes' rules: a pure function of the mode and the break's progress.
class BreakRules {
public:
    static BreakPermissions permissionsFor(Duration elapsed, int emergencySkipsLeft,
                                           BreakMode mode, Duration breakLength,
                                           int unlockPercent = 60);
};

} // namespace kibu
