#include "di/service_locator.h"
#include "di/service_locator_setup.h"
#include "platform/linux/linux_host.h"
#include "platform/linux/portal_color_scheme.h"
#include "presentation/app/app_widget.h"
#include "presentation/app/fonts.h"
#include "services/heads_up_watcher.h"
#include "services/idle_service.h"
#include "services/meeting_service.h"
#include "services/sound_service.h"

#include <QApplication>

#include <qcoro/qcorotask.h>
#include "core/await_sync.h"

#include <cstdio>
#include <exception>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kibu"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kibu"));
    QApplication::setApplicationVersion(QStringLiteral(KIBU_VERSION));
    // Kibu lives in the tray: closing its window must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    kibu::registerFonts();

    kibu::ServiceLocator locator;
    try {
        kibu::awaitSync(kibu::setupServiceLocator(locator, kibu::StoragePaths::standard()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Kibu could not start: %s\n", error.what());
        return 1;
    }
    locator.registerLazySingleton<kibu::ColorSchemeSource>(
        [](kibu::ServiceLocator&) { return std::make_unique<kibu::PortalColorScheme>(); });
    kibu::registerLinuxPlatform(locator);

    // The background services, each started once; none of these starts fails.
    locator.get<kibu::IdleService>().start();
    locator.get<kibu::SoundService>().start();
    locator.get<kibu::MeetingService>().start();
    locator.get<kibu::HeadsUpWatcher>().start();

    // The frame is built now and shown by the window service once that exists.
    kibu::AppWidget appFrame(locator);
    return QApplication::exec();
}
