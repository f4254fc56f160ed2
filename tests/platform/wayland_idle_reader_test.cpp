// The idle time read from a Wayland compositor, against a stand-in compositor on a private
// connection (a socket pair) that offers one idle protocol, both, or none; and the same reading
// through the Wayland module as the program loads it.
#include "core/await_sync.h"
#include "core/boot_clock.h"
#include "ext-idle-notify-v1-server-protocol.h"
#include "idle-server-protocol.h"
#include "core/log.h"
#include "modules/wayland/wayland_idle_reader.h"
#include "platform/linux/wayland_support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/socket.h>
#include <vector>
#include <wayland-client.h>
#include <wayland-server.h>

namespace kibu {
namespace {

using namespace std::chrono_literals;
using Protocol = WaylandIdleReader::Protocol;

// Time since boot stands still until a test adds to now, so idle times can be compared exactly,
// without a margin.
class FakeBootClock final : public BootClock {
public:
    Duration now = 500s;
    Duration sinceBoot() const override { return now; }
};

// A compositor with a seat and the chosen idle globals; it remembers each notification the
// client arms and sends it idle and resumed on request.
class StandInCompositor {
public:
    // The constructor fixes which idle protocols a client will find, since a client learns of them
    // from the globals made here. The seat is there in every case, because the request for a
    // notification takes a seat in both idle protocols.
    StandInCompositor(bool ext, bool kde)
        : display_(wl_display_create()) {
        wl_global_create(display_, &wl_seat_interface, 1, this, &bindSeat);
        if (ext)
            wl_global_create(display_, &ext_idle_notifier_v1_interface, 1, this, &bindExt);
        if (kde)
            wl_global_create(display_, &org_kde_kwin_idle_interface, 1, this, &bindKde);
        wl_event_loop* loop = wl_display_get_event_loop(display_);
        // Server and client share one thread and Qt's event loop: the notifier fires when the
        // server loop's descriptor becomes readable. A client's requests are therefore handled
        // only while Qt events are processed, so a test must wait with waitUntil or awaitSync, not
        // by sleeping.
        notifier_ =
            std::make_unique<QSocketNotifier>(wl_event_loop_get_fd(loop), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this, loop] {
            // A timeout of 0 handles what is ready and returns at once, since blocking here would
            // also stop the client on the same thread. The flush then sends what the request
            // handlers queued.
            wl_event_loop_dispatch(loop, 0);
            wl_display_flush_clients(display_);
        });
    }
    ~StandInCompositor() {
        // The order matters. The notifier watches a descriptor that belongs to the display, so it
        // goes first. wl_display_destroy does not destroy clients, so they go before it, and that
        // calls forgetResource for each notification still alive; armed still exists then, because
        // members are destroyed after this body.
        notifier_.reset();
        wl_display_destroy_clients(display_);
        wl_display_destroy(display_);
    }

