#include "di/view_models.h"

#include "core/clock.h"
#include "core/random.h"
#include "core/timer_source.h"
#include "data/repositories/exercise_repository.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/stats_repository.h"
#include "di/service_locator.h"
#include "presentation/features/break_session/model/break_session_cubit.h"
#include "presentation/features/heads_up/model/warning_chain_picker.h"
#include "services/timer_engine.h"

namespace kibu {

// One line per view-model or picker, in the order of the registration table.
void registerViewModels([[maybe_unused]] ServiceLocator& sl) {
    using SL = ServiceLocator;
    sl.registerLazySingleton<WarningChainPicker>(
        [](SL& s) { return std::make_unique<WarningChainPicker>(Random(), s.get<Clock>()); });
    sl.registerFactory<BreakSessionCubit>([](SL& s) {
        return std::make_unique<BreakSessionCubit>(
            s.get<TimerEngine>(), s.get<ExerciseRepository>(), s.get<SettingsRepository>(),
            s.get<StatsRepository>(), s.get<Clock>(), s.get<TimerSource>());
    });
}

} // namespace kibu
