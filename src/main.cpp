#include "core/await_sync.h"
#include "core/i18n/languages.h"
#include "core/i18n/translations.h"
#include "core/log.h"
#include "core/route/route_names.h"
#include "data/repositories/settings_repository.h"
#include "data/sources/local/preferences_provider.h"
#include "di/service_locator.h"
#include "di/service_locator_setup.h"
#include "platform/linux/command_client.h"
#include "platform/linux/dbus_commands.h"
#include "platform/linux/linux_host.h"
#include "platform/linux/portal_color_scheme.h"
#include "platform/linux/qt_tray_availability.h"
#include "platform/linux/qt_tray_icon.h"
#include "platform/linux/qt_window_manager.h"
#include "platform/linux/screen_covers.h"
#include "platform/linux/single_instance.h"
#include "platform/linux/wayland_support.h"
#include "platform/method_channel.h"
#include "presentation/app/app_widget.h"
#include "presentation/app/fonts.h"
#include "services/away_watcher.h"
#include "services/command_line.h"
#include "services/command_service.h"
#include "services/command_wire.h"
#include "services/heads_up_watcher.h"
#include "services/idle_service.h"
#include "services/meeting_service.h"
#include "services/sound_service.h"
#include "services/tray_service.h"
#include "services/water_reminder_service.h"
#include "services/window_service.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <functional>
#include <exception>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace {

// A start-up failure goes to stderr and, where there is a screen to show it on, to a dialog.
// Commands that came from the command line while Kibu was starting get it as their answer
// first: the dialog waits for the user.
int reportStartupFailure(const QString& message, kibu::SingleInstance* instance = nullptr) {
    //: Printed on the terminal; %1 is the reason
    const QString line =
        QCoreApplication::translate("Errors", "Kibu could not start: %1").arg(message);
    if (instance)
        instance->refuseRequests(kibu::encodeAnswer({kibu::exitNotRunning, {}, line}));
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")) {
        //: The start-up failure dialog's headline; the reason is shown under it
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Kibu"),
                        QCoreApplication::translate("Errors", "Kibu could not start"),
                        QMessageBox::Ok);
        box.setInformativeText(message);
        box.exec();
    }
    return 1;
}

// Runs `next` once the tray icon has been drawn in an XEmbed tray (the first paint of Qt's icon
// window) or, where the icon goes out another way (a StatusNotifier host reads it over the
// bus, which needs the event loop free), once `grace` has passed. Work started before then would
// keep the icon from showing.
class AfterTrayIconShown : public QObject {
public:
    AfterTrayIconShown(std::function<void()> next, std::chrono::milliseconds grace)
        : next_(std::move(next)) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->inherits("QSystemTrayIconSys"))
                top->installEventFilter(this);
        QTimer::singleShot(grace, this, [this] { run(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After this paint has reached the screen.
            QTimer::singleShot(0, this, [this] { run(); });
        }
        return false;
    }

private:
    void run() {
        if (auto next = std::exchange(next_, nullptr))
            next();
    }

    std::function<void()> next_;
};

} // namespace

