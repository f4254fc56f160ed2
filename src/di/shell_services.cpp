/*
 * Registers the services that show windows, run the tray icon and carry out outside commands,
 * along with the water prompts they read. Commands that open a page go from CommandService through
 * openNearTray() to WindowService, and Quit goes to TrayService, which ends the Qt event loop.
 * WindowManager and TrayIcon must be registered before the first lookup of the window or tray
 * service, while the colour scheme, tray availability and card notices may be absent. Absence is
 * decided once, when the service is built.
 */
#include "di/shell_services.h"

#include "core/clock.h"
#include "core/log.h"
#include "core/route/app_router.h"
#include "core/timer_source.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/stats_repository.h"
#include "data/repositories/water_repository.h"
#include "di/service_locator.h"
#include "platform/card_notices.h"
#include "platform/color_scheme_source.h"
#include "platform/method_channel.h"
#include "platform/tray_availability.h"
#include "platform/tray_icon.h"
#include "platform/window_manager.h"
#include "services/command_service.h"
#include "services/meeting_service.h"
#include "services/timer_engine.h"
#include "services/tray_service.h"
#include "services/water_prompts.h"
#include "services/water_reminder_service.h"
#include "services/window_service.h"

#include <QCoreApplication>

namespace kibu {
namespace {

// The water reminder's prompts as the window service reads them.
class ReminderPrompts final : public WaterPrompts {
public:
    // Holds a plain reference; the locator owns the reminder, which is built before this adapter.
    explicit ReminderPrompts(WaterReminderService& reminder)
        : reminder_(reminder) {}
    bool promptOpen() const override { return reminder_.promptOpen(); }
    Stream<bool>& promptChanges() override { return reminder_.promptChanges(); }
    // A failed write is logged and swallowed here, so the awaiting caller sees normal completion
    // and cannot tell that the drink was not stored.
    QCoro::Task<void> drink(std::int64_t ml) override {
        try {
            co_await reminder_.answer(ml);
        } catch (const std::exception& error) {
            logLine("WindowService",
                    QStringLiteral("could not log the drink: ") + QString::fromUtf8(error.what()));
        }
    }
    void skip() override { reminder_.skip(); }

private:
    WaterReminderService& reminder_;
};

// Opens a page as the tray menu does: over the tray icon where there is one.
QCoro::Task<void> openNearTray(WindowService& windows, QString path) {
    // `path` is taken by value because it must survive this wait; `windows` is a reference and has
    // to outlive the task. An empty result is passed on as it is, leaving showPopover() to place
    // the page.
    const std::optional<QRectF> rect = co_await windows.trayBounds();
    co_await windows.showPopover(rect, path);
}

} // namespace

void registerShellServices(ServiceLocator& sl) {
    using SL = ServiceLocator;
    // Without a registered water reminder no water prompt ever opens.
    sl.registerLazySingleton<WaterPrompts>([](SL& s) -> std::unique_ptr<WaterPrompts> {
        // Checked at the first lookup only, and the answer is kept: a WaterReminderService
        // registered after that would not replace the NoWaterPrompts already handed out.
        if (s.isRegistered<WaterReminderService>())
            return std::make_unique<ReminderPrompts>(s.get<WaterReminderService>());
        return std::make_unique<NoWaterPrompts>();
    });
    sl.registerLazySingleton<WindowService>([](SL& s) {
        // get() throws for an unregistered type, so the three optional parts are tested first and
        // passed as null when absent.
        ColorSchemeSource* scheme =
            s.isRegistered<ColorSchemeSource>() ? &s.get<ColorSchemeSource>() : nullptr;
        const TrayAvailability* tray =
            s.isRegistered<TrayAvailability>() ? &s.get<TrayAvailability>() : nullptr;
        CardNotices* notices = s.isRegistered<CardNotices>() ? &s.get<CardNotices>() : nullptr;
        // The remaining parts are required: a missing WindowManager or TrayIcon makes this lookup
        // throw, and no WindowService is kept, so a later lookup tries again.
        return std::make_unique<WindowService>(
            s.get<TimerEngine>(), s.get<AppRouter>(), s.get<SettingsRepository>(),
            s.get<WaterPrompts>(),
            WindowPlatform{s.get<WindowManager>(), s.get<TrayIcon>(),
                           s.get<MethodChannelRegistry>(), s.get<Clock>(), scheme, tray,
                           notices});
    });
    // TrayService receives the exit as a function and so does not call Qt's application itself.
    // QCoreApplication::exit() only asks a running event loop to return with `code`; the caller
    // carries on until control is back in the loop.
    sl.registerLazySingleton<TrayService>([](SL& s) {
        return std::make_unique<TrayService>(s.get<TimerEngine>(), s.get<WindowService>(),
                                             s.get<MeetingService>(), s.get<SettingsRepository>(),
                                             s.get<TrayIcon>(), s.get<TimerSource>(),
                                             [](int code) { QCoreApplication::exit(code); });
    });
    // Commands from outside; pages and Quit go through the window and the tray.
    sl.registerLazySingleton<CommandService>([](SL& s) {
        // Window and tray are looked up when a command arrives, not when CommandService is built,
        // so building it does not build them. The page task is not awaited: the command returns at
        // the task's first real wait, and opening the page continues on the event loop.
        CommandShell shell{
            [&s](QString path) { openNearTray(s.get<WindowService>(), std::move(path)); },
            [&s] { s.get<TrayService>().quit(); }};
        return std::make_unique<CommandService>(
            s.get<TimerEngine>(), s.get<MeetingService>(), s.get<SettingsRepository>(),
            s.get<StatsRepository>(), s.get<WaterRepository>(), s.get<Clock>(), std::move(shell));
    });
}

} // namespace kibu
