#include "core/run_blocking.h"
#include "di/service_locator.h"
#include "di/service_locator_setup.h"

#include <QApplication>

#include <qcoro/qcorotask.h>

#include <cstdio>
#include <exception>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kibu"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kibu"));
    QApplication::setApplicationVersion(QStringLiteral(KIBU_VERSION));
    // Kibu lives in the tray: closing its window must not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    kibu::ServiceLocator locator;
    try {
        kibu::runBlocking(kibu::setupServiceLocator(locator, kibu::StoragePaths::standard()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Kibu could not start: %s\n", error.what());
        return 1;
    }
    return QApplication::exec();
}
