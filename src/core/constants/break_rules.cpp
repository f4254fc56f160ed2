/*
 * Works out what a break may offer from the mode and the time elapsed, keeping nothing between
 * calls. permissionsFor fills the fields its mode uses and leaves the others at their defaults.
 */
#include "core/constants/break_rules.h"

#include <algorithm>
#include <cmath>

namespace kibu {

double BreakPermissions::unlockProgress() const {
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    const auto at = duration_cast<milliseconds>(skipUnlockAt).count();
    // Easy and hard leave skipUnlockAt at zero and so report 1; returning here also avoids a
    // division by zero.
    if (at <= 0)
        return 1.0;
    const auto in = duration_cast<milliseconds>(skipUnlocksIn).count();
    return std::clamp(1.0 - double(in) / double(at), 0.0, 1.0);
}

BreakPermissions BreakRules::permissionsFor(Duration elapsed, int emergencySkipsLeft,
                                            BreakMode mode, Duration breakLength,
                                            int unlockPercent) {
    BreakPermissions p;
    p.breakMode = mode;
    switch (mode) {
    case BreakMode::easy:
        p.canSnooze = true;
        p.canSkip = true;
        break;
    case BreakMode::medium: {
        const auto wholeSeconds = std::chrono::duration_cast<seconds>(breakLength).count();
        // llround takes halves away from zero.
        const auto unlockSeconds = std::llround(double(wholeSeconds) * unlockPercent / 100.0);
        // A 300 s break at 60 percent unlocks at 180 s; at 45 s elapsed, 135 s remain and
        // unlockProgress gives 0.25.
        p.skipUnlockAt = seconds(unlockSeconds);
        p.canSkip = elapsed >= p.skipUnlockAt;
        p.skipUnlocksIn = p.canSkip ? Duration::zero() : p.skipUnlockAt - elapsed;
        break;
    }
    case BreakMode::hard: {
        // A negative count is treated as none left.
        const int left = std::max(emergencySkipsLeft, 0);
        p.canEmergencySkip = left > 0;
        p.emergencySkipsLeft = left;
        break;
    }
    }
    return p;
}

} // namespace kibu
