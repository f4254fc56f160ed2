#pragma once

#include "core/local_date_time.h"

#include <QObject>
#include <chrono>
#include <memory>
#include <qcoro/qcorotask.h>

class QSocketNotifier;
struct wl_display;

namespace kibu {

class BootClock;

// The user's idle time from a Wayland compositor, on a connection of Kibu's own: the standard
// ext-idle-notify-v1 protocol where it is offered (KDE Plasma 6, sway 1.8+, Hyprland), else
// KDE's older org_kde_kwin_idle (Plasma 5, sway 1.7). Both tell "idle" and "resumed" for one
// timeout rather than a number: a notification armed at `armAfter` gives the idle time as
// `armAfter` plus the time since it fired, and zero before. Events are read from the
// connection's socket on the event loop; nothing here waits on the compositor.
class WaylandIdleReader : public QObject {
    Q_OBJECT
public:
    enum class Protocol { none, extIdleNotify, kdeIdle };

    // Takes the connection over. `clock` outlives the reader.
    WaylandIdleReader(wl_display* display, const BootClock& clock,
                      std::chrono::milliseconds armAfter = std::chrono::seconds(5));
    ~WaylandIdleReader() override;

    // The session's compositor ($WAYLAND_DISPLAY), or none when it cannot be reached.
    static std::unique_ptr<WaylandIdleReader> connectToSession(const BootClock& clock);

    // Completes once the compositor has listed what it offers (none after a broken connection
    // or two seconds without an answer).
    QCoro::Task<Protocol> protocol();
    // Time since the last input; zero while the user is active. Only meaningful when a protocol
    // is offered.
    Duration idleTime() const;
    bool isIdle() const { return idle_; }
    // Takes in what the compositor has already sent, without waiting: a caller that has not
    // returned to the event loop for a while still reads the current state.
    void refresh();

    static QString name(Protocol protocol);

Q_SIGNALS:
    void ready();
    void changed();

private:
    struct Wayland;
    void dispatch();
    void onGlobalsListed();
    void onIdle(bool idle);

    std::unique_ptr<Wayland> wl_;
    const BootClock& clock_;
    std::chrono::milliseconds armAfter_;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool ready_ = false;
    Protocol protocol_ = Protocol::none;
    bool idle_ = false;
    Duration idleSince_{};
};

} // namespace kibu
