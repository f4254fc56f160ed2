/*
 * Binds the app's platform services to Linux, either as handlers on three method channels or as
 * lazily built singletons in the service locator. registerLinuxPlatform is the entry point: it
 * takes the channel registry from the locator, installs the idle, meeting and system handlers,
 * then adds the factories. The handlers are coroutines that hold their readers through shared
 * pointers or captured values, so these last as long as the handler does. The idle source is
 * chosen once, at registration, by session type; a Wayland session can still fall back from the
 * compositor's protocol to Mutter on each call.
 */
#include "platform/linux/linux_host.h"

#include "core/boot_clock.h"
#include "core/log.h"
#include "di/service_locator.h"
#include "platform/linux/chime_player.h"
#include "platform/linux/dbus_session_events.h"
#include "platform/linux/freedesktop_notices.h"
#include "platform/linux/mutter_idle_reader.h"
#include "platform/linux/pulse_capture.h"
#include "platform/linux/qt_desktop_links.h"
#include "platform/linux/wayland_support.h"
#include "platform/linux/x11_idle_reader.h"
#include "platform/linux/xdg_autostart_gateway.h"
#include "platform/method_channel.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QStandardPaths>
#include <QVariantMap>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

#include <chrono>
#include <memory>
#include <utility>

namespace kibu {
namespace {

const QString kIdle = QStringLiteral("kibu/idle");
const QString kMeeting = QStringLiteral("kibu/meeting");
const QString kSystem = QStringLiteral("kibu/system");

// XDG_SESSION_TYPE wins when it says "wayland" or "x11"; WAYLAND_DISPLAY decides for other values
// or none. So "tty" with WAYLAND_DISPLAY=wayland-0 counts as Wayland, while "x11" with the same
// display does not.
bool isWaylandSession() {
    if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland"))
        return true;
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariable("XDG_SESSION_TYPE") != QLatin1String("x11");
}

// Each channel here answers a single method. Called inside the handler coroutines, so the
// exception travels through the returned task and reaches whoever awaits it.
void requireMethod(const QString& channel, const MethodCall& call, const char* method) {
    if (call.method != QLatin1String(method))
        throw NoHandlerError(channel, call.method);
}

} // namespace

QString defaultPactl() { return QStandardPaths::findExecutable(QStringLiteral("pactl")); }

bool registerIdleHandler(MethodChannelRegistry& host) {
    // Under Wayland the X server (XWayland) sees only X clients' input, so its idle time lies.
    if (isWaylandSession()) {
        // The compositor's own idle protocols first, GNOME's IdleMonitor over D-Bus after them.
        static const SystemBootClock bootClock;
        // The module is loaded here whatever Qt runs on: Qt may be on XWayland.
        std::shared_ptr<WaylandIdle> wayland;
        if (WaylandSupport* support = waylandSupport())
            wayland = support->connectIdle(bootClock);
        std::shared_ptr<MutterIdleReader> mutter;
        if (QDBusConnection bus = QDBusConnection::sessionBus(); bus.isConnected())
            mutter = std::make_shared<MutterIdleReader>(bus);
        // Either source alone is enough to install the handler. A bus connection does not prove
        // that Mutter is on it; that shows on the first call.
        if (!wayland && !mutter) {
            logLine("NativeHost", QStringLiteral("idle time unavailable: no compositor connection "
                                                 "and no session bus"));
            return false;
        }
        // Shared because the handler's captures are const: the flag has to survive from call to
        // call so that the protocol is logged once and not at every poll.
        auto logged = std::make_shared<bool>(false);
        // The captures live in the closure, not in the coroutine frame, so the handler must
        // outlive any call suspended at a co_await.
        host.setHandler(kIdle, [wayland, mutter, logged](MethodCall call) -> QCoro::Task<QVariant> {
            requireMethod(kIdle, call, "getIdleSeconds");
            if (wayland) {
                const QString protocol = co_await wayland->protocol();
                // An empty name means that the compositor offers no usable idle protocol, and the
                // call goes on to Mutter below.
                if (!protocol.isEmpty()) {
                    if (!std::exchange(*logged, true))
                        logLine("NativeHost", QStringLiteral("idle time from ") + protocol);
                    wayland->refresh();
                    // Cut to whole milliseconds first, then given as fractional seconds: 1500 ms
                    // becomes 1.5.
                    const auto millis =
                        std::chrono::duration_cast<std::chrono::milliseconds>(wayland->idleTime());
                    co_return QVariant(double(millis.count()) / 1000.0);
                }
            }
            // The same error as for an unknown method, so callers see idle time as unsupported
            // here and not as a failed reading.
            if (!mutter)
                throw NoHandlerError(kIdle, call.method);
            const quint64 millis = co_await mutter->idleMilliseconds();
            co_return QVariant(double(millis) / 1000.0);
        });
        return true;
    }
    std::shared_ptr<X11IdleReader> reader = X11IdleReader::open();
    if (!reader) {
        logLine("NativeHost",
                QStringLiteral("idle time unavailable: no X display with the screen saver extension"));
        return false;
    }
    host.setHandler(kIdle, [reader](MethodCall call) -> QCoro::Task<QVariant> {
        requireMethod(kIdle, call, "getIdleSeconds");
        const auto millis = reader->idleMilliseconds();
        // A failed query must not turn into 0, which would read as input at this very moment.
        if (!millis)
            throw PlatformError(QStringLiteral("x11"), QStringLiteral("screen saver query failed"));
        co_return QVariant(double(*millis) / 1000.0);
    });
    return true;
}

void registerMeetingHandler(MethodChannelRegistry& host, ProcScanConfig config,
                            QString pactlPath) {
    // 0 stands for "not set". Left as it is, it would match no process, and Kibu's own capture
    // would count as a meeting.
    if (config.selfPid == 0)
        config.selfPid = pid_t(QCoreApplication::applicationPid());
    host.setHandler(kMeeting, [config, pactlPath](MethodCall call) -> QCoro::Task<QVariant> {
        requireMethod(kMeeting, call, "getMediaActivity");
        // The scan reads hundreds of small files: off the UI thread, result handed back to it.
        // Named, not a temporary of the co_await expression: g++ 12 destroys those twice.
        auto scanAll = [scanConfig = config, pactl = pactlPath] {
            ProcMediaScan found = scanProcForMedia(scanConfig);
            // A sound server may record from a source ALSA does not list (Bluetooth).
            if (!found.microphone)
                found.microphone = pulseCaptureActive(pactl);
            return found;
        };
        // The worker gets its own copies of the config and the pactl path, so it shares no state
        // with the handler and overlapping calls do not disturb each other.
        QFuture<ProcMediaScan> running = QtConcurrent::run(std::move(scanAll));
        const ProcMediaScan scan = co_await running;
        co_return QVariantMap{{QStringLiteral("camera"), scan.camera},
                              {QStringLiteral("microphone"), scan.microphone}};
    });
}

void registerSystemHandler(MethodChannelRegistry& host, QString chimeResource) {
    // One player serves every call and is kept alive by the handler's capture.
    auto player = std::make_shared<ChimePlayer>(std::move(chimeResource));
    host.setHandler(kSystem, [player](MethodCall call) -> QCoro::Task<QVariant> {
        requireMethod(kSystem, call, "playChime");
        co_return QVariant(player->play());
    });
}

void registerLinuxPlatform(ServiceLocator& locator, LinuxHostOptions options) {
    auto& host = locator.get<MethodChannelRegistry>();
    // The result is dropped on purpose: without an idle source the remaining back-ends are still
    // wanted.
    registerIdleHandler(host);
    registerMeetingHandler(host, std::move(options.procScan), std::move(options.pactlPath));
    registerSystemHandler(host, std::move(options.chimeResource));
    locator.registerLazySingleton<LaunchAtLoginGateway>([](ServiceLocator&) {
        return std::make_unique<XdgAutostartGateway>(QStringLiteral("Kibu"),
                                                     QCoreApplication::applicationFilePath());
    });
    // The factories run on first request, so the system bus is not touched here. The same holds
    // for the check below of whether cards need notices.
    locator.registerLazySingleton<SessionEvents>([](ServiceLocator&) {
        return std::make_unique<DBusSessionEvents>(QDBusConnection::systemBus(),
                                                   QDBusConnection::sessionBus());
    });
    locator.registerLazySingleton<DesktopLinks>(
        [](ServiceLocator&) { return std::make_unique<QtDesktopLinks>(); });
    locator.registerLazySingleton<CardNotices>([](ServiceLocator&) {
        return std::make_unique<FreedesktopNotices>(QDBusConnection::sessionBus(),
                                                    FreedesktopNotices::cardsNeedNotices());
    });
}

} // namespace kibu
