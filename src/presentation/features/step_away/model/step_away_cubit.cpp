/*
 * Keeps the input as the state until start() replaces it with StepAwayStarted. From then on the
 * three methods do nothing, since each first checks that the state is still an input.
 */
#include "presentation/features/step_away/model/step_away_cubit.h"

#include "core/utils/step_away_input.h"
#include "services/timer_engine.h"

namespace kibu {

StepAwayCubit::StepAwayCubit(TimerEngine& engine)
    : Cubit(StepAwayInput{})
    , engine_(engine) {}

void StepAwayCubit::select(StepAwayChoice choice) {
    const auto* input = std::get_if<StepAwayInput>(&state());
    if (!input)
        return;
    // Keeps the custom minutes for a later return to that tile, and clears timerStopped.
    publish(StepAwayInput{choice, input->customMinutes, false});
}

void StepAwayCubit::customChanged(QStringView text) {
    const auto* input = std::get_if<StepAwayInput>(&state());
    if (!input)
        return;
    publish(StepAwayInput{input->selected, parseStepAwayMinutes(text), false});
}

void StepAwayCubit::start() {
    const auto* input = std::get_if<StepAwayInput>(&state());
    if (!input)
        return;
    const std::optional<Duration> length = input->duration();
    if (!length)
        return;
    // The call's outcome is read from the engine's state right afterwards.
    engine_.stepAway(*length);
    if (std::holds_alternative<TimerSteppedAway>(engine_.state()))
        publish(StepAwayStarted{});
    else
        publish(StepAwayInput{input->selected, input->customMinutes, true});
}

} // namespace kibu
