/*
 * Moves one window between two modes: main pages with window buttons, and small cards that stay on
 * top without a taskbar entry. Tray clicks call the popover methods directly, while route changes,
 * lost focus and close requests mostly become queued tasks that look at the window again when
 * their turn comes. Flags for the break and for each card decide who holds the window, and
 * restore_ keeps the main page a card has displaced. init() has to run first, since it prepares
 * the window and makes the subscriptions.
 */
#include "services/window_service.h"

#include "core/clock.h"
#include "core/completion.h"
#include "core/log.h"
#include "core/route/app_router.h"
#include "core/route/route_names.h"
#include "data/repositories/settings_repository.h"
#include "platform/color_scheme_source.h"
#include "platform/method_channel.h"
#include "platform/tray_availability.h"
#include "platform/tray_icon.h"
#include "services/timer_engine.h"
#include "services/water_prompts.h"

#include <chrono>
#include <cmath>

namespace kibu {
namespace {

const QString kScreens = QStringLiteral("kibu/screens");
constexpr std::uint32_t kLightBackground = 0xFFF7E6;
constexpr std::uint32_t kDarkBackground = 0x1E2033;
// A blur this close before a tray click means the click itself took the focus away.
constexpr auto kBlurClickWindow = std::chrono::milliseconds(300);
// Below this a page could not be used at all, whatever the screen.
constexpr QSizeF kSmallestMainWindow{320, 200};

QString root() {
    return routePath(RouteName::timer);
}

// Settings, stats and about are windows of their own: found again through the taskbar and
// Alt+Tab. The timer and step-away pages are the tray's popover.
bool isWindowPath(const QString& path) {
    return isMainPath(path) && path != root() && path != routePath(RouteName::stepAway);
}

} // namespace

WindowService::WindowService(TimerEngine& timer, AppRouter& router, SettingsRepository& settings,
                             WaterPrompts& waterReminder, WindowPlatform platform)
    : timer_(timer)
    , router_(router)
    , settings_(settings)
    , water_(waterReminder)
    , platform_(platform) {}

WindowService::~WindowService() {
    // The window holds a plain pointer to this object from init() on, so it has to be taken back
    // before the object goes.
    platform_.window.removeListener(this);
}

// ---- the task queue -------------------------------------------------------------------------

void WindowService::enqueue(Task task) {
    // When the queue is at rest the task starts inside this call and runs to its first suspension
    // before enqueue() returns. When a drain is under way the running loop picks the task up
    // later.
    queue_.push_back(std::move(task));
    if (!draining_)
        drainQueue(); // runs on its own; nobody waits for a queued task
}

QCoro::Task<void> WindowService::drainQueue() {
    // Set before the first task runs, so a task that enqueues another extends this loop and does
    // not start a second one beside it.
    draining_ = true;
    while (!queue_.empty()) {
        // Taken out of the queue but kept in a local: the tasks are coroutine lambdas whose
        // captures live in this object, so it must last until the await is over. The loop then
        // goes on to the next task even if this one throws a std::exception.
        Task task = std::move(queue_.front());
        queue_.pop_front();
        try {
            co_await task();
        } catch (const std::exception& error) {
            // No stack trace in C++: the line ends with where it was caught instead.
            logText(QStringLiteral("WindowService task failed: ") +
                    QString::fromUtf8(error.what()) +
                    QStringLiteral("\n  in the window task queue"));
        }
    }
    draining_ = false;
    // Moved out first, because a woken waiter may call idle() again and add to the list while it
    // is being walked.
    auto waiters = std::move(idleWaiters_);
    idleWaiters_.clear();
    for (auto& wake : waiters)
        wake();
}

// Also waits for tasks added while the queue drains. A queued task must not await this: the drain
// cannot end before that task does, so both would wait forever.
QCoro::Task<void> WindowService::idle() {
    if (!draining_ && queue_.empty())
        co_return;
    auto [done, completer] = Completion::pending();
    idleWaiters_.push_back([c = std::move(completer)]() mutable { c.complete(); });
    co_await done;
}

// ---- native host ----------------------------------------------------------------------------

QCoro::Task<void> WindowService::callScreens(QString method) {
    // A host that fails or has no such method costs only a log line; the placement or resize that
    // asked for it carries on.
    try {
        co_await MethodChannel(platform_.host, kScreens).invokeMethod(method);
    } catch (const PlatformError& error) {
        logLine("WindowService",
                method + QStringLiteral(" failed: ") + QString::fromUtf8(error.what()));
    } catch (const NoHandlerError& error) {
        logLine("WindowService",
                method + QStringLiteral(" unavailable: ") + QString::fromUtf8(error.what()));
    }
}

QCoro::Task<double> WindowService::trayYCorrection() {
    try {
        const QVariant value = co_await MethodChannel(platform_.host, kScreens)
                                   .invokeMethod(QStringLiteral("trayYCorrection"));
        // No value counts as no correction, as do the two failures below, so the tray rectangle is
        // then used as reported.
        co_return value.isValid() ? value.toDouble() : 0.0;
    } catch (const PlatformError& error) {
        logLine("WindowService",
                QStringLiteral("trayYCorrection failed: ") + QString::fromUtf8(error.what()));
    } catch (const NoHandlerError& error) {
        logLine("WindowService",
                QStringLiteral("trayYCorrection unavailable: ") + QString::fromUtf8(error.what()));
    }
    co_return 0.0;
}

// An empty result is a normal answer: showPopover() centres the window when it gets no rectangle.
QCoro::Task<std::optional<QRectF>> WindowService::trayBounds() {
    try {
        std::optional<QRectF> rect = platform_.tray.bounds();
        if (!rect)
            co_return std::nullopt;
        const double dy = co_await trayYCorrection();
        co_return rect->translated(0, dy);
    } catch (const std::exception& error) {
        logLine("WindowService",
                QStringLiteral("tray bounds unavailable: ") + QString::fromUtf8(error.what()));
    }
    co_return std::nullopt;
}

// ---- placement and modes --------------------------------------------------------------------

QCoro::Task<void> WindowService::placeUnder(QRectF trayRect, QSizeF size) {
    const QPointF centre = trayRect.center();
    // Above or below by the middle of the screen that holds the tray, which need not be the
    // first one.
    const QRectF trayScreen = platform_.window.screenGeometryAt(centre);
    const double middle =
        trayScreen.isEmpty() ? platform_.window.firstScreenHeight() / 2 : trayScreen.center().y();
    // On a 1080-high screen, an icon from y 1040 to 1080 has its centre below 540, so a 600-high
    // card goes to 1040 - 600 - 4 = 436. An icon from 0 to 24 puts the card at 28.
    const double y =
        centre.y() > middle ? trayRect.top() - size.height() - 4 : trayRect.bottom() + 4;
    double x = centre.x() - size.width() / 2;
    // Centring a 360-wide card on an icon at x 100 would give -80; it is moved to 8. Only the left
    // side is bounded here.
    if (x < 8)
        x = 8;
    platform_.window.setPosition(QPointF(x, y));
    co_await callScreens(QStringLiteral("clampToScreen"));
}

// Card mode is set up completely here. For main mode, resizing and the taskbar entry depend on the
// page, so applyMainPage() sets them right afterwards.
void WindowService::setWindowMode(bool main) {
    mainMode_ = main;
    platform_.window.setWindowButtonsVisible(main);
    if (!main) {
        platform_.window.setResizable(false);
        platform_.window.setSkipTaskbar(true);
    }
    platform_.window.setAlwaysOnTop(!main);
}

QCoro::Task<void> WindowService::applyMainPage(QString path) {
    // onRouteChanged() compares against this to tell a new main page, which is centred, from the
    // one already up.
    lastMainPath_ = path;
    if (!mainMode_)
        setWindowMode(true);
    platform_.window.setSkipTaskbar(!isWindowPath(path));
    platform_.window.setResizable(isResizablePath(path));
    platform_.window.setSize(fitToScreen(sizeFor(path)));
    co_await callScreens(QStringLiteral("clampToScreen"));
}

QSizeF WindowService::fitToScreen(QSizeF size) const {
    // A small or scaled screen gets a smaller window whose page scrolls inside, never one that
    // runs past the screen's edges or under its panels.
    const QRectF area = platform_.window.screenWorkArea();
    if (area.isEmpty())
        return size;
    // The lower bound is applied last and wins. A size of 840x640 on an 800x600 area becomes
    // 800x600, while on a 300x180 area it becomes 320x200.
    return size.boundedTo(area.size()).expandedTo(kSmallestMainWindow);
}

QSizeF WindowService::sizeFor(const QString& path, const TimerState& timerState) {
    struct Row {
        const char* path;
        QSizeF size;
    };
    static const Row kSizes[] = {
        {"/welcome-back", {360, 420}}, {"/catch-up", {360, 420}}, {"/heads-up", {440, 150}},
        {"/water", {360, 190}},        {"/eye-rest", {400, 120}}, {"/step-away", {360, 480}},
        {"/onboarding", {720, 560}},   {"/settings", {800, 600}}, {"/stats", {840, 640}},
        {"/about", {720, 560}},
    };
    for (const Row& row : kSizes)
        if (path == QLatin1String(row.path))
            return row.size;
    // Paths outside the table, the timer page among them, share one width; only the height depends
    // on the timer's state.
    return std::holds_alternative<TimerSteppedAway>(timerState) ? QSizeF(360, 440)
                                                                : QSizeF(360, 600);
}

QSizeF WindowService::sizeFor(const QString& path) const {
    return sizeFor(path, timer_.state());
}

void WindowService::syncBackground() {
    const Appearance appearance = settings_.load().appearance;
    const bool dark = appearance == Appearance::dark ||
                      (appearance == Appearance::system && platform_.colorScheme &&
                       platform_.colorScheme->current() == ColorScheme::dark);
    platform_.window.setBackgroundColor(dark ? kDarkBackground : kLightBackground);
}

const QString& WindowService::currentPath() const {
    return router_.currentPath();
}

void WindowService::navigate(const QString& path) {
    router_.go(path);
}

void WindowService::rememberMain() {
    // The first card in a row stores the main page. A second card finds restore_ set and leaves
    // it, so the way back still leads to the page and not to the earlier card.
    if (restore_ || !mainMode_)
        return;
    // The bounds of a hidden or full-screen window are not ones to come back to.
    if (!platform_.window.isVisible() || platform_.window.isFullScreen())
        return;
    restore_ = Restore{currentPath(), platform_.window.bounds()};
}

QCoro::Task<void> WindowService::leaveCard() {
    // Emptied while being read, so that the next card can store a main page again.
    std::optional<Restore> r = std::exchange(restore_, std::nullopt);
    headsUpShowing_ = false;
    waterShowing_ = false;
    eyeRestShowing_ = false;
    if (!r) {
        navigate(root());
        co_await hide();
        co_return;
    }
    lastMainPath_ = r->path;
    // Has to be set before navigate(): the route change it causes would otherwise queue a resize
    // that replaces the remembered bounds with the page's standard size.
    restoredPath_ = r->path;
    navigate(r->path);
    co_await applyMainPage(r->path);
    // Comes after applyMainPage(), which sets the standard size. A settings page the user had
    // stretched to 1000x700 would otherwise come back at 800x600.
    platform_.window.setBounds(r->bounds);
    co_await callScreens(QStringLiteral("clampToScreen"));
    // Shown without activation, so a card going away does not pull the focus from the program the
    // user is in.
    platform_.window.show(/*activate=*/false);
    enqueue([this] { return showWaterIfWaiting(); });
}

// ---- called by other parts ------------------------------------------------------------------

QCoro::Task<void> WindowService::init() {
    WindowManager& window = platform_.window;
    window.addListener(this);
    window.prepare(WindowOptions{QSizeF(360, 600), kLightBackground, true, false});
    // Ready: a hidden card-mode window.
    window.setResizable(false);
    window.setAlwaysOnTop(true);
    window.hide();
    // A close request then arrives at onWindowClose(), which hides the window and leaves the
    // program running.
    window.setPreventClose(true);
    syncBackground();
    lastState_ = timer_.state();
    // The callbacks capture this, so the subscriptions are held as members and last no longer than
    // the object.
    routeSubscription_ =
        router_.changes().listen([this](const RouteLocation&) { onRouteChanged(); });
    timerSubscription_ = timer_.stream().listen([this](const TimerState& s) { onTimerState(s); });
    waterSubscription_ = water_.promptChanges().listen([this](bool open) { onWaterPrompt(open); });
    co_return;
}

QCoro::Task<void> WindowService::showPopover(std::optional<QRectF> trayRect, QString path) {
    if (onBreak_)
        co_return;
    // The page takes the window over from whichever card was up. The card flags must be down
    // before navigate(), since onRouteChanged() ignores route changes while one is set.
    hiddenByBlur_ = false;
    headsUpShowing_ = false;
    waterShowing_ = false;
    eyeRestShowing_ = false;
    // Until onboarding is done, whatever page was asked for is replaced by it.
    const bool onboarded = settings_.load().onboardingDone;
    if (!onboarded)
        path = routePath(RouteName::onboarding);
    navigate(path);
    const bool main = isMainPath(path);
    // A main page becomes the new place to be, so there is nothing left to return to. A card path
    // keeps what was remembered.
    if (main)
        restore_.reset();
    syncBackground();
    if (main) {
        co_await applyMainPage(path);
    } else {
        if (mainMode_)
            setWindowMode(false);
        platform_.window.setSize(sizeFor(path));
    }
    // Only a card with a known tray rectangle is placed beside the icon.
    if (main || !onboarded || !trayRect)
        platform_.window.center();
    else
        co_await placeUnder(*trayRect, sizeFor(path));
    if (main)
        co_await callScreens(QStringLiteral("clampToScreen"));
    platform_.window.show(/*activate=*/true);
    platform_.window.focus();
}

QCoro::Task<void> WindowService::togglePopover(std::optional<QRectF> trayRect) {
    if (onBreak_)
        co_return;
    if (waterShowing_) {
        // The water card gives way to the timer page and comes back when the window is free.
        waterPending_ = true;
        co_await showPopover(trayRect, root());
        co_return;
    }
    // A blur at 1000 ms and a click at 1200 ms are 200 ms apart and count as one action; a click
    // at 1300 ms no longer does.
    const bool recentBlur =
        lastBlurAt_ && platform_.clock.monotonic() - *lastBlurAt_ < Duration(kBlurClickWindow);
    // The flag is cleared by the first click whatever its timing, so a click seconds after the
    // popover lost the focus opens it again.
    if (!platform_.window.isVisible()) {
        // The popover that the click's own focus change just put away stays away.
        if (std::exchange(hiddenByBlur_, false) && recentBlur)
            co_return;
        QString path = root();
        // A question the timer is waiting on takes the place of the timer page.
        if (std::holds_alternative<TimerWelcomeBack>(timer_.state()))
            path = QStringLiteral("/welcome-back");
        else if (std::holds_alternative<TimerCatchUp>(timer_.state()))
            path = QStringLiteral("/catch-up");
        if (path != root())
            rememberMain();
        co_await showPopover(trayRect, path);
        co_return;
    }
    if (mainMode_) {
        // The click itself may have taken the focus, so a recent blur counts as still focused and
        // the window hides. A window lying behind others is brought forward instead.
        if (platform_.window.isFocused() || recentBlur) {
            co_await hide();
        } else {
            platform_.window.show(/*activate=*/true);
            platform_.window.focus();
        }
        co_return;
    }
    co_await leaveCard();
}

QCoro::Task<void> WindowService::hide() {
    // Hidden before the mode changes, so the buttons and the taskbar entry do not change in view.
    // The window is in card mode afterwards, and applyMainPage() switches it back when a main page
    // is next shown.
    platform_.window.hide();
    if (mainMode_)
        setWindowMode(false);
    enqueue([this] { return showWaterIfWaiting(); });
    co_return;
}

// ---- route and window events ----------------------------------------------------------------

void WindowService::onRouteChanged() {
    const bool now = currentPath() == routePath(RouteName::onboarding);
    // True only for the one change that leaves onboarding. onOnboarding_ is updated during a break
    // too, so a later route change is not mistaken for the leaving.
    const bool left = onOnboarding_ && !now;
    onOnboarding_ = now;
    if (left && !onBreak_) {
        // The walk ends in the tray; without a tray to come back from, the timer page stays up.
        const bool tray = !platform_.trayAvailability || platform_.trayAvailability->isAvailable();
        if (tray) {
            enqueue([this] { return hide(); });
            return;
        }
        logLine("WindowService", QStringLiteral("no system tray: keeping the window"));
        enqueue([this] { return resizeForState(/*recenter=*/true); });
        return;
    }
    if (onBreak_ || headsUpShowing_ || waterShowing_ || eyeRestShowing_)
        return;
    // Worked out now and captured by value, because lastMainPath_ may already have been
    // overwritten when the queued task runs.
    const bool recenter = isMainPath(currentPath()) && currentPath() != lastMainPath_;
    // A main page just given back at its remembered bounds keeps them.
    const bool restored = restoredPath_ && *restoredPath_ == currentPath();
    // Good for one route change only; a later visit to the same page is sized as usual.
    restoredPath_.reset();
    if (!restored)
        enqueue([this, recenter] { return resizeForState(recenter); });
    if (waterPending_ && currentPath() == root())
        enqueue([this] { return showWaterIfWaiting(); });
}

QCoro::Task<void> WindowService::resizeForState(bool recenter) {
    // Checked again although onRouteChanged() did so, since a card may have taken the window while
    // this task was queued.
    if (headsUpShowing_ || waterShowing_ || eyeRestShowing_ || leavingFullScreen_)
        co_return;
    // A hidden window needs no work here: showPopover() sets the size when it is next shown.
    if (!platform_.window.isVisible() || platform_.window.isFullScreen())
        co_return;
    const QString path = currentPath();
    if (isMainPath(path)) {
        syncBackground();
        co_await applyMainPage(path);
        if (recenter) {
            platform_.window.center();
            co_await callScreens(QStringLiteral("clampToScreen"));
        }
        co_return;
    }
    if (mainMode_)
        setWindowMode(false);
    platform_.window.setSize(sizeFor(path));
}

void WindowService::onWindowBlur() {
    // Noted before the early returns, because togglePopover() needs the time whichever page or
    // card lost the focus.
    lastBlurAt_ = platform_.clock.monotonic();
    // The eye-rest card stays for its few seconds when the user clicks back into their work.
    if (onBreak_ || waterShowing_ || eyeRestShowing_)
        return;
    if (mainMode_) {
        // The popover goes when another window takes the focus; the windows of their own stay.
        if (!isWindowPath(currentPath()))
            enqueue([this]() -> QCoro::Task<void> {
                // Things may have changed while the task was queued: with the focus back, a window
                // page open or the window hidden, there is nothing to put away.
                if (!mainMode_ || isWindowPath(currentPath()) || !platform_.window.isVisible() ||
                    platform_.window.isFocused())
                    co_return;
                // Tells the next tray click that the user did not hide the popover;
                // togglePopover() combines it with the blur time.
                hiddenByBlur_ = true;
                co_await hide();
            });
        return;
    }
    const QString& path = currentPath();
    // These pages wait for the user, so clicking elsewhere does not dismiss them. Other cards are
    // left, which brings back the remembered main page if there is one.
    if (path == QLatin1String("/onboarding") || path == QLatin1String("/welcome-back") ||
        path == QLatin1String("/catch-up"))
        return;
    enqueue([this] { return leaveCard(); });
}

void WindowService::onWindowClose() {
    // Escape reaches here too; the break is not closed that way.
    if (onBreak_)
        return;
    if (eyeRestShowing_ && eyeRests_) {
        // Escape on the card ends the rest; the closing phase takes the card away.
        eyeRests_->skip();
        return;
    }
    enqueue([this]() -> QCoro::Task<void> {
        // Closing means the window goes away altogether, so the main page behind a card is
        // forgotten, where leaveCard() would bring it back.
        restore_.reset();
        navigate(root());
        co_await hide();
    });
}

} // namespace kibu
