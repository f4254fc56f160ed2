/*
 * Puts a WindowService on top of the service fixture and gives it fakes for the window, the tray
 * and the screens channel. The constructor marks onboarding as done, installs the channel handler
 * and runs init(), so a test begins with a started service. The helpers pass a state or popover
 * request to the service and then call settle(), so that follow-up work has ended before anything
 * is checked.
 */
#pragma once

#include "core/route/app_router.h"
#include "platform/tray_availability.h"
#include "services/service_fixture.h"
#include "services/window_service.h"
#include "support/fake_shell.h"

#include <QVariant>
#include <memory>

namespace kibu::test {

// The window service over a fake window, tray and "kibu/screens" host that records its calls.
class ShellFixture : public ServiceFixture {
protected:
    ShellFixture()
        : router(AppRouter::create([this] { return settings.load().onboardingDone; }))
        , window_service(engine, *router, settings, water,
                         WindowPlatform{window, tray, host, clock, nullptr, &trayAvailability,
                                        &notices}) {
        save({.onboardingDone = true});
        // Must come before init(), so that screen calls made while starting find a handler.
        answerScreens();
        awaitSync(window_service.init());
        // Drops the window operations of the start. screenCalls is not cleared, so count()
        // includes calls made during init().
        window.ops.clear();
    }

    // A host that answers every "kibu/screens" method; trayYCorrection gives `correction`.
    void answerScreens() {
        host.setHandler(QStringLiteral("kibu/screens"),
                        [this](MethodCall call) -> QCoro::Task<QVariant> {
                            screenCalls << call.method;
                            if (call.method == QLatin1String("trayYCorrection"))
                                co_return correction;
                            co_return QVariant();
                        });
    }

    // Lets queued stream events and window tasks run to their end.
    void settle() {
        // A delivered event can start a window task, and that task can queue further events, so
        // one pass may not reach the end.
        for (int i = 0; i < 3; ++i) {
            drainEvents();
            awaitSync(window_service.idle());
        }
        drainEvents();
    }

    // Hands the state straight to the service; the engine's own state does not change.
    void state(const TimerState& s) {
        window_service.onTimerState(s);
        settle();
    }

    void popover(std::optional<QRectF> rect, const QString& path) {
        awaitSync(window_service.showPopover(rect, path));
        settle();
    }

    void toggle(std::optional<QRectF> rect = std::nullopt) {
        awaitSync(window_service.togglePopover(rect));
        settle();
    }

    const QString& path() const { return router->currentPath(); }
    int count(const QString& method) const { return int(screenCalls.count(method)); }

    std::unique_ptr<AppRouter> router;
    FakeShellWindow window;
    FakeTrayIcon tray;
    FixedTrayAvailability trayAvailability{true};
    FakeWaterPrompts water;
    FakeCardNotices notices;
    QVariant correction;
    QStringList screenCalls;
    // Declared last because it is constructed from the router, the fakes and the notices above; it
    // is also destroyed before them.
    WindowService window_service;
};

} // namespace kibu::test
