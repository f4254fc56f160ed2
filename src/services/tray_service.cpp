/*
 * Mirrors the timer and the meeting status in the tray's icon, tooltip and menu, and turns clicks
 * into calls on the timer, the meeting service or the popover. init() shows the first state and
 * then follows three streams; each event runs refresh(), which works out everything from the
 * current state but touches the tray only where the result differs from the last one. Click
 * handlers do not redraw anything themselves: a change comes back through the streams. dispose()
 * ends all of this, and quit() runs it before exiting.
 */
#include "services/tray_service.h"

#include "core/log.h"
#include "core/timer_source.h"
#include "core/utils/time_format.h"
#include "data/repositories/settings_repository.h"
#include "services/meeting_service.h"
#include "services/timer_engine.h"
#include "services/window_service.h"

#include <QCoreApplication>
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

// The tray title's words, marked for translation: the tray shows them translated, the status
// reply keeps them in English.
//: Tray title while the break waits for the end of a call or of typing
const char* const kOnHold = QT_TRANSLATE_NOOP("Tray", "On hold");
//: Tray title; %1 is the snooze time left, as minutes:seconds (4:05)
const char* const kSnoozed = QT_TRANSLATE_NOOP("Tray", "Snoozed %1");
//: Tray title when the user is back from an absence
const char* const kHi = QT_TRANSLATE_NOOP("Tray", "Hi!");
//: Tray title: the timer is paused
const char* const kPaused = QT_TRANSLATE_NOOP("Tray", "Paused");
//: Tray title while the user stepped away; %1 is the time left, as minutes:seconds (4:05)
const char* const kAway = QT_TRANSLATE_NOOP("Tray", "Away %1");
//: Tray title: the break is over
const char* const kDone = QT_TRANSLATE_NOOP("Tray", "Done!");
//: Tray title during a break (a noun)
const char* const kBreak = QT_TRANSLATE_NOOP("Tray", "Break");
//: Tray title: a missed break is offered again
const char* const kStretch = QT_TRANSLATE_NOOP("Tray", "Stretch?");
//: Tray title while Do Not Disturb is on: short for "Do Not Disturb"
const char* const kDnd = QT_TRANSLATE_NOOP("Tray", "DND");
//: Tray title while Do Not Disturb is on; %1 is the title otherwise shown (4:05)
const char* const kWithDnd = QT_TRANSLATE_NOOP("Tray", "%1 · DND");

// `words` turns an English source text into the text to show, so both callers share one choice of
// title. It runs before .arg(), because a translation is looked up with its %1 still in place.
template <class Words>
QString titleWith(const TimerState& state, bool doNotDisturb, bool showTimer, Words words) {
    // With the timer display off the title stays empty even while Do Not Disturb is on.
    if (!showTimer)
        return {};
    // TimerIdle falls through to the last branch and has no title.
    QString title = std::visit(
        [&words](const auto& s) -> QString {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, TimerWarning>)
                return s.isBreakHeld() ? words(kOnHold) : formatShortClock(s.remaining);
            else if constexpr (std::is_same_v<S, TimerWorking>)
                return formatShortClock(s.remaining);
            else if constexpr (std::is_same_v<S, TimerSnoozed>)
                return words(kSnoozed).arg(formatShortClock(s.remaining));
            else if constexpr (std::is_same_v<S, TimerWelcomeBack>)
                return words(kHi);
            else if constexpr (std::is_same_v<S, TimerPaused> || std::is_same_v<S, TimerIdlePaused>)
                return words(kPaused);
            else if constexpr (std::is_same_v<S, TimerSteppedAway>)
                return words(kAway).arg(formatShortClock(s.remaining));
            else if constexpr (std::is_same_v<S, TimerBreakComplete>)
                return words(kDone);
            else if constexpr (std::is_same_v<S, TimerOnBreak>)
                return words(kBreak);
            else if constexpr (std::is_same_v<S, TimerCatchUp>)
                return words(kStretch);
            else
                return {};
        },
        state);
    // At 4:05 of work this gives "4:05 · DND"; an idle timer has no title, so "DND" stands alone.
    if (doNotDisturb)
        return title.isEmpty() ? words(kDnd) : words(kWithDnd).arg(title);
    return title;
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
    // Covers destruction without dispose(), after which the tray would keep a pointer to a dead
    // object. The flag prevents a second removal.
    if (listening_)
        tray_.removeListener(this);
}