    // A client connection to this compositor, as the reader takes it.
    wl_display* connectClient() {
        const int fd = clientSocket();
        // The client display takes over the descriptor and closes it when it disconnects, so
        // nobody else may close it.
        return fd < 0 ? nullptr : wl_display_connect_to_fd(fd);
    }
    // The client's end of a new connection to this compositor.
    int clientSocket() {
        int fds[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
            return -1;
        // The server's client takes over fds[0]; the other end belongs to whoever called this
        // method.
        wl_client_create(display_, fds[0]);
        return fds[1];
    }

    // The resource belongs to libwayland. forgetResource removes the entry when the resource is
    // destroyed, so send never meets a dead pointer. The timeout is in milliseconds, as it came
    // over the wire.
    struct Armed {
        wl_resource* resource;
        bool ext;
        uint32_t timeout;
    };
    std::vector<Armed> armed;

    // Each armed notification gets the event of its own protocol, which is why the entry keeps the
    // ext flag. The flush is needed because these events are queued outside the notifier's
    // handler.
    void send(bool idle) {
        for (const Armed& a : armed) {
            if (a.ext)
                idle ? ext_idle_notification_v1_send_idled(a.resource)
                     : ext_idle_notification_v1_send_resumed(a.resource);
            else
                idle ? org_kde_kwin_idle_timeout_send_idle(a.resource)
                     : org_kde_kwin_idle_timeout_send_resumed(a.resource);
        }
        wl_display_flush_clients(display_);
    }

private:
    // This answers the destroying requests of several interfaces. Destroying a notification's
    // resource also runs the destructor registered with it, forgetResource, so the entry leaves
    // armed.
    static void destroyResource(wl_client*, wl_resource* resource) {
        wl_resource_destroy(resource);
    }
    // The seat only has to exist as an argument, so a request for a pointer, keyboard or touch
    // device makes no object.
    static void noObject(wl_client*, wl_resource*, uint32_t) {}

    static void bindSeat(wl_client* client, void*, uint32_t version, uint32_t id) {
        // The last entry is the release request, which wl_seat has only from version 5 on. The
        // global is offered at version 1, so a client cannot send it and the null pointer is not
        // called.
        static const struct wl_seat_interface impl { &noObject, &noObject, &noObject, nullptr };
        wl_resource* seat = wl_resource_create(client, &wl_seat_interface, int(version), id);
        wl_resource_set_implementation(seat, &impl, nullptr, nullptr);
    }
    void forget(wl_resource* resource) {
        std::erase_if(armed, [resource](const Armed& a) { return a.resource == resource; });
    }
    // libwayland calls this both when the client destroys its notification and when the whole
    // client goes away. It is a plain C callback, so it finds the compositor through the
    // resource's user data.
    static void forgetResource(wl_resource* resource) {
        static_cast<StandInCompositor*>(wl_resource_get_user_data(resource))->forget(resource);
    }

    static void bindExt(wl_client* client, void* data, uint32_t version, uint32_t id) {
        static const struct ext_idle_notifier_v1_interface impl {
            &destroyResource, [](wl_client* c, wl_resource* notifier, uint32_t nid,
                                 uint32_t timeout, wl_resource*) {
                // A request handler is a C function pointer and cannot capture, so the compositor
                // comes from the user data that bindExt set on the notifier.
                auto* self = static_cast<StandInCompositor*>(wl_resource_get_user_data(notifier));
                static const struct ext_idle_notification_v1_interface nimpl { &destroyResource };
                wl_resource* n = wl_resource_create(c, &ext_idle_notification_v1_interface, 1, nid);
                wl_resource_set_implementation(n, &nimpl, self, &forgetResource);
                self->armed.push_back({n, true, timeout});
            }
        };
        wl_resource* r =
            wl_resource_create(client, &ext_idle_notifier_v1_interface, int(version), id);
        wl_resource_set_implementation(r, &impl, data, nullptr);
    }

    static void bindKde(wl_client* client, void* data, uint32_t version, uint32_t id) {
        static const struct org_kde_kwin_idle_interface impl {
            // The KDE request has the seat before the timeout, the ext one has it after. Both
            // handlers fill the same Armed entry, so the tests read one list whichever protocol
            // was used.
            [](wl_client* c, wl_resource* idle, uint32_t tid, wl_resource*, uint32_t timeout) {
                auto* self = static_cast<StandInCompositor*>(wl_resource_get_user_data(idle));
                static const struct org_kde_kwin_idle_timeout_interface timpl {
                    &destroyResource, [](wl_client*, wl_resource*) {}
                };
                wl_resource* t =
                    wl_resource_create(c, &org_kde_kwin_idle_timeout_interface, 1, tid);
                wl_resource_set_implementation(t, &timpl, self, &forgetResource);
                self->armed.push_back({t, false, timeout});
            }
        };
        wl_resource* r = wl_resource_create(client, &org_kde_kwin_idle_interface, int(version), id);
        wl_resource_set_implementation(r, &impl, data, nullptr);
    }

    wl_display* display_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

// Processing events lets both ends of the connection make progress while the test waits, for five
// seconds at most. The condition is checked once more at the end, so a change made in the last
// round still counts.
bool waitUntil(const std::function<bool()>& condition) {
    QDeadlineTimer deadline(5000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return condition();
}

// What the compositor offers and which protocol the reader must pick from it; when both are
// offered, ext wins.
struct Offer {
    bool ext;
    bool kde;
    Protocol expected;
};

class WaylandIdleReaderTest : public ::testing::TestWithParam<Offer> {};

TEST_P(WaylandIdleReaderTest, IdleResumedAndTheSecondsReported) {
    const Offer offer = GetParam();
    StandInCompositor compositor(offer.ext, offer.kde);
    FakeBootClock clock;
    WaylandIdleReader reader(compositor.connectClient(), clock, 5s);
    ASSERT_EQ(awaitSync(reader.protocol()), offer.expected);
    if (offer.expected == Protocol::none) {
        EXPECT_TRUE(compositor.armed.empty());
        return;
    }
    // One notification, armed at five seconds, of the preferred protocol.
    ASSERT_TRUE(waitUntil([&] { return compositor.armed.size() == 1; }));
    // The five seconds given to the reader arrive as 5000 milliseconds.
    EXPECT_EQ(compositor.armed[0].timeout, 5000u);
    EXPECT_EQ(compositor.armed[0].ext, offer.expected == Protocol::extIdleNotify);
    EXPECT_EQ(reader.idleTime(), Duration::zero()) << "active until the compositor says idle";

    compositor.send(true);
    ASSERT_TRUE(waitUntil([&] { return reader.isIdle(); }));
    // The idle event comes only once the timeout has run, so the idle period began five seconds
    // before it: 5 s is reported although the clock has not moved. Another 295 s on the clock then
    // make 300 s.
    EXPECT_EQ(reader.idleTime(), Duration(5s)) << "idle since the armed timeout";
    clock.now += 295s;
    EXPECT_EQ(reader.idleTime(), Duration(300s)) << "and growing";

    compositor.send(false);
    ASSERT_TRUE(waitUntil([&] { return !reader.isIdle(); }));
    EXPECT_EQ(reader.idleTime(), Duration::zero());
}

INSTANTIATE_TEST_SUITE_P(Offers, WaylandIdleReaderTest,
                         ::testing::Values(Offer{true, false, Protocol::extIdleNotify},
                                           Offer{false, true, Protocol::kdeIdle},
                                           Offer{true, true, Protocol::extIdleNotify},
                                           Offer{false, false, Protocol::none}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and each must be unique: both protocols give ExtKde, none
                             // gives Neither.
                             const Offer& o = info.param;
                             return std::string(o.ext ? "Ext" : "") + (o.kde ? "Kde" : "") +
                                    (!o.ext && !o.kde ? "Neither" : "");
                         });

TEST(WaylandIdleReaderLost, ABrokenConnectionOffersNothing) {
    FakeBootClock clock;
    WaylandIdleReader* raw = nullptr;
    {
        auto compositor = std::make_unique<StandInCompositor>(true, false);
        auto reader = std::make_unique<WaylandIdleReader>(compositor->connectClient(), clock);
        raw = reader.get();
        compositor.reset(); // the compositor goes away before it answered
        // The server's end of the socket closed with the compositor, so no list of globals can
        // arrive. The answer must still settle, as none, and not stay open.
        EXPECT_EQ(awaitSync(raw->protocol()), Protocol::none);
    }
}

// The module the program loads under Wayland, from the build folder: it reaches the session's
// compositor (here handed over in WAYLAND_SOCKET, which wl_display_connect takes first) and
// answers through the program's own interfaces.
TEST(WaylandModule, ReadsTheSessionsIdleTime) {
    WaylandSupport* support = loadWaylandSupport({QStringLiteral(KIBU_BINARY_DIR)});
    ASSERT_NE(support, nullptr);
    StandInCompositor compositor(true, false);
    const int fd = compositor.clientSocket();
    ASSERT_GE(fd, 0);
    // libwayland reads this number as an already open descriptor and takes it over, so the test
    // does not close it.
    qputenv("WAYLAND_SOCKET", QByteArray::number(fd));
    FakeBootClock clock;
    std::unique_ptr<WaylandIdle> idle = support->connectIdle(clock);
    // libwayland clears the variable itself when it uses it. Clearing it here as well covers a
    // connect that never got that far, so no later test inherits a stale descriptor number.
    qunsetenv("WAYLAND_SOCKET");
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(awaitSync(idle->protocol()), QStringLiteral("ext-idle-notify-v1"));
    ASSERT_TRUE(waitUntil([&] { return compositor.armed.size() == 1; }));
    EXPECT_EQ(idle->idleTime(), Duration::zero());

    compositor.send(true);
    ASSERT_TRUE(waitUntil([&] {
        // The wait refreshes on every round, until the idle event shows as a time other than zero.
        // The clock never moves here, so the value must then be exactly the armed five seconds.
        idle->refresh();
        return idle->idleTime() != Duration::zero();
    }));
    EXPECT_EQ(idle->idleTime(), Duration(5s)) << "idle since the timeout the module armed";
}

TEST(WaylandModule, MissingItIsSaidOnceAndNothingIsGiven) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    QStringList lines;
    const LogSink previous = setLogSink([&lines](const QString& line) { lines << line; });
    WaylandSupport* support = loadWaylandSupport({empty.path()});
    // The earlier sink is put back before the first assertion: a failing ASSERT leaves the test at
    // once, and the sink installed above refers to the local list.
    setLogSink(previous);
    EXPECT_EQ(support, nullptr);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("WaylandSupport: "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("kibu_wayland"))) << lines[0].toStdString();
}

} // namespace
} // namespace kibu
