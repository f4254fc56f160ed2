#pragma once

#include "core/cubit.h"
#include "core/timer/timer_state.h"

namespace kibu {

class TimerEngine;

// The engine's state for one screen: starts from the engine's current state and follows its
// stream. Commands go to the engine unchanged; the engine decides whether they apply.
class TimerCubit : public Cubit<TimerState> {
public:
    explicit TimerCubit(TimerEngine& engine);

    void start();
    void stop();
    void pause();
    void resume();
    void takeBreakNow();
    void endStepAway();
    void acceptCatchUp();
    void declineCatchUp();

private:
    TimerEngine& engine_;
};

} // namespace kibu
