#include "services/tray_service.h"

#include "core/log.h"
#include "core/timer_source.h"
#include "core/utils/time_format.h"
#include "data/repositories/settings_repository.h"
#include "services/meeting_service.h"
#include "services/timer_engine.h"
#include "services/window_service.h"

#include <chrono>

namespace kibu {
namespace {

template <class T> bool is(const TimerState& state) {
    return std::holds_alternative<T>(state);
}

TrayMenuItem item(const char* key, const QString& label, bool enabled) {
    TrayMenuItem entry;
    entry.key = QString::fromLatin1(key);
    entry.label = label;
    entry.disabled = !enabled;
    return entry;
}

TrayMenuItem separator() {
    TrayMenuItem entry;
    entry.type = TrayMenuItem::Type::separator;
    return entry;
}

} // namespace

TrayService::TrayService(TimerEngine& timer, WindowService& windowService, MeetingService& meeting,
                         SettingsRepository& settings, TrayIcon& tray, TimerSource& timers,
                         Exit exit)
    : timer_(timer)
    , windowService_(windowService)
    , meeting_(meeting)
    , settings_(settings)
    , tray_(tray)
    , timers_(timers)
    , exit_(std::move(exit)) {}

TrayService::~TrayService() {
    if (listening_)
        tray_.removeListener(this);
}

QCoro::Task<void> TrayService::init() {
    setIcon(trayFrame(TrayAnimation::base, 0));
    tray_.addListener(this);
    listening_ = true;
    showTimer_ = settings_.load().showTimerInMenuBar;
    co_await refresh();
    timerSubscription_ = timer_.stream().listen([this](const TimerState&) { refresh(); });
    meetingSubscription_ = meeting_.stream().listen([this](const MeetingStatus&) { refresh(); });
    // Kept from the settings' changes: the timer's refresh comes every second.
    settingsSubscription_ = settings_.changes().listen([this](const Settings& settings) {
        showTimer_ = settings.showTimerInMenuBar;
        refresh();
    });
}

QCoro::Task<void> TrayService::refresh() {
    const bool dnd = meeting_.status().doNotDisturb;
    const TimerState state = timer_.state();
    updateIcon(state);
    const QString title = titleFor(state, dnd, showTimer_);
    if (title != lastTitle_) {
        lastTitle_ = title;
        tray_.setToolTip(title.isEmpty() ? QStringLiteral("Kibu")
                                         : QStringLiteral("Kibu · ") + title);
    }
    const QString key = menuKeyFor(state, dnd);
    if (key != lastMenuKey_) {
        lastMenuKey_ = key;
        tray_.setContextMenu(buildMenu(state, dnd));
    }
    co_return;
}

QString TrayService::titleFor(const TimerState& state, bool doNotDisturb, bool showTimer) {
    if (!showTimer)
        return {};
    QString title = std::visit(
        [](const auto& s) -> QString {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, TimerWarning>)
                return s.isBreakHeld() ? QStringLiteral("On hold") : formatShortClock(s.remaining);
            else if constexpr (std::is_same_v<S, TimerWorking>)
                return formatShortClock(s.remaining);
            else if constexpr (std::is_same_v<S, TimerSnoozed>)
                return QStringLiteral("Snoozed ") + formatShortClock(s.remaining);
            else if constexpr (std::is_same_v<S, TimerWelcomeBack>)
                return QStringLiteral("Hi!");
            else if constexpr (std::is_same_v<S, TimerPaused> || std::is_same_v<S, TimerIdlePaused>)
                return QStringLiteral("Paused");
            else if constexpr (std::is_same_v<S, TimerSteppedAway>)
                return QStringLiteral("Away ") + formatShortClock(s.remaining);
            else if constexpr (std::is_same_v<S, TimerBreakComplete>)
                return QStringLiteral("Done!");
            else if constexpr (std::is_same_v<S, TimerOnBreak>)
                return QStringLiteral("Break");
            else if constexpr (std::is_same_v<S, TimerCatchUp>)
                return QStringLiteral("Stretch?");
            else
                return {};
        },
        state);
    if (doNotDisturb)
        return title.isEmpty() ? QStringLiteral("DND") : title + QStringLiteral(" · DND");
    return title;
}

QString TrayService::menuKeyFor(const TimerState& state, bool doNotDisturb) {
    return timerStateKind(state) + QLatin1Char('-') + logBool(isHeldState(state)) +
           QLatin1Char('-') + logBool(doNotDisturb);
}

