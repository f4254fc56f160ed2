/*
 * Passes the question to a static Qt call, so no icon need exist.
 */
#include "platform/linux/qt_tray_availability.h"

#include <QSystemTrayIcon>

namespace kibu {

bool QtTrayAvailability::isAvailable() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

} // namespace kibu
