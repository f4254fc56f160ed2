#pragma once

#include "core/constants/break_rules.h"
#include "core/local_date_time.h"
#include "data/models/exercise/exercise.h"

#include <QString>
#include <optional>
#include <variant>

namespace kibu {

// No break is running.
struct BreakSessionInitial {
    bool operator==(const BreakSessionInitial&) const = default;
};

// A break is running: the turn on now, what is left of it and of the break, and what the mode
// allows at this moment.
struct BreakSessionActive {
    // None only in a break too short to hold a single turn.
    std::optional<Exercise> exercise;
    int exerciseIndex = 0;
    int exerciseCount = 0;
    std::optional<QString> nextName; // as the catalogue holds it, translated where shown
    Duration turnRemaining{};
    Duration elapsed{};
    Duration total{};
    BreakPermissions permissions{};

    bool operator==(const BreakSessionActive&) const = default;
    Duration remaining() const { return total - elapsed; }
};

// The break ran to its end.
struct BreakSessionCompleted {
    int exercisesDone = 0;
    Duration breakLength{};
    int streak = 0;
    bool operator==(const BreakSessionCompleted&) const = default;
};

// The user has just used an emergency skip; the break ends once the notice has been seen.
struct BreakSessionEmergencySkipped {
    int skipsLeft = 0;
    bool operator==(const BreakSessionEmergencySkipped&) const = default;
};

using BreakSessionState = std::variant<BreakSessionInitial, BreakSessionActive,
                                       BreakSessionCompleted, BreakSessionEmergencySkipped>;

// One turn of a break: an exercise from `start` to `end`, both counted from the break's start.
struct BreakTurn {
    Duration start{};
    Duration end{};
    Exercise exercise;
    bool operator==(const BreakTurn&) const = default;
};

} // namespace kibu
