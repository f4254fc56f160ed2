/*
 * Turns the compositor's idle and resumed events into an idle duration. The constructor asks for
 * the list of globals and watches the socket; dispatch() reads and delivers events, and the
 * registry listener binds the seat and the idle managers as they are announced. Once the list is
 * complete, onGlobalsListed() arms one notification and emits ready(), which protocol() waits for.
 * From then on onIdle() keeps the flag and start time that idleTime() computes from, so callers
 * see new state only after a dispatch, from the event loop or through refresh().
 */
#include "modules/wayland/wayland_idle_reader.h"

#include "core/boot_clock.h"
#include "ext-idle-notify-v1-client-protocol.h"
#include "idle-client-protocol.h"

#include <QSocketNotifier>
#include <cstring>
#include <poll.h>
#include <qcoro/qcorosignal.h>
#include <wayland-client.h>

namespace kibu {

// Owns the connection and the objects made on it. A null pointer means not offered or not created
// yet, which the destructor skips.
struct WaylandIdleReader::Wayland {
    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    wl_callback* listed = nullptr;
    wl_seat* seat = nullptr;
    ext_idle_notifier_v1* notifier = nullptr;
    ext_idle_notification_v1* notification = nullptr;
    org_kde_kwin_idle* kdeIdle = nullptr;
    org_kde_kwin_idle_timeout* kdeTimeout = nullptr;

