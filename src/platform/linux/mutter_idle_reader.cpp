/*
 * Asks Mutter for the idle time with one D-Bus call per request, suspending the coroutine until
 * the reply comes, and sorts failures into "not offered here" and "went wrong".
 */
#include "platform/linux/mutter_idle_reader.h"

#include "platform/method_channel.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <qcoro/qcorosignal.h>

#include <memory>

namespace kibu {

QCoro::Task<quint64> MutterIdleReader::idleMilliseconds() {
    const QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
        QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime"));
    // Gives up after 2000 ms. The coroutine frame owns the watcher, so it survives the suspension.
    auto watcher = std::make_unique<QDBusPendingCallWatcher>(bus_.asyncCall(request, 2000));
    if (!watcher->isFinished())
        co_await qCoro(watcher.get(), &QDBusPendingCallWatcher::finished);
    const QDBusPendingReply<quint64> reply = *watcher;
    if (reply.isError()) {
        const QDBusError error = reply.error();
        // These four mean nobody serves the call; others, such as a timeout, may pass and are
        // reported as they came.
        if (error.type() == QDBusError::ServiceUnknown || error.type() == QDBusError::UnknownObject ||
            error.type() == QDBusError::UnknownInterface || error.type() == QDBusError::UnknownMethod)
            throw NoHandlerError(QStringLiteral("kibu/idle"), QStringLiteral("getIdleSeconds"));
        throw PlatformError(error.name(), error.message());
    }
    co_return reply.value();
}

} // namespace kibu
