#pragma once

#include "platform/session_events.h"

#include <QDBusConnection>
#include <QObject>

namespace kibu {

// The session's comings and goings as the desktop announces them over D-Bus: logind's
// PrepareForSleep on the system bus, and the screen saver's ActiveChanged on the session bus
// (the freedesktop name that KDE, Xfce and others serve, and GNOME's, MATE's, Cinnamon's and
// Xfce's own). Signals are taken only from the owners of those names.
class DBusSessionEvents final : public QObject, public SessionEvents {
    Q_OBJECT
public:
    DBusSessionEvents(QDBusConnection system, QDBusConnection session);

    Stream<SessionAwayEvent>& events() override { return events_; }
    // How many of the signals could be subscribed to.
    int subscriptions() const { return subscriptions_; }

private Q_SLOTS:
    void prepareForSleep(bool start);
    void screenSaverActiveChanged(bool active);

private:
    QDBusConnection system_;
    QDBusConnection session_;
    Stream<SessionAwayEvent> events_;
    int subscriptions_ = 0;
};

} // namespace kibu
