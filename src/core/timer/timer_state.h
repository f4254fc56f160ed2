#pragma once

#include "core/enums/break_type.h"
#include "core/local_date_time.h"

#include <QString>

#include <variant>

namespace kibu {

struct TimerIdle {
    bool operator==(const TimerIdle&) const = default;
};
// A work period with more than 60 s left.
struct TimerWorking {
    Duration remaining{};
    bool operator==(const TimerWorking&) const = default;
};
// The last minute of a work period; with nothing remaining, a due break that is being held.
struct TimerWarning {
    Duration remaining{};
    bool isBreakHeld() const { return remaining <= Duration::zero(); }
    bool operator==(const TimerWarning&) const = default;
};
struct TimerOnBreak {
    Duration elapsed{};
    Duration total{};
    BreakType type = BreakType::scheduled;
    Duration remaining() const { return total - elapsed; }
    bool operator==(const TimerOnBreak&) const = default;
};
struct TimerBreakComplete {
    Duration breakLength{};
    bool operator==(const TimerBreakComplete&) const = default;
};
struct TimerSnoozed {
    Duration remaining{};
    bool operator==(const TimerSnoozed&) const = default;
};
struct TimerCatchUp {
    Duration remaining{};
    Duration total{};
    bool operator==(const TimerCatchUp&) const = default;
};
// The work countdown frozen while the user is away.
struct TimerIdlePaused {
    Duration remaining{};
    Duration idleFor{};
    bool operator==(const TimerIdlePaused&) const = default;
};
struct TimerSteppedAway {
    Duration remaining{};
    Duration total{};
    bool operator==(const TimerSteppedAway&) const = default;
};
struct TimerWelcomeBack {
    Duration awayFor{};
    bool operator==(const TimerWelcomeBack&) const = default;
};
struct TimerPaused {
    Duration remaining{};
    bool operator==(const TimerPaused&) const = default;
};

using TimerState =
    std::variant<TimerIdle, TimerWorking, TimerWarning, TimerOnBreak, TimerBreakComplete,
                 TimerSnoozed, TimerCatchUp, TimerIdlePaused, TimerSteppedAway, TimerWelcomeBack,
                 TimerPaused>;

// The variant's name, "TimerWorking" for example.
QString timerStateKind(const TimerState& state);

// Whether the state is the held break: TimerWarning with nothing remaining.
inline bool isHeldState(const TimerState& state) {
    const auto* warning = std::get_if<TimerWarning>(&state);
    return warning && warning->isBreakHeld();
}

// Readable form for test failures and logs: "TimerWorking(2999s)".
QString describe(const TimerState& state);

} // namespace kibu
