/*
 * Opens the two stores and connects the repositories, the timer engine and the other service
 * groups to them through the locator. Start-up takes one of two paths: setupServiceLocator() opens
 * both stores and then registers, while registerServices() registers at once and openHistory()
 * opens the stats store later. Both end in registerRecipes(), so the resulting table is the same.
 * Settings are loaded before registration on either path.
 */
#include "di/service_locator_setup.h"

#include "core/clock.h"
#include "core/route/app_router.h"
#include "core/timer_source.h"
#include "core/random.h"
#include "data/repositories/exercise_repository.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/stats_repository.h"
#include "data/repositories/water_repository.h"
#include "data/sources/local/preferences_provider.h"
#include "data/sources/local/stats_database.h"
#include "di/background_services.h"
#include "di/shell_services.h"
#include "di/view_models.h"
#include "services/timer_engine.h"

#include <QDir>
#include <QStandardPaths>

namespace kibu {

// Qt derives the config folder from the application's name, so call this after the name has been
// set on QCoreApplication; otherwise the file lands in another folder.
StoragePaths StoragePaths::standard() {
    return {QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                .filePath(QStringLiteral("preferences.json")),
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)};
}

namespace {

void registerRecipes(ServiceLocator& sl, std::shared_ptr<PreferencesProvider> prefs,
                     std::shared_ptr<StatsDatabase> stats) {
    using SL = ServiceLocator;
    // The router's callback keeps a reference to the locator, not to the repository, and looks the
    // repository up on each call. The locator must stay at its address while the router lives.
    sl.registerLazySingleton<AppRouter>([](SL& s) {
        // Asked on every navigation, so a finished onboarding takes effect at once.
        return AppRouter::create(
            [&s] { return s.get<SettingsRepository>().load().onboardingDone; });
    });
    // Both stores go in ready-made because a recipe returns its object at once and could not await
    // StatsDatabase::open().
    sl.registerInstance<PreferencesProvider>(prefs);
    sl.registerInstance<StatsDatabase>(stats);
    sl.registerLazySingleton<Clock>([](SL&) { return std::make_unique<SystemClock>(); });
    sl.registerLazySingleton<TimerSource>([](SL&) { return std::make_unique<QtTimerSource>(); });
    sl.registerLazySingleton<SettingsRepository>([](SL& s) {
        return std::make_unique<SettingsRepository>(s.get<PreferencesProvider>());
    });
    sl.registerLazySingleton<StatsRepository>([](SL& s) {
        return std::make_unique<StatsRepository>(s.get<StatsDatabase>(), s.get<Clock>());
    });
    sl.registerLazySingleton<WaterRepository>([](SL& s) {
        return std::make_unique<WaterRepository>(s.get<StatsDatabase>(), s.get<Clock>());
    });
    sl.registerLazySingleton<ExerciseRepository>([](SL& s) {
        return std::make_unique<ExerciseRepository>(s.get<PreferencesProvider>(), Random());
    });
    // The engine reports finished breaks and focus minutes straight into the stats log.
    sl.registerAlias<StatsSink, StatsRepository>();
    // The StatsSink alias leads to the same StatsRepository that the view-models get, so breaks
    // reported by the engine arrive in the object those view-models read.
    sl.registerLazySingleton<TimerEngine>([](SL& s) {
        return std::make_unique<TimerEngine>(s.get<SettingsRepository>(), s.get<StatsSink>(),
                                             s.get<Clock>(), s.get<TimerSource>());
    });
    // No recipe runs during these calls, so the groups may refer to each other's types:
    // EyeRestService in the first needs WaterPrompts from the second.
    registerBackgroundServices(sl);
    registerShellServices(sl);
    registerViewModels(sl);
}

} // namespace

QCoro::Task<void> setupServiceLocator(ServiceLocator& sl, StoragePaths paths) {
    // Loads synchronously; a PreferencesError leaves through the task before the stats boxes are
    // touched.
    std::shared_ptr<PreferencesProvider> prefs = PreferencesProvider::open(paths.preferencesFile);
    // Kibu does not start without its history: any box error ends start-up here.
    auto stats = std::make_shared<StatsDatabase>();
    // `sl` is a reference held across this wait, so the locator must outlive the task. `paths` is
    // a copy kept by the coroutine.
    co_await stats->open(paths.documentsDir);
    registerRecipes(sl, std::move(prefs), std::move(stats));
}

void registerServices(ServiceLocator& sl, StoragePaths paths) {
    // The StatsDatabase goes in with null boxes. Building a StatsRepository on it is a lookup like
    // any other, but its data can be used only after openHistory().
    registerRecipes(sl, PreferencesProvider::open(paths.preferencesFile),
                    std::make_shared<StatsDatabase>());
}

QCoro::Task<void> openHistory(ServiceLocator& sl, StoragePaths paths) {
    // Opens the instance already in the table, so repositories built since registerServices() use
    // the opened boxes without being rebuilt.
    co_await sl.get<StatsDatabase>().open(paths.documentsDir);
}

} // namespace kibu
