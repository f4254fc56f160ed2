#pragma once

#include <QDBusConnection>

#include <qcoro/qcorotask.h>

namespace kibu {

// GNOME's idle time under Wayland: Mutter's IdleMonitor on the session bus. The call is
// asynchronous, so a slow compositor never blocks the UI thread.
class MutterIdleReader {
public:
    explicit MutterIdleReader(QDBusConnection bus) : bus_(std::move(bus)) {}

    // Milliseconds since the last input. Throws NoHandlerError when Mutter is not on the bus
    // and PlatformError for any other failure.
    QCoro::Task<quint64> idleMilliseconds();

private:
    QDBusConnection bus_;
};

} // namespace kibu
