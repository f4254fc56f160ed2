/*
 * Registers what the pages get their state from: two pickers as shared singletons and the
 * view-models as factories. A page calls make() and owns the result, while the engine,
 * repositories and services passed in are the locator's shared ones, so several view-models work
 * on the same data. Calling get() for a view-model throws, because it is registered as the other
 * kind. View-models must not outlive the locator that owns the objects handed to them.
 */
#include "di/view_models.h"

#include "core/clock.h"
#include "core/random.h"
#include "core/timer_source.h"
#include "data/repositories/exercise_repository.h"
#include "data/repositories/eye_rest_counts.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/stats_repository.h"
#include "data/repositories/water_repository.h"
#include "di/service_locator.h"
#include "platform/tray_availability.h"
#include "presentation/features/about/model/about_cubit.h"
#include "presentation/features/break_session/model/break_session_cubit.h"
#include "presentation/features/heads_up/model/warning_chain_picker.h"
#include "presentation/features/onboarding/model/onboarding_cubit.h"
#include "presentation/features/settings/model/settings_cubit.h"
#include "presentation/features/stats/model/stats_cubit.h"
#include "presentation/features/step_away/model/step_away_cubit.h"
#include "presentation/features/timer/model/delight_picker.h"
#include "presentation/features/timer/model/timer_cubit.h"
#include "presentation/features/timer/model/timer_summary_cubit.h"
#include "presentation/features/water_card/model/water_card_cubit.h"
#include "services/app_info_service.h"
#include "services/meeting_service.h"
#include "services/startup_service.h"
#include "services/timer_engine.h"
#include "services/water_reminder_service.h"

#include <memory>

namespace kibu {

namespace {

// Without a platform that says otherwise, a tray is taken to be there.
const TrayAvailability& trayAvailability(ServiceLocator& sl) {
    // Static, because a reference to it is returned and must stay valid after the call. It is the
    // same object on each call.
    static const FixedTrayAvailability assumed(true);
    // Asked anew for each OnboardingCubit, so a platform registration made between two of them
    // counts for the second.
    if (sl.isRegistered<TrayAvailability>())
        return sl.get<TrayAvailability>();
    return assumed;
}

} // namespace

// One line per view-model or picker, in the order of the registration table.
void registerViewModels(ServiceLocator& sl) {
    using SL = ServiceLocator;
    sl.registerLazySingleton<WarningChainPicker>(
        [](SL& s) { return std::make_unique<WarningChainPicker>(Random(), s.get<Clock>()); });
    sl.registerLazySingleton<DelightPicker>([](SL& s) {
        // `clock` refers to the locator's singleton, so the lambda below can still use it after
        // the recipe has returned. Capturing a local object by reference there would leave it
        // dangling.
        const Clock& clock = s.get<Clock>();
        // The shared pointer keeps one generator behind the function: copies of the lambda go on
        // drawing from the same sequence instead of each repeating it.
        return std::make_unique<DelightPicker>(
            [random = std::make_shared<Random>()] { return random->nextDouble(); },
            [&clock] { return clock.monotonic(); });
    });
    sl.registerFactory<TimerCubit>(
        [](SL& s) { return std::make_unique<TimerCubit>(s.get<TimerEngine>()); });
    // On a fresh locator the first make() also builds the engine, the repositories and the clock,
    // which then stay. The second make() builds only a new cubit around them.
    sl.registerFactory<TimerSummaryCubit>([](SL& s) {
        return std::make_unique<TimerSummaryCubit>(
            s.get<TimerEngine>(), s.get<SettingsRepository>(), s.get<StatsRepository>(),
            s.get<WaterRepository>(), s.get<Clock>(), s.get<TimerSource>());
    });
    // StartupService needs the platform's LaunchAtLoginGateway, so this factory and the onboarding
    // one below throw while no gateway is registered.
    sl.registerFactory<SettingsCubit>([](SL& s) {
        return std::make_unique<SettingsCubit>(s.get<MeetingService>(), s.get<SettingsRepository>(),
                                               s.get<StartupService>(), s.get<StatsRepository>());
    });
    sl.registerFactory<OnboardingCubit>([](SL& s) {
        return std::make_unique<OnboardingCubit>(s.get<TimerEngine>(), s.get<SettingsRepository>(),
                                                 s.get<StartupService>(), trayAvailability(s));
    });
    sl.registerFactory<StatsCubit>([](SL& s) {
        // The eye-rest counts are optional: in a locator without them the cubit gets null, whereas
        // a plain get() would throw. registerBackgroundServices() supplies them in the usual
        // set-up.
        EyeRestCounts* eyeRests =
            s.isRegistered<EyeRestCounts>() ? &s.get<EyeRestCounts>() : nullptr;
        return std::make_unique<StatsCubit>(s.get<TimerEngine>(), s.get<SettingsRepository>(),
                                            s.get<StatsRepository>(), s.get<WaterRepository>(),
                                            s.get<Clock>(), s.get<TimerSource>(), eyeRests);
    });
    sl.registerFactory<AboutCubit>([](SL& s) {
        return std::make_unique<AboutCubit>(s.get<AppInfoService>(), s.get<StatsRepository>(),
                                            s.get<WaterRepository>());
    });
    // Takes the WaterReminderService itself, the same instance that ReminderPrompts wraps, so the
    // card and the window service deal with one prompt. There is no fallback here: without a
    // registered reminder, make() throws.
    sl.registerFactory<WaterCardCubit>([](SL& s) {
        return std::make_unique<WaterCardCubit>(s.get<WaterReminderService>(),
                                                s.get<SettingsRepository>(),
                                                s.get<WaterRepository>(), s.get<Clock>());
    });
    // Shares the TimerEngine with TimerCubit and the others, so ending this view-model leaves the
    // engine in place.
    sl.registerFactory<StepAwayCubit>(
        [](SL& s) { return std::make_unique<StepAwayCubit>(s.get<TimerEngine>()); });
    // Each break gets a new cubit but the same ExerciseRepository, so its random generator carries
    // on from one break to the next instead of starting afresh.
    sl.registerFactory<BreakSessionCubit>([](SL& s) {
        return std::make_unique<BreakSessionCubit>(
            s.get<TimerEngine>(), s.get<ExerciseRepository>(), s.get<SettingsRepository>(),
            s.get<StatsRepository>(), s.get<Clock>(), s.get<TimerSource>());
    });
}

} // namespace kibu
