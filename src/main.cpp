#include "di/service_locator.h"
#include "di/service_locator_setup.h"
#include "platform/linux/portal_color_scheme.h"
#include "presentation/app/app_widget.h"
#include "presentation/app/fonts.h"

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

    // The frame is built now and shown by the window service once that exists.
    kibu::AppWidget appFrame(locator);
    return QApplication::exec();
}
