/*
 * Relays timer commands to the engine and republishes the states it streams. No command publishes
 * anything itself, so a screen changes only when the engine reports a new state. The engine is
 * held by reference and must outlive the cubit.
 */
#include "presentation/features/timer/model/timer_cubit.h"

#include "services/timer_engine.h"

namespace kibu {

TimerCubit::TimerCubit(TimerEngine& engine)
    : Cubit(engine.state())
    , engine_(engine) {
    keep(engine.stream().listen([this](const TimerState& state) { publish(state); }));
}

void TimerCubit::start() {
    engine_.start();
}
void TimerCubit::stop() {
    engine_.stop();
}
void TimerCubit::pause() {
    engine_.pause();
}
void TimerCubit::resume() {
    engine_.resume();
}
void TimerCubit::takeBreakNow() {
    engine_.takeBreakNow();
}
void TimerCubit::endStepAway() {
    engine_.endStepAway();
}
void TimerCubit::acceptCatchUp() {
    engine_.acceptCatchUp();
}
void TimerCubit::declineCatchUp() {
    engine_.declineCatchUp();
}

} // namespace kibu
