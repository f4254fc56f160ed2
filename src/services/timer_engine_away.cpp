/*
 * Raises the absence of an idle pause, never lowers it; the time left stays unchanged.
 */
#include "services/timer_engine.h"

namespace kibu {

void TimerEngine::extendIdle(Duration away) {
    const auto* paused = std::get_if<TimerIdlePaused>(&state_);
    if (!paused || away <= paused->idleFor)
        return;
    emitState(TimerIdlePaused{paused->remaining, away});
}

} // namespace kibu
