#pragma once

#include "core/clock.h"
#include "core/local_date_time.h"
#include "core/stream.h"
#include "core/timer/timer_state.h"
#include "platform/window_manager.h"
#include "services/eye_rest_service.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace kibu {

class AppRouter;
class CardNotices;
class Clock;
class ColorSchemeSource;
class MethodChannelRegistry;
class SettingsRepository;
class TimerEngine;
class TrayAvailability;
class TrayIcon;
class WaterPrompts;

// The platform pieces the window service drives.
struct WindowPlatform {
    WindowManager& window;
    TrayIcon& tray;
    MethodChannelRegistry& host;
    const Clock& clock;
    ColorSchemeSource* colorScheme = nullptr;           // none: "system" counts as light
    const TrayAvailability* trayAvailability = nullptr; // none: a tray is taken to be there
    CardNotices* notices = nullptr;                     // none: cards are always windows
};

// Owns the one top-level window: the popover and main window, the cards that pop up beside the
// tray icon or in the top-right corner, and the full-screen break cover. Event-driven window
// work runs one task at a time through a serial queue.
class WindowService final : public WindowListener {
public:
    // The main page to return to when a card is left.
    struct Restore {
        QString path;
        QRectF bounds;
    };

    WindowService(TimerEngine& timer, AppRouter& router, SettingsRepository& settings,
                  WaterPrompts& waterReminder, WindowPlatform platform);
    ~WindowService() override;
    WindowService(const WindowService&) = delete;
    WindowService& operator=(const WindowService&) = delete;

    QCoro::Task<void> init();
    QCoro::Task<void> showPopover(std::optional<QRectF> trayRect, QString path);
    QCoro::Task<void> togglePopover(std::optional<QRectF> trayRect);
    QCoro::Task<void> hide();
    QCoro::Task<std::optional<QRectF>> trayBounds();
    QCoro::Task<void> dismissHeadsUp();
    void setWaterHeight(double height);
    // Shows the eye-rest card while a rest is up; the window follows the service's phases from
    // now on. Without it no eye-rest card is shown.
    void attachEyeRests(EyeRestService& rests);

    // Window events.
    void onWindowBlur() override;
    void onWindowClose() override;
    void onWindowLeaveFullScreen() override;

    // Reactions to the timer and the water reminder; the subscriptions made by init call them.
    void onTimerState(const TimerState& state);
    void onWaterPrompt(bool open);
    void onEyeRestPhase(EyeRestPhase phase);

    static QSizeF sizeFor(const QString& path, const TimerState& timerState);
    static bool isFinalMinute(const TimerState& state);

    // Read-outs for the tests and the tray.
    bool onBreak() const { return onBreak_; }
    bool mainMode() const { return mainMode_; }
    bool headsUpShowing() const { return headsUpShowing_; }
    // The heads-up went out as the desktop's notice instead of a card.
    bool headsUpNoticeShowing() const { return headsUpNotice_; }
    bool waterNoticeShowing() const { return waterNotice_; }
    bool eyeRestNoticeShowing() const { return eyeRestNotice_; }
    bool waterShowing() const { return waterShowing_; }
    bool waterPending() const { return waterPending_; }
    bool eyeRestShowing() const { return eyeRestShowing_; }
    const std::optional<Restore>& restore() const { return restore_; }
    // Completes when every task enqueued so far has run.
    QCoro::Task<void> idle();

private:
    using Task = std::function<QCoro::Task<void>()>;
    void enqueue(Task task);
    QCoro::Task<void> drainQueue();

    QCoro::Task<void> callScreens(QString method);
    QCoro::Task<double> trayYCorrection();
    QCoro::Task<void> placeUnder(QRectF trayRect, QSizeF size);
    void setWindowMode(bool main);
    QCoro::Task<void> applyMainPage(QString path);
    QSizeF sizeFor(const QString& path) const;
    // The size bounded by the work area of the screen the window is centred on.
    QSizeF fitToScreen(QSizeF size) const;
    void syncBackground();
    void rememberMain();
    QCoro::Task<void> leaveCard();
    void onRouteChanged();
    QCoro::Task<void> resizeForState(bool recenter);
    const QString& currentPath() const;
    void navigate(const QString& path);

    // Cards and break covering.
    QCoro::Task<void> showHeadsUp();
    void showHeadsUpNotice();
    void showWaterNotice();
    void showEyeRestNotice();
    void withdrawHeadsUpNotice();
    QCoro::Task<void> showWelcomeBack();
    QCoro::Task<void> showCatchUp();
    QCoro::Task<void> showWater();
    QCoro::Task<void> showWaterIfWaiting();
    QCoro::Task<void> hideWater();
    QCoro::Task<void> showEyeRest();
    QCoro::Task<void> hideEyeRest();
    QCoro::Task<void> enterBreak();
    QCoro::Task<void> exitBreak();
    QCoro::Task<void> restorePopover();

    TimerEngine& timer_;
    AppRouter& router_;
    SettingsRepository& settings_;
    WaterPrompts& water_;
    WindowPlatform platform_;

    TimerState lastState_ = TimerIdle{};
    bool onBreak_ = false;
    bool mainMode_ = false;
    std::optional<Restore> restore_;
    std::optional<MonotonicTime> lastBlurAt_;
    bool headsUpShowing_ = false;
    bool headsUpNotice_ = false;
    bool waterNotice_ = false;
    bool eyeRestNotice_ = false;
    bool waterShowing_ = false;
    bool waterPending_ = false;
    EyeRestService* eyeRests_ = nullptr;
    bool eyeRestShowing_ = false;
    std::optional<QString> lastMainPath_;
    bool onOnboarding_ = false;
    std::optional<QString> restoredPath_; // the route change leaveCard is about to cause
    bool leavingFullScreen_ = false;
    bool hiddenByBlur_ = false; // the popover went away because it lost the focus

    std::deque<Task> queue_;
    bool draining_ = false;
    std::vector<std::function<void()>> idleWaiters_;

    Subscription routeSubscription_;
    Subscription timerSubscription_;
    Subscription waterSubscription_;
    Subscription eyeRestSubscription_;
};

} // namespace kibu