TrayMenu TrayService::buildMenu(const TimerState& state, bool doNotDisturb) {
    const bool running = !is<TimerIdle>(state) && !is<TimerWelcomeBack>(state);
    const bool onBreak = is<TimerOnBreak>(state);
    const bool canBreakNow = is<TimerSnoozed>(state) || is<TimerPaused>(state) ||
                             is<TimerWarning>(state) || is<TimerWorking>(state);
    const bool canPause = is<TimerWorking>(state) || is<TimerPaused>(state) ||
                          (is<TimerWarning>(state) && !isHeldState(state));
    const bool canStepAway = running && !onBreak;

    TrayMenuItem stepAway;
    stepAway.type = TrayMenuItem::Type::submenu;
    stepAway.label = QStringLiteral("Step away");
    stepAway.submenu = {
        item("away_10", QStringLiteral("10 minutes"), canStepAway),
        item("away_30", QStringLiteral("30 minutes"), canStepAway),
        item("away_60", QStringLiteral("1 hour"), canStepAway),
        item("away_custom", QStringLiteral("Custom…"), canStepAway),
    };
    TrayMenuItem dnd = item("dnd", QStringLiteral("Do Not Disturb"), true);
    dnd.type = TrayMenuItem::Type::checkbox;
    dnd.checked = doNotDisturb;

    return {
        item("toggle", running ? QStringLiteral("Stop") : QStringLiteral("Start"), !onBreak),
        item("pause", is<TimerPaused>(state) ? QStringLiteral("Resume") : QStringLiteral("Pause"),
             canPause),
        item("break_now", QStringLiteral("Take a break now"), canBreakNow),
        separator(),
        stepAway,
        separator(),
        dnd,
        separator(),
        item("about", QStringLiteral("About Kibu"), true),
        item("settings", QStringLiteral("Settings"), true),
        item("stats", QStringLiteral("Stats"), true),
        separator(),
        item("quit", QStringLiteral("Quit"), !onBreak),
    };
}

TrayAnimation TrayService::animationFor(const TimerState& state) {
    if (is<TimerIdlePaused>(state) || is<TimerSteppedAway>(state))
        return TrayAnimation::sleeping;
    if (is<TimerWarning>(state))
        return TrayAnimation::stretch;
    if (is<TimerWorking>(state))
        return TrayAnimation::typing;
    return TrayAnimation::base;
}

void TrayService::updateIcon(const TimerState& state) {
    const TrayAnimation anim = animationFor(state);
    if (currentAnimation_ == anim)
        return;
    currentAnimation_ = anim;
    iconTimer_.reset();
    setIcon(trayFrame(anim, 0));
    const int frames = trayInfo(anim).frames;
    if (frames <= 1)
        return;
    // Named once here, not four times a second.
    framePaths_.clear();
    for (int n = 0; n < frames; ++n)
        framePaths_.push_back(trayFrame(anim, n));
    frameCounter_ = 0;
    iconTimer_ = timers_.periodic(trayFramePeriod(anim), [this] {
        frameCounter_ = (frameCounter_ + 1) % int(framePaths_.size());
        setIcon(framePaths_[std::size_t(frameCounter_)]);
    });
}

void TrayService::setIcon(const QString& path) {
    tray_.setIcon(path);
}

QCoro::Task<void> TrayService::openPage(QString path) {
    const std::optional<QRectF> rect = co_await windowService_.trayBounds();
    co_await windowService_.showPopover(rect, path);
}

QCoro::Task<void> TrayService::toggleFromClick() {
    const std::optional<QRectF> rect = co_await windowService_.trayBounds();
    co_await windowService_.togglePopover(rect);
}

void TrayService::onTrayIconMouseDown() {
    toggleFromClick();
}

void TrayService::onTrayIconRightMouseDown() {
    tray_.popUpContextMenu();
}

void TrayService::onTrayMenuItemClick(const QString& key) {
    const TimerState state = timer_.state();
    if (key == QLatin1String("toggle")) {
        if (is<TimerIdle>(state) || is<TimerWelcomeBack>(state))
            timer_.start();
        else
            timer_.stop();
    } else if (key == QLatin1String("pause")) {
        if (is<TimerPaused>(state))
            timer_.resume();
        else
            timer_.pause();
    } else if (key == QLatin1String("dnd")) {
        meeting_.setDoNotDisturb(!meeting_.status().doNotDisturb);
    } else if (key == QLatin1String("break_now")) {
        timer_.takeBreakNow();
    } else if (key == QLatin1String("away_10")) {
        timer_.stepAway(seconds(600));
    } else if (key == QLatin1String("away_30")) {
        timer_.stepAway(seconds(1800));
    } else if (key == QLatin1String("away_60")) {
        timer_.stepAway(seconds(3600));
    } else if (key == QLatin1String("away_custom")) {
        openPage(QStringLiteral("/step-away"));
    } else if (key == QLatin1String("about")) {
        openPage(QStringLiteral("/about"));
    } else if (key == QLatin1String("settings")) {
        openPage(QStringLiteral("/settings"));
    } else if (key == QLatin1String("stats")) {
        openPage(QStringLiteral("/stats"));
    } else if (key == QLatin1String("quit")) {
        quit();
    }
}

QCoro::Task<void> TrayService::dispose() {
    iconTimer_.reset();
    timerSubscription_.cancel();
    meetingSubscription_.cancel();
    settingsSubscription_.cancel();
    if (listening_) {
        tray_.removeListener(this);
        listening_ = false;
    }
    tray_.destroy();
    co_return;
}

QCoro::Task<void> TrayService::quit() {
    co_await dispose();
    exit_(0);
}

} // namespace kibu
