/*
 * Turns desktop D-Bus signals into one stream of away events. The constructor makes all the
 * subscriptions, and the two slots then add an event for each signal, marked with its reason and
 * whether the absence begins or ends. The buses are independent: without one, the signals of the
 * other still arrive.
 */
#include "platform/linux/dbus_session_events.h"

#include "core/log.h"

namespace kibu {
namespace {

struct ScreenSaver {
    const char* service;
    const char* path;
    const char* interface;
};

// KDE signals on both freedesktop paths; a repeated state changes nothing.
constexpr ScreenSaver kScreenSavers[] = {
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.freedesktop.ScreenSaver", "/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver"},
    {"org.mate.ScreenSaver", "/org/mate/ScreenSaver", "org.mate.ScreenSaver"},
    {"org.cinnamon.ScreenSaver", "/org/cinnamon/ScreenSaver", "org.cinnamon.ScreenSaver"},
    {"org.xfce.ScreenSaver", "/org/xfce/ScreenSaver", "org.xfce.ScreenSaver"},
};

} // namespace

DBusSessionEvents::DBusSessionEvents(QDBusConnection system, QDBusConnection session)
    : system_(std::move(system))
    , session_(std::move(session)) {
    // The slot is matched by its string signature, so its bool must stay in step with the signal's
    // argument.
    if (system_.isConnected() &&
        system_.connect(QStringLiteral("org.freedesktop.login1"),
                        QStringLiteral("/org/freedesktop/login1"),
                        QStringLiteral("org.freedesktop.login1.Manager"),
                        QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool))))
        ++subscriptions_;
    else
        logLine("DBusSessionEvents", QStringLiteral("sleep unseen: no system bus"));
    if (!session_.isConnected()) {
        logLine("DBusSessionEvents", QStringLiteral("screen lock unseen: no session bus"));
        return;
    }
    // Each name is subscribed to whether or not its service is running, so subscriptions_ counts
    // accepted subscriptions, up to seven with sleep, and not the screen savers present.
    for (const ScreenSaver& saver : kScreenSavers)
        if (session_.connect(QLatin1String(saver.service), QLatin1String(saver.path),
                             QLatin1String(saver.interface), QStringLiteral("ActiveChanged"), this,
                             SLOT(screenSaverActiveChanged(bool))))
            ++subscriptions_;
}

// logind sends true just before the suspend and false after the resume, so one sleep gives two
// events.
void DBusSessionEvents::prepareForSleep(bool start) {
    events_.add({AwayReason::sleep, start});
}

void DBusSessionEvents::screenSaverActiveChanged(bool active) {
    events_.add({AwayReason::lock, active});
}

} // namespace kibu