QCoro::Task<void> TrayService::init() {
    setIcon(trayFrame(TrayAnimation::base, 0));
    tray_.addListener(this);
    listening_ = true;
    // Read before the first refresh, which already uses it for the title.
    showTimer_ = settings_.load().showTimerInMenuBar;
    co_await refresh();
    // Subscribed after the first refresh, so the tray already shows a full state when events start
    // to arrive.
    timerSubscription_ = timer_.stream().listen([this](const TimerState&) { refresh(); });
    meetingSubscription_ = meeting_.stream().listen([this](const MeetingStatus&) { refresh(); });
    // Kept from the settings' changes: the timer's refresh comes every second.
    settingsSubscription_ = settings_.changes().listen([this](const Settings& settings) {
        showTimer_ = settings.showTimerInMenuBar;
        refresh();
    });
}

// A QCoro task starts at once and this one never suspends, so listeners may drop the returned
// task: the update is done when the call returns.
QCoro::Task<void> TrayService::refresh() {
    const bool dnd = meeting_.status().doNotDisturb;
    const TimerState state = timer_.state();
    updateIcon(state);
    const QString title = trayTitleFor(state, dnd, showTimer_);
    // During a countdown the title changes every second, and the tooltip with it.
    if (title != lastTitle_) {
        lastTitle_ = title;
        //: The tray icon's tooltip; %1 is the tray title ("4:05", "Paused")
        tray_.setToolTip(title.isEmpty()
                             ? QStringLiteral("Kibu")
                             : QCoreApplication::translate("Tray", "Kibu · %1").arg(title));
    }
    const QString key = menuKeyFor(state, dnd);
    // The menu is replaced only when its key changes, not on each tick of a countdown.
    if (key != lastMenuKey_) {
        lastMenuKey_ = key;
        tray_.setContextMenu(buildMenu(state, dnd));
    }
    co_return;
}

QString TrayService::titleFor(const TimerState& state, bool doNotDisturb, bool showTimer) {
    return titleWith(state, doNotDisturb, showTimer,
                     [](const char* english) { return QString::fromUtf8(english); });
}

QString TrayService::trayTitleFor(const TimerState& state, bool doNotDisturb, bool showTimer) {
    return titleWith(state, doNotDisturb, showTimer, [](const char* source) {
        // The context must be the "Tray" that QT_TRANSLATE_NOOP marked the texts with, or the
        // lookup finds nothing and returns the English text.
        return QCoreApplication::translate("Tray", source);
    });
}

// Must cover everything buildMenu() depends on: the kind of state, whether a break is held, and Do
// Not Disturb. An input added there but not here would leave an outdated menu in the tray.
QString TrayService::menuKeyFor(const TimerState& state, bool doNotDisturb) {
    return timerStateKind(state) + QLatin1Char('-') + logBool(isHeldState(state)) +
           QLatin1Char('-') + logBool(doNotDisturb);
}

