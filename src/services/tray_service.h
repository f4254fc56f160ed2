#pragma once

#include "core/assets/tray_assets.h"
#include "core/stream.h"
#include "core/timer/timer_state.h"
#include "platform/tray_icon.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <qcoro/qcorotask.h>

namespace kibu {

class MeetingService;
class SettingsRepository;
class TimerEngine;
class TimerHandle;
class TimerSource;
class WindowService;

// The icon in the system tray: an animation that shows what the timer does, a tooltip with the
// countdown, the context menu that drives the timer, and the click that opens the window. Quit
// lives here and only here.
class TrayService final : public TrayListener {
public:
    // Ends the process; the real one calls QCoreApplication::exit.
    using Exit = std::function<void(int code)>;

    TrayService(TimerEngine& timer, WindowService& windowService, MeetingService& meeting,
                SettingsRepository& settings, TrayIcon& tray, TimerSource& timers, Exit exit);
    ~TrayService() override;
    TrayService(const TrayService&) = delete;
    TrayService& operator=(const TrayService&) = delete;

    QCoro::Task<void> init();
    QCoro::Task<void> dispose();
    QCoro::Task<void> quit();

    void onTrayIconMouseDown() override;
    void onTrayIconRightMouseDown() override;
    void onTrayMenuItemClick(const QString& key) override;

    // The short title in English, as the status reply gives it; the tray shows trayTitleFor's,
    // the same words translated.
    static QString titleFor(const TimerState& state, bool doNotDisturb, bool showTimer);
    static QString trayTitleFor(const TimerState& state, bool doNotDisturb, bool showTimer);
    static QString menuKeyFor(const TimerState& state, bool doNotDisturb);
    static TrayMenu buildMenu(const TimerState& state, bool doNotDisturb);
    static TrayAnimation animationFor(const TimerState& state);

    std::optional<TrayAnimation> currentAnimation() const { return currentAnimation_; }

private:
    QCoro::Task<void> refresh();
    void updateIcon(const TimerState& state);
    void setIcon(const QString& path);
    QCoro::Task<void> openPage(QString path);
    QCoro::Task<void> toggleFromClick();

    TimerEngine& timer_;
    WindowService& windowService_;
    MeetingService& meeting_;
    SettingsRepository& settings_;
    TrayIcon& tray_;
    TimerSource& timers_;
    Exit exit_;

    Subscription timerSubscription_;
    Subscription meetingSubscription_;
    Subscription settingsSubscription_;
    std::optional<QString> lastTitle_;
    std::optional<QString> lastMenuKey_;
    std::unique_ptr<TimerHandle> iconTimer_;
    std::optional<TrayAnimation> currentAnimation_;
    int frameCounter_ = 0;
    bool showTimer_ = true;
    std::vector<QString> framePaths_;
    bool listening_ = false;
};

} // namespace kibu