    // Proxies go before the connection they belong to, notifications before their managers. The
    // flush sends the queued destroy requests, since disconnecting does not.
    ~Wayland() {
        if (notification)
            ext_idle_notification_v1_destroy(notification);
        if (notifier)
            ext_idle_notifier_v1_destroy(notifier);
        if (kdeTimeout)
            org_kde_kwin_idle_timeout_release(kdeTimeout);
        if (kdeIdle)
            org_kde_kwin_idle_destroy(kdeIdle);
        if (seat)
            wl_seat_destroy(seat);
        if (listed)
            wl_callback_destroy(listed);
        if (registry)
            wl_registry_destroy(registry);
        if (display) {
            wl_display_flush(display);
            wl_display_disconnect(display);
        }
    }
};

WaylandIdleReader::WaylandIdleReader(wl_display* display, const BootClock& clock,
                                     std::chrono::milliseconds armAfter)
    : wl_(std::make_unique<Wayland>())
    , clock_(clock)
    , armAfter_(armAfter) {
    wl_->display = display;
    // Static because libwayland keeps the pointer to a listener rather than a copy.
    static const wl_registry_listener registryListener{
        [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
            auto* wl = static_cast<Wayland*>(data);
            // The first seat wins; later ones are ignored.
            if (!wl->seat && std::strcmp(interface, wl_seat_interface.name) == 0)
                wl->seat =
                    static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
            else if (!wl->notifier &&
                     std::strcmp(interface, ext_idle_notifier_v1_interface.name) == 0)
                wl->notifier = static_cast<ext_idle_notifier_v1*>(
                    wl_registry_bind(registry, name, &ext_idle_notifier_v1_interface, 1));
            else if (!wl->kdeIdle && std::strcmp(interface, org_kde_kwin_idle_interface.name) == 0)
                wl->kdeIdle = static_cast<org_kde_kwin_idle*>(
                    wl_registry_bind(registry, name, &org_kde_kwin_idle_interface, 1));
        },
        [](void*, wl_registry*, uint32_t) {},
    };
    static const wl_callback_listener listedListener{
        [](void* data, wl_callback*, uint32_t) {
            static_cast<WaylandIdleReader*>(data)->onGlobalsListed();
        },
    };
    wl_->registry = wl_display_get_registry(display);
    wl_registry_add_listener(wl_->registry, &registryListener, wl_.get());
    // The compositor handles requests in order, so this callback fires after the globals requested
    // above have been announced.
    wl_->listed = wl_display_sync(display);
    wl_callback_add_listener(wl_->listed, &listedListener, this);
    // Requests are only buffered until flushed; without this no reply would come to wake the
    // notifier.
    wl_display_flush(display);
    notifier_ =
        std::make_unique<QSocketNotifier>(wl_display_get_fd(display), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { dispatch(); });
}

WaylandIdleReader::~WaylandIdleReader() {
    // Stops watching the descriptor before the connection closes it.
    notifier_.reset();
}

std::unique_ptr<WaylandIdleReader> WaylandIdleReader::connectToSession(const BootClock& clock) {
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return nullptr;
    return std::make_unique<WaylandIdleReader>(display, clock);
}

void WaylandIdleReader::dispatch() {
    wl_display* display = wl_->display;
    // Non-zero means events are already queued: they are dispatched below, and unread data keeps
    // the socket readable for another round.
    if (wl_display_prepare_read(display) == 0) {
        // The socket is readable, so this does not wait.
        if (wl_display_read_events(display) != 0) {
            notifier_->setEnabled(false);
            onGlobalsListed(); // a broken connection offers nothing
            return;
        }
    }
    wl_display_dispatch_pending(display);
    wl_display_flush(display);
    if (wl_display_get_error(display) != 0) {
        // A dead socket would keep waking the event loop.
        notifier_->setEnabled(false);
        protocol_ = Protocol::none;
        onGlobalsListed();
    }
}

void WaylandIdleReader::onGlobalsListed() {
    // Reached from the sync callback and from both error paths in dispatch(); only the first call
    // arms anything and emits ready().
    if (ready_)
        return;
    if (wl_->listed) {
        wl_callback_destroy(wl_->listed);
        wl_->listed = nullptr;
    }
    static const ext_idle_notification_v1_listener extListener{
        [](void* data, ext_idle_notification_v1*) {
            static_cast<WaylandIdleReader*>(data)->onIdle(true);
        },
        [](void* data, ext_idle_notification_v1*) {
            static_cast<WaylandIdleReader*>(data)->onIdle(false);
        },
    };
    static const org_kde_kwin_idle_timeout_listener kdeListener{
        [](void* data, org_kde_kwin_idle_timeout*) {
            static_cast<WaylandIdleReader*>(data)->onIdle(true);
        },
        [](void* data, org_kde_kwin_idle_timeout*) {
            static_cast<WaylandIdleReader*>(data)->onIdle(false);
        },
    };
    const auto timeout = uint32_t(armAfter_.count());
    // Both protocols arm their notification for a seat, so without one the protocol stays none.
    if (wl_display_get_error(wl_->display) == 0 && wl_->seat) {
        if (wl_->notifier) {
            wl_->notification =
                ext_idle_notifier_v1_get_idle_notification(wl_->notifier, timeout, wl_->seat);
            ext_idle_notification_v1_add_listener(wl_->notification, &extListener, this);
            protocol_ = Protocol::extIdleNotify;
        } else if (wl_->kdeIdle) {
            wl_->kdeTimeout = org_kde_kwin_idle_get_idle_timeout(wl_->kdeIdle, wl_->seat, timeout);
            org_kde_kwin_idle_timeout_add_listener(wl_->kdeTimeout, &kdeListener, this);
            protocol_ = Protocol::kdeIdle;
        }
        wl_display_flush(wl_->display);
    }
    ready_ = true;
    Q_EMIT ready();
}

void WaylandIdleReader::onIdle(bool idle) {
    // Backdates the start by the timeout already served: with 5 s armed and the event at 100 s
    // since boot, idleSince_ is 95 s, and at 130 s idleTime() gives 35 s. On resume the old start
    // stays but is not read while idle_ is false.
    idle_ = idle;
    // The compositor says so once no input came for the armed timeout.
    if (idle)
        idleSince_ = clock_.sinceBoot() - std::chrono::duration_cast<Duration>(armAfter_);
    Q_EMIT changed();
}

void WaylandIdleReader::refresh() {
    // Disabled means the connection has failed, so the last state stands.
    if (!notifier_->isEnabled())
        return;
    // The zero timeout makes poll() only look, never wait.
    pollfd fd{wl_display_get_fd(wl_->display), POLLIN, 0};
    if (poll(&fd, 1, 0) == 1 && (fd.revents & POLLIN))
        dispatch();
}

QCoro::Task<WaylandIdleReader::Protocol> WaylandIdleReader::protocol() {
    if (!ready_)
        co_await qCoro(this, &WaylandIdleReader::ready, std::chrono::seconds(2));
    // A timeout reports none for this call only; a list that arrives later still sets the protocol
    // for later calls.
    co_return ready_ ? protocol_ : Protocol::none;
}

Duration WaylandIdleReader::idleTime() const {
    return idle_ ? clock_.sinceBoot() - idleSince_ : Duration::zero();
}

QString WaylandIdleReader::name(Protocol protocol) {
    switch (protocol) {
    case Protocol::extIdleNotify:
        return QStringLiteral("ext-idle-notify-v1");
    case Protocol::kdeIdle:
        return QStringLiteral("org_kde_kwin_idle");
    case Protocol::none:
        break;
    }
    return QStringLiteral("none");
}

} // namespace kibu