TrayMenu TrayService::buildMenu(const TimerState& state, bool doNotDisturb) {
    // TimerWelcomeBack counts as not running, since work begins again only with start().
    // onTrayMenuItemClick() draws the same line, so the label and the action agree.
    const bool running = !is<TimerIdle>(state) && !is<TimerWelcomeBack>(state);
    const bool onBreak = is<TimerOnBreak>(state);
    // The same four states takeBreakNow() accepts; in any other the entry would do nothing.
    const bool canBreakNow = is<TimerSnoozed>(state) || is<TimerPaused>(state) ||
                             is<TimerWarning>(state) || is<TimerWorking>(state);
    // A held break is left out because pause() ignores it.
    const bool canPause = is<TimerWorking>(state) || is<TimerPaused>(state) ||
                          (is<TimerWarning>(state) && !isHeldState(state));
    // Stricter than the engine, whose stepAway() also accepts a break and drops it.
    const bool canStepAway = running && !onBreak;

    TrayMenuItem stepAway;
    stepAway.type = TrayMenuItem::Type::submenu;
    //: Submenu: leave the desk for a while, the timer waits
    stepAway.label = QCoreApplication::translate("Tray", "Step away");
    stepAway.submenu = {
        //: Step away for this long
        item("away_10", QCoreApplication::translate("Tray", "10 minutes"), canStepAway),
        item("away_30", QCoreApplication::translate("Tray", "30 minutes"), canStepAway),
        item("away_60", QCoreApplication::translate("Tray", "1 hour"), canStepAway),
        //: Step away for a time the user types in
        item("away_custom", QCoreApplication::translate("Tray", "Custom…"), canStepAway),
    };
    TrayMenuItem dnd = item("dnd", QCoreApplication::translate("Tray", "Do Not Disturb"), true);
    dnd.type = TrayMenuItem::Type::checkbox;
    dnd.checked = doNotDisturb;

    QString toggle;
    if (running)
        //: Stops the focus timer
        toggle = QCoreApplication::translate("Tray", "Stop");
    else
        //: Starts the focus timer
        toggle = QCoreApplication::translate("Tray", "Start");
    QString pause;
    if (is<TimerPaused>(state))
        //: Resumes the paused focus timer
        pause = QCoreApplication::translate("Tray", "Resume");
    else
        //: Pauses the focus timer
        pause = QCoreApplication::translate("Tray", "Pause");

    // Each key must match a branch in onTrayMenuItemClick(), which ignores keys it does not know.
    // During a break the entries that act on the timer are disabled, and so is Quit.
    return {
        item("toggle", toggle, !onBreak),
        item("pause", pause, canPause),
        item("break_now", QCoreApplication::translate("Tray", "Take a break now"), canBreakNow),
        separator(),
        stepAway,
        separator(),
        dnd,
        separator(),
        item("about", QCoreApplication::translate("Tray", "About Kibu"), true),
        item("settings", QCoreApplication::translate("Tray", "Settings"), true),
        //: Opens the statistics screen
        item("stats", QCoreApplication::translate("Tray", "Stats"), true),
        separator(),
        item("quit", QCoreApplication::translate("Tray", "Quit"), !onBreak),
    };
}

TrayAnimation TrayService::animationFor(const TimerState& state) {
    if (is<TimerIdlePaused>(state) || is<TimerSteppedAway>(state))
        return TrayAnimation::sleeping;
    // Includes a held break, which is a TimerWarning with no time left.
    if (is<TimerWarning>(state))
        return TrayAnimation::stretch;
    if (is<TimerWorking>(state))
        return TrayAnimation::typing;
    return TrayAnimation::base;
}

void TrayService::updateIcon(const TimerState& state) {
    const TrayAnimation anim = animationFor(state);
    // Runs on every refresh, so about once a second. Without this return the timer would be
    // rebuilt each time and the animation would start over at frame 0.
    if (currentAnimation_ == anim)
        return;
    currentAnimation_ = anim;
    // The old timer goes first, because its callback indexes framePaths_, which is refilled below.
    // An animation of one frame then stays without a timer.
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
        // Frame 0 is already showing, so four frames follow as 1, 2, 3, 0. The divisor cannot be
        // zero: only animations of two or more frames get here.
        frameCounter_ = (frameCounter_ + 1) % int(framePaths_.size());
        setIcon(framePaths_[std::size_t(frameCounter_)]);
    });
}

void TrayService::setIcon(const QString& path) {
    tray_.setIcon(path);
}

// The path is taken by value because the coroutine may still need it after the caller's temporary
// is gone.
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
    // Read at the click, not when the menu was built, so the action fits the timer's present state
    // even if the menu was opened earlier.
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
        // The checkbox is not changed here; refresh() rebuilds the menu once the new status
        // arrives.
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
        // No length is known yet, so this only opens the page and leaves the timer running.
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
    // The icon timer and the subscriptions stop before destroy(), since their callbacks would
    // still use the tray.
    iconTimer_.reset();
    timerSubscription_.cancel();
    meetingSubscription_.cancel();
    settingsSubscription_.cancel();
    if (listening_) {
        tray_.removeListener(this);
        // Keeps the destructor from calling into the tray after it was destroyed.
        listening_ = false;
    }
    tray_.destroy();
    co_return;
}

QCoro::Task<void> TrayService::quit() {
    // The tray icon is taken down before the exit callback runs.
    co_await dispose();
    exit_(0);
}

} // namespace kibu
