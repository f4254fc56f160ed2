/*
 * Shows a card as a desktop notification and brings the chosen button back to the caller. show()
 * sends the request without blocking, and the server's reply fills id_, which is 0 while no notice
 * is known to be up; the signals connected in the constructor are then matched against it.
 * onAction_ holds the handler of the current notice and is dropped once that is used, withdrawn or
 * closed.
 */
#include "platform/linux/freedesktop_notices.h"

#include "core/log.h"
#include "platform/linux/wayland_support.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QVariantMap>

namespace kibu {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

} // namespace

FreedesktopNotices::FreedesktopNotices(QDBusConnection bus, bool standIn)
    : bus_(std::move(bus))
    , standIn_(standIn) {
    bus_.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                 SLOT(onActionInvoked(uint, QString)));
    bus_.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                 SLOT(onClosed(uint, uint)));
}

bool FreedesktopNotices::cardsNeedNotices() {
    return QGuiApplication::platformName() == QLatin1String("wayland") &&
           !layerShellAvailable();
}

bool FreedesktopNotices::standInForCards() const {
    if (!standIn_ || !bus_.isConnected() || !bus_.interface())
        return false;
    // Without a notification server the card is still better than nothing.
    return bus_.interface()->isServiceRegistered(kService).value();
}

void FreedesktopNotices::show(const CardNotice& notice,
                              std::function<void(const QString&)> onAction) {
    onAction_ = std::move(onAction);
    withdrawn_ = false;
    QStringList actions;
    // The server takes the buttons as one flat list, key then label: two buttons make four
    // strings.
    for (const auto& [key, label] : notice.actions)
        actions << key << label;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                       QStringLiteral("Notify"));
    // The urgency has to travel as a byte, hence the uchar; a plain int would have another bus
    // type.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("app.kibu.Kibu")},
                            {QStringLiteral("urgency"), QVariant::fromValue(uchar(1))}};
    // The notice stays until it is answered or withdrawn: it stands for the whole final minute.
    call << QStringLiteral("Kibu") << id_ << QStringLiteral("app.kibu.Kibu") << notice.title
         << notice.body << actions << hints << 0;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<uint> reply = *finished;
                if (reply.isError()) {
                    logLine("CardNotices",
                            QStringLiteral("notice not shown: ") + reply.error().message());
                    return;
                }
                id_ = reply.value();
                if (withdrawn_) // taken down before the server had answered
                    withdraw();
            });
}

void FreedesktopNotices::withdraw() {
    onAction_ = nullptr;
    if (id_ == 0) {
        // There is no id to close yet, so the wish is noted and carried out when the reply to a
        // pending show() brings one; the next show() clears it.
        withdrawn_ = true;
        return;
    }
    bus_.asyncCall(QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                  QStringLiteral("CloseNotification"))
                   << id_);
    // Cleared at once, so the NotificationClosed that follows finds no match in onClosed().
    id_ = 0;
    withdrawn_ = false;
}

void FreedesktopNotices::onActionInvoked(uint id, const QString& key) {
    // The signals can also report other programs' notices, so a foreign id is passed over.
    if (id == 0 || id != id_ || !onAction_)
        return;
    // The handler may show or withdraw another notice.
    const auto handler = std::move(onAction_);
    // A moved-from std::function has no specified value, so it is cleared by hand, and a second
    // press finds no handler. Clearing it before the call keeps the handler that a nested show()
    // may set.
    onAction_ = nullptr;
    handler(key);
}

void FreedesktopNotices::onClosed(uint id, uint /*reason*/) {
    if (id != 0 && id == id_) {
        id_ = 0;
        onAction_ = nullptr;
    }
}

} // namespace kibu
