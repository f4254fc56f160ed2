/*
 * Fills the locator with recipes for services that work behind the windows; no service is built
 * here. A recipe runs at the first get() of its type and looks up what it needs, which builds
 * those singletons first. The order of the registrations is therefore free, but each type a recipe
 * asks for must be registered by the time it runs, or get() throws std::logic_error. Registering a
 * type again replaces its entry, so a platform's own SessionEvents has to be registered after this
 * call and before the first lookup.
 */
#include "di/background_services.h"

#include "core/boot_clock.h"
#include "core/clock.h"
#include "core/random.h"
#include "core/timer_source.h"
#include "data/repositories/eye_rest_counts.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/water_repository.h"
#include "data/sources/local/preferences_provider.h"
#include "di/service_locator.h"
#include "platform/desktop_links.h"
#include "platform/launch_at_login_gateway.h"
#include "platform/method_channel.h"
#include "platform/session_events.h"
#include "services/app_info_service.h"
#include "services/away_watcher.h"
#include "services/external_links.h"
#include "services/eye_rest_service.h"
#include "services/greeter.h"
#include "services/heads_up_watcher.h"
#include "services/idle_service.h"
#include "services/meeting_service.h"
#include "services/prompt_tracker.h"
#include "services/sound_service.h"
#include "services/startup_service.h"
#include "services/timer_engine.h"
#include "services/water_prompts.h"
#include "services/water_reminder_service.h"

namespace kibu {

void registerBackgroundServices(ServiceLocator& sl) {
    using SL = ServiceLocator;
    // One registry serves the idle, meeting and chime recipes below as well as the window service,
    // so channel handlers must be set on this shared instance to reach them.
    sl.registerLazySingleton<MethodChannelRegistry>(
        [](SL&) { return std::make_unique<MethodChannelRegistry>(); });
    sl.registerLazySingleton<IdleService>([](SL& s) {
        return std::make_unique<IdleService>(s.get<TimerEngine>(), s.get<SettingsRepository>(),
                                             PlatformIdleTimeSource(s.get<MethodChannelRegistry>()),
                                             s.get<TimerSource>());
    });
    // A desktop that announces no sleep or lock until the platform layer says otherwise.
    sl.registerLazySingleton<SessionEvents>(
        [](SL&) { return std::make_unique<NoSessionEvents>(); });
    sl.registerLazySingleton<BootClock>([](SL&) { return std::make_unique<SystemBootClock>(); });
    // Being lazy, the watcher does not exist until something looks it up. It takes the
    // SessionEvents found at that moment; one registered later is not looked up again.
    sl.registerLazySingleton<AwayWatcher>([](SL& s) {
        return std::make_unique<AwayWatcher>(s.get<TimerEngine>(), s.get<SettingsRepository>(),
                                             s.get<IdleService>(), s.get<SessionEvents>(),
                                             s.get<BootClock>());
    });
    sl.registerLazySingleton<MeetingService>([](SL& s) {
        return std::make_unique<MeetingService>(
            s.get<TimerEngine>(), s.get<SettingsRepository>(),
            PlatformMediaActivitySource(s.get<MethodChannelRegistry>()), s.get<TimerSource>());
    });
    // Shared by the heads-up watcher and the water reminder, so both work with the same tracker.
    sl.registerLazySingleton<PromptTracker>(
        [](SL& s) { return std::make_unique<PromptTracker>(s.get<PreferencesProvider>()); });
    sl.registerLazySingleton<HeadsUpWatcher>([](SL& s) {
        return std::make_unique<HeadsUpWatcher>(s.get<TimerEngine>(), s.get<PromptTracker>());
    });
    sl.registerLazySingleton<SoundService>([](SL& s) {
        return std::make_unique<SoundService>(
            s.get<TimerEngine>(), s.get<SettingsRepository>(),
            SoundService::hostChime(s.get<MethodChannelRegistry>()));
    });
    // LaunchAtLoginGateway here and DesktopLinks below have no recipe in this function. Without a
    // platform registration the first lookup of StartupService or ExternalLinks throws.
    sl.registerLazySingleton<StartupService>(
        [](SL& s) { return std::make_unique<StartupService>(s.get<LaunchAtLoginGateway>()); });
    sl.registerLazySingleton<AppInfoService>(
        [](SL&) { return std::make_unique<AppInfoService>(); });
    sl.registerLazySingleton<ExternalLinks>(
        [](SL& s) { return std::make_unique<ExternalLinks>(s.get<DesktopLinks>()); });
    sl.registerLazySingleton<WaterReminderService>([](SL& s) {
        return std::make_unique<WaterReminderService>(
            s.get<TimerEngine>(), s.get<MeetingService>(), s.get<SettingsRepository>(),
            s.get<WaterRepository>(), s.get<PromptTracker>(), s.get<Clock>(), s.get<TimerSource>());
    });
    sl.registerLazySingleton<EyeRestCounts>([](SL& s) {
        return std::make_unique<EyeRestCounts>(s.get<PreferencesProvider>(), s.get<Clock>());
    });
    // Asking for WaterPrompts may build the water reminder as well: its recipe wraps
    // WaterReminderService when that is registered. WaterReminderService must therefore never look
    // up EyeRestService, or the two recipes would call each other without end.
    sl.registerLazySingleton<EyeRestService>([](SL& s) {
        // End-to-end tests shorten the interval below what the settings allow.
        std::optional<Duration> interval;
        bool ok = false;
        // An unset or non-numeric variable clears `ok`. "20" gives an interval of 20 seconds; "0",
        // "-5" and "abc" leave `interval` empty, so no override is passed.
        const int seconds = qEnvironmentVariableIntValue("KIBU_TEST_EYE_REST_SECONDS_APART", &ok);
        if (ok && seconds > 0)
            interval = std::chrono::seconds(seconds);
        // The recipe runs once, so changing the variable after the first lookup has no effect.
        return std::make_unique<EyeRestService>(
            s.get<TimerEngine>(), s.get<MeetingService>(), s.get<SettingsRepository>(),
            s.get<WaterPrompts>(), s.get<EyeRestCounts>(), s.get<Clock>(), s.get<TimerSource>(),
            interval);
    });
    sl.registerLazySingleton<Greeter>(
        [](SL& s) { return std::make_unique<Greeter>(s.get<SettingsRepository>(), Random()); });
}

} // namespace kibu
