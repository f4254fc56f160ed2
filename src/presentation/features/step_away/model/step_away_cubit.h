#pragma once

#include "core/cubit.h"
#include "presentation/features/step_away/model/step_away_state.h"

#include <QStringView>

namespace kibu {

class TimerEngine;

// The step-away screen's choice of length and its hand-over to the engine.
class StepAwayCubit : public Cubit<StepAwayState> {
public:
    explicit StepAwayCubit(TimerEngine& engine);

    void select(StepAwayChoice choice);
    void customChanged(QStringView text);
    // Hands the chosen length to the engine. Reports StepAwayStarted only when the engine really
    // stepped away; a stopped timer ignores it, and the input stays with timerStopped set.
    void start();

private:
    TimerEngine& engine_;
};

} // namespace kibu