int main(int argc, char* argv[]) {
    // A command for the running Kibu needs no screen: it is carried out without one.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const kibu::CommandLine commandLine = kibu::parseCommandLine(arguments);
    if (commandLine.kind != kibu::CommandLine::Kind::launch) {
        QCoreApplication client(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("kibu"));
        QCoreApplication::setApplicationVersion(QStringLiteral(KIBU_VERSION));
        return kibu::runCommandLine(commandLine);
    }

    kibu::prepareLayerShellEnvironment();
    // On X11, Qt waits for a round trip to the server before each repaint of a window drawn
    // through shared memory: every frame of the tray animation, four a second, would wake the
    // process three times instead of once. Kibu's windows are small or repainted a few times a
    // second at most, so plain uploads cost less. A value the user set wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kibu"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kibu"));
    QApplication::setApplicationVersion(QStringLiteral(KIBU_VERSION));
    // Ties the windows to the installed menu entry (the Wayland app id) and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.kibu.Kibu"));
    QApplication::setWindowIcon(QIcon::fromTheme(
        QStringLiteral("app.kibu.Kibu"), QIcon(QStringLiteral(":/assets/tray/base_1.ico"))));
    // Kibu lives in the tray: closing its window must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    // The desktop's language at once, for what start-up may have to say; a language chosen in
    // the settings replaces it once they are read.
    kibu::Translations translations;
    translations.use(kibu::uiLocale(QString()));

    // A second launch hands over to the running Kibu, which shows its window, and ends.
    kibu::SingleInstance instance(kibu::SingleInstance::defaultDir());
    switch (instance.claim()) {
    case kibu::SingleInstance::Role::handedOver:
        return 0;
    case kibu::SingleInstance::Role::failed:
        return reportStartupFailure(instance.error());
    case kibu::SingleInstance::Role::primary:
        break;
    }

    // Up to the tray icon, only what the icon and its menu need: the settings (for the language
    // and the timer), the timer and the window service behind the icon's clicks. The history,
    // the fonts, the first screen, the background services and the bus come after it, in the
    // event loop; a decade of history then no longer keeps the icon from the tray.
    //
    // Declared before the registry so that they outlive the services that drive them.
    std::shared_ptr<kibu::QtWindowManager> windowManager;
    std::shared_ptr<kibu::QtTrayIcon> trayIcon;
    kibu::ServiceLocator locator;
    const kibu::StoragePaths storage = kibu::StoragePaths::standard();
    try {
        kibu::registerServices(locator, storage);
    } catch (const std::exception& error) {
        return reportStartupFailure(QString::fromLocal8Bit(error.what()), &instance);
    }
    // Texts are translated before any widget or tray menu is built.
    if (const QString language = locator.get<kibu::SettingsRepository>().load().language;
        !language.isEmpty())
        translations.use(kibu::uiLocale(language));
    kibu::registerLinuxPlatform(locator);
    // The platform's palette is read now, before the app frame installs its own; the portal is
    // asked once the icon is up, and its answer re-themes the frame as any change of scheme does.
    const auto colorScheme = std::make_shared<kibu::PortalColorScheme>();
    locator.registerInstance<kibu::ColorSchemeSource>(colorScheme);
    // Before the app frame: it builds its first screen at once, and the walk-through words its
    // last card for a desktop without a tray.
    locator.registerLazySingleton<kibu::TrayAvailability>(
        [](kibu::ServiceLocator&) { return std::make_unique<kibu::QtTrayAvailability>(); });

    // The app frame is the one top-level window; it is built hidden and the window service
    // decides when and where it shows. Its first screen waits for the history.
    kibu::AppWidget appFrame(locator, nullptr, kibu::AppWidget::Start::later);
    windowManager = std::make_shared<kibu::QtWindowManager>(appFrame);
    trayIcon = std::make_shared<kibu::QtTrayIcon>();
    locator.registerInstance<kibu::WindowManager>(windowManager);
    locator.registerInstance<kibu::TrayIcon>(trayIcon);
    kibu::registerScreensHandler(locator.get<kibu::MethodChannelRegistry>(),
                                 std::make_shared<kibu::ScreenCovers>(appFrame));
    kibu::awaitSync(locator.get<kibu::WindowService>().init());
    kibu::awaitSync(locator.get<kibu::TrayService>().init());

    std::optional<kibu::DBusCommands> busCommands;
    // The rest of start-up, once the icon is up.
    AfterTrayIconShown rest([&] {
        // First, so that the answer comes while the history is read, before the first screen.
        colorScheme->follow();
        kibu::registerFonts();
        try {
            kibu::awaitSync(kibu::openHistory(locator, storage));
        } catch (const std::exception& error) {
            QCoreApplication::exit(
                reportStartupFailure(QString::fromLocal8Bit(error.what()), &instance));
            return;
        }
        appFrame.start();
        // A settings file that could not be used was moved aside: tell the user where it went.
        if (const auto& aside = locator.get<kibu::PreferencesProvider>().setAside())
            trayIcon->showMessage(QStringLiteral("Kibu"), aside->message);
        // Without any tray (XEmbed or StatusNotifier host) Kibu is reached through its window,
        // and a second launch from the menu brings it back.
        if (!QSystemTrayIcon::isSystemTrayAvailable())
            kibu::logLine("QtTrayIcon", QStringLiteral("no system tray found, kibu stays "
                                                       "reachable through its window"));

        // The background services, each started once and before the first screen; none of
        // these starts fails.
        locator.get<kibu::IdleService>().start();
        locator.get<kibu::AwayWatcher>().start();
        locator.get<kibu::SoundService>().start();
        locator.get<kibu::MeetingService>().start();
        locator.get<kibu::WaterReminderService>().start();
        locator.get<kibu::HeadsUpWatcher>().start();

        // A later launch brings the popover up on the timer page.
        instance.setActivationHandler([&locator] {
            auto& windows = locator.get<kibu::WindowService>();
            windows.showPopover(std::nullopt, kibu::routePath(kibu::RouteName::timer));
        });

        // The same commands on the session bus, for panels and scripts that speak D-Bus.
        busCommands.emplace(locator.get<kibu::CommandService>(), QDBusConnection::sessionBus());
        if (!busCommands->publish())
            kibu::logLine("DBusCommands", QStringLiteral("no session bus, commands only through "
                                                         "the command line"));

        // The first screen opens in the desktop's scheme: a portal that has not answered yet (it
        // may have been started by the question) gets as long as the icon used to give it; a
        // later answer re-themes the frame all the same.
        kibu::awaitSync(colorScheme->firstAnswer(std::chrono::milliseconds(100)));
        const bool onboarded = locator.get<kibu::SettingsRepository>().load().onboardingDone;
        kibu::awaitSync(locator.get<kibu::WindowService>().showPopover(
            std::nullopt,
            kibu::routePath(onboarded ? kibu::RouteName::timer : kibu::RouteName::onboarding)));

        // Commands from the command line, answered by the command service. Set last: those that
        // came during start-up have waited for it, and a page one of them opens is not covered
        // by the first screen.
        instance.setRequestHandler(
            [&locator](QByteArrayView line, std::function<bool(const QByteArray&)> send) {
                return kibu::serveRequest(locator.get<kibu::CommandService>(), line,
                                          std::move(send));
            });
    }, std::chrono::milliseconds(100));
    return QApplication::exec();
}
