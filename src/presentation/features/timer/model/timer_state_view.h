#pragma once

#include "core/assets/sprite_assets.h"
#include "core/timer/timer_state.h"

#include <QString>
#include <optional>

namespace kibu {

// What the timer's screens and the tray read off a timer state: the big clock, its caption,
// whether pause (or resume) applies, the character's animation and the ring's progress.
class TimerStateView {
public:
    explicit TimerStateView(TimerState state)
        : state_(std::move(state)) {}

    // Absent where the state has no countdown to show (held, catch-up, idle, ...).
    std::optional<QString> clockText() const;
    std::optional<QString> clockCaption() const;
    bool canPause() const;
    SpriteAnimation sprite() const;
    // 0..1; `workLength` is the length of a full work period.
    double ringProgress(Duration workLength) const;

    const TimerState& state() const { return state_; }

private:
    TimerState state_;
};

} // namespace kibu
