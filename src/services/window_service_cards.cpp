// The window's own reactions: cards that follow the timer and the water reminder, and the
// full-screen break cover.
#include "core/route/app_router.h"
#include "core/route/route_names.h"
#include "core/utils/water_format.h"
#include "data/repositories/settings_repository.h"
#include "platform/card_notices.h"
#include "services/timer_engine.h"
#include "services/water_prompts.h"
#include "services/window_service.h"

#include <QCoreApplication>
#include <cmath>
#include <utility>

namespace kibu {
namespace {

// A finished break still counts as a break, so going from TimerOnBreak to TimerBreakComplete
// leaves onBreak_ unchanged and the cover stays up.
bool isBreakState(const TimerState& state) {
    return std::holds_alternative<TimerOnBreak>(state) ||
           std::holds_alternative<TimerBreakComplete>(state);
}

template <class T> bool is(const TimerState& state) {
    return std::holds_alternative<T>(state);
}

} // namespace

// A warning with nothing left gives false, so onTimerState() takes the heads-up down at zero, even
// if the state is still TimerWarning.
bool WindowService::isFinalMinute(const TimerState& state) {
    const auto* warning = std::get_if<TimerWarning>(&state);
    return warning && warning->remaining > Duration::zero();
}

// Works on changes: it compares the new state with the previous one and queues window tasks. The
// tasks run later, so several of them check the flags or lastState_ again before they touch the
// window.
void WindowService::onTimerState(const TimerState& state) {
    const TimerState prev = lastState_;
    lastState_ = state;
    const bool breakNow = isBreakState(state);
    // Crossing into or out of a break ends the card bookkeeping at once, ahead of the queued task.
    // A showWater() or showEyeRest() still waiting then finds onBreak_ set and returns without
    // covering the break page.
    if (breakNow != onBreak_) {
        onBreak_ = breakNow;
        withdrawHeadsUpNotice();
        // A true waterNotice_ stands for a notice put up through platform_.notices, which is why
        // the pointer isn't tested here.
        if (std::exchange(waterNotice_, false))
            platform_.notices->withdraw();
        headsUpShowing_ = false;
        waterShowing_ = false;
        waterPending_ = false;
        eyeRestShowing_ = false;
        if (breakNow)
            enqueue([this] { return enterBreak(); });
        else
            enqueue([this] { return exitBreak(); });
        return;
    }
    if (onBreak_)
        return;
    // Kept apart from the chain below, because one change can need both: going from
    // TimerSteppedAway to TimerWelcomeBack queues the resize first and then the card.
    if (is<TimerSteppedAway>(state) != is<TimerSteppedAway>(prev))
        enqueue([this] { return resizeForState(false); });

    // At most one branch runs for a state. The welcome-back and catch-up tests look at both the
    // new and the previous state, so an update within the same state doesn't open the card twice.
    if (is<TimerWelcomeBack>(state) && !is<TimerWelcomeBack>(prev))
        enqueue([this] { return showWelcomeBack(); });
    else if (is<TimerWelcomeBack>(prev) && !is<TimerWelcomeBack>(state))
        enqueue([this] { return leaveCard(); });
    else if (is<TimerCatchUp>(state) && !is<TimerCatchUp>(prev))
        enqueue([this] { return showCatchUp(); });
    else if (is<TimerCatchUp>(prev) && !is<TimerCatchUp>(state))
        enqueue([this] { return leaveCard(); });
    // A period of one minute starts inside its final minute: it gets its card at the start.
    else if (isFinalMinute(state) && (is<TimerWorking>(prev) || is<TimerIdle>(prev)))
        enqueue([this] { return showHeadsUp(); });
    else if (headsUpShowing_ && !isFinalMinute(state))
        enqueue([this] { return dismissHeadsUp(); });
    else if (headsUpNotice_ && !isFinalMinute(state))
        withdrawHeadsUpNotice();
}

// Picks between no heads-up, a desktop notice and the card. The setting is read when the task
// runs, so a change applies to the next heads-up.
QCoro::Task<void> WindowService::showHeadsUp() {
    if (!settings_.load().headsUpEnabled)
        co_return;
    if (platform_.notices && platform_.notices->standInForCards()) {
        showHeadsUpNotice();
        co_return;
    }
    // The earlier card already did the remembering and the mode change where they were needed, so
    // neither is repeated here.
    if (waterShowing_ || eyeRestShowing_) {
        // The heads-up card takes the water or eye-rest card's place.
        waterShowing_ = false;
        eyeRestShowing_ = false;
    } else if (platform_.window.isVisible()) {
        if (!mainMode_)
            co_return; // a card or onboarding is up: no heads-up this time
        rememberMain();
        setWindowMode(false);
    }
    navigate(QStringLiteral("/heads-up"));
    platform_.window.setSize(QSizeF(440, 150));
    platform_.window.alignTopRight();
    platform_.window.show(/*activate=*/false);
    headsUpShowing_ = true;
}

// Where a card would be placed by the desktop and take the focus, the desktop's own notice says
// it instead, with the card's two buttons; the window stays as it is.
void WindowService::showHeadsUpNotice() {
    // The timer may have left the warning by the time this task runs. The pointer is then null and
    // 60 seconds stand in, which reads "1:00".
    const auto* warning = std::get_if<TimerWarning>(&lastState_);
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(
                          warning ? warning->remaining : Duration(std::chrono::seconds(60)))
                          .count();
    // The seconds are padded to two digits with a zero: 65 s gives "1:05", and 59.9 s is first cut
    // to 59 and gives "0:59".
    const QString clock = QStringLiteral("%1:%2").arg(left / 60).arg(left % 60, 2, 10, QChar(u'0'));
    CardNotice notice{
        QCoreApplication::translate("HeadsUp", "Break in %1").arg(clock),
        QCoreApplication::translate("HeadsUp", "Finish your thought, then we'll stretch together."),
        {{QStringLiteral("got_it"), QCoreApplication::translate("HeadsUp", "Got it")},
         {QStringLiteral("start_now"), QCoreApplication::translate("HeadsUp", "Start now")}}};
    // Set before show(), so that an answer arriving during the call isn't overwritten by a late
    // true.
    headsUpNotice_ = true;
    // Any key means the notice is over, and "got_it" does no more than that. The flag is cleared
    // before takeBreakNow(), since the state change that follows would otherwise withdraw a notice
    // that was already answered.
    platform_.notices->show(notice, [this](const QString& key) {
        headsUpNotice_ = false;
        if (key == QLatin1String("start_now"))
            timer_.takeBreakNow();
    });
}

void WindowService::withdrawHeadsUpNotice() {
    if (!headsUpNotice_)
        return;
    headsUpNotice_ = false;
    platform_.notices->withdraw();
}

// The flag is read again when the task runs: a break that began in the meantime has cleared it,
// and the window then belongs to the cover.
QCoro::Task<void> WindowService::dismissHeadsUp() {
    if (headsUpShowing_)
        co_await leaveCard();
}

// The tray position may be unknown; the empty optional is passed on and showPopover() deals with
// it.
QCoro::Task<void> WindowService::showWelcomeBack() {
    rememberMain();
    const std::optional<QRectF> rect = co_await trayBounds();
    co_await showPopover(rect, QStringLiteral("/welcome-back"));
}

QCoro::Task<void> WindowService::showCatchUp() {
    rememberMain();
    const std::optional<QRectF> rect = co_await trayBounds();
    co_await showPopover(rect, QStringLiteral("/catch-up"));
}

void WindowService::onWaterPrompt(bool open) {
    if (open)
        enqueue([this] { return showWater(); });
    else
        enqueue([this] { return hideWater(); });
}

// Runs from the queue or from showWaterIfWaiting(), so the prompt may have closed or a break begun
// since it was asked for. Both are checked before anything is shown.
QCoro::Task<void> WindowService::showWater() {
    if (!water_.promptOpen() || onBreak_)
        co_return;
    if (platform_.notices && platform_.notices->standInForCards()) {
        // One notice at a time: the heads-up's goes first, and the water waits for the window.
        if (headsUpNotice_)
            waterPending_ = true;
        else
            showWaterNotice();
        co_return;
    }
    if (platform_.window.isVisible()) {
        // Only the timer page gives way to the card. With "/settings" open, for example, the
        // prompt is marked as pending and the page stays.
        if (!mainMode_ || currentPath() != routePath(RouteName::timer)) {
            waterPending_ = true; // busy: the card waits until the window is free
            co_return;
        }
        rememberMain();
        setWindowMode(false);
    }
    waterPending_ = false;
    // Set before the first co_await, so code that runs while this task is suspended already sees
    // the water card as up.
    waterShowing_ = true;
    navigate(QStringLiteral("/water"));
    const QSizeF size(360, 190);
    platform_.window.setSize(size);
    if (const std::optional<QRectF> rect = co_await trayBounds())
        co_await placeUnder(*rect, size);
    else
        platform_.window.alignTopRight();
    platform_.window.show(/*activate=*/false);
}

// Second chance for a prompt that found the window busy. One that has closed since is dropped;
// otherwise showWater() repeats its checks and may mark it as pending again.
QCoro::Task<void> WindowService::showWaterIfWaiting() {
    if (!waterPending_)
        co_return;
    if (!water_.promptOpen()) {
        waterPending_ = false;
        co_return;
    }
    co_await showWater();
}

// Each preset becomes a button whose key is the bare amount, so 250 has the key "250" and the
// callback can read the amount back from it.
void WindowService::showWaterNotice() {
    waterPending_ = false;
    CardNotice notice{QCoreApplication::translate("Window", "Time for some water?"), QString(), {}};
    for (const std::int64_t ml : settings_.load().waterPresetsMl)
        notice.actions.emplace_back(QString::number(ml), formatMl(ml));
    notice.actions.emplace_back(QStringLiteral("skip"),
                                QCoreApplication::translate("WaterCard", "Skip for now"));
    waterNotice_ = true;
    platform_.notices->show(notice, [this](const QString& key) {
        waterNotice_ = false;
        if (key == QLatin1String("skip")) {
            water_.skip();
            return;
        }
        // toLongLong() returns 0 for text that isn't a number, so the flag is what tells an
        // unknown key from an amount. An unknown key logs no drink.
        bool number = false;
        const std::int64_t ml = key.toLongLong(&number);
        if (number)
            enqueue([this, ml] { return water_.drink(ml); });
    });
}

// Clears all three forms a prompt can take: notice, pending mark and card. During a break the card
// isn't left, because leaveCard() would act on the window that holds the cover.
QCoro::Task<void> WindowService::hideWater() {
    if (std::exchange(waterNotice_, false))
        platform_.notices->withdraw();
    waterPending_ = false;
    if (waterShowing_ && !onBreak_)
        co_await leaveCard();
}

// Fits the card to its content. The path is checked inside the task, as another page may have come
// up since the call, and that page must keep its own size.
void WindowService::setWaterHeight(double height) {
    enqueue([this, height]() -> QCoro::Task<void> {
        if (currentPath() != QLatin1String("/water"))
            co_return;
        // Rounded up so that a fraction of a pixel isn't cut off: 171.2 becomes 172, plus 8 makes
        // 180.
        const QSizeF size(360, std::ceil(height) + 8);
        platform_.window.setSize(size);
        if (const std::optional<QRectF> rect = co_await trayBounds())
            co_await placeUnder(*rect, size);
    });
}

// Only the address is kept, so the service must outlive its use here. The subscription is held in
// a member to keep the listener connected.
void WindowService::attachEyeRests(EyeRestService& rests) {
    eyeRests_ = &rests;
    eyeRestSubscription_ =
        rests.phaseChanges().listen([this](EyeRestPhase phase) { onEyeRestPhase(phase); });
}

void WindowService::onEyeRestPhase(EyeRestPhase phase) {
    if (phase == EyeRestPhase::resting)
        enqueue([this] { return showEyeRest(); });
    else if (phase == EyeRestPhase::down)
        enqueue([this] { return hideEyeRest(); });
}

// An eye rest yields to a break, a heads-up and a water card. Unlike water it has no pending mark,
// so a rest that can't be shown now isn't shown later.
QCoro::Task<void> WindowService::showEyeRest() {
    if (!eyeRests_ || eyeRests_->phase() != EyeRestPhase::resting || onBreak_ || headsUpShowing_ ||
        waterShowing_)
        co_return;
    if (platform_.notices && platform_.notices->standInForCards()) {
        if (!headsUpNotice_ && !waterNotice_)
            showEyeRestNotice(); // one notice at a time: a rest under another goes without
        co_return;
    }
    if (platform_.window.isVisible()) {
        if (!mainMode_)
            co_return; // another card or the walk-through is up: this rest goes without a card
        rememberMain();
        setWindowMode(false);
    }
    navigate(QStringLiteral("/eye-rest"));
    platform_.window.setSize(sizeFor(QStringLiteral("/eye-rest")));
    platform_.window.alignTopRight();
    // Never takes the focus: the user may go on typing while looking away.
    platform_.window.show(/*activate=*/false);
    eyeRestShowing_ = true;
}

// Where a card would take the focus, the desktop's notice asks for the rest instead: its length
// in place of the countdown, and Skip.
void WindowService::showEyeRestNotice() {
    CardNotice notice{
        QCoreApplication::translate("EyeRest", "Look at something far away"),
        QCoreApplication::translate("EyeRest", "%1 s").arg(settings_.load().eyeRestSeconds),
        {{QStringLiteral("skip"), QCoreApplication::translate("EyeRest", "Skip")}}};
    eyeRestNotice_ = true;
    platform_.notices->show(notice, [this](const QString& key) {
        eyeRestNotice_ = false;
        if (key == QLatin1String("skip") && eyeRests_)
            eyeRests_->skip();
    });
}

// Handles both forms of the rest, since the notice and the card have separate flags. A card that
// was never shown leaves the window untouched.
QCoro::Task<void> WindowService::hideEyeRest() {
    if (std::exchange(eyeRestNotice_, false))
        platform_.notices->withdraw();
    if (eyeRestShowing_ && !onBreak_)
        co_await leaveCard();
}

// The page changes before the window is shown, so the cover doesn't open with the old page. The
// fixed size is lifted for full screen, and restorePopover() brings it back.
QCoro::Task<void> WindowService::enterBreak() {
    rememberMain();
    navigate(QStringLiteral("/break"));
    if (mainMode_)
        setWindowMode(false);
    platform_.window.setResizable(true);
    platform_.window.setAlwaysOnTop(true);
    platform_.window.show(/*activate=*/true);
    co_await callScreens(QStringLiteral("coverOtherScreens"));
    platform_.window.setFullScreen(true);
    platform_.window.focus();
}

// Ends in restorePopover() by one of two ways: directly, or through onWindowLeaveFullScreen() when
// the window is still full screen.
QCoro::Task<void> WindowService::exitBreak() {
    navigate(routePath(RouteName::timer));
    co_await callScreens(QStringLiteral("uncoverScreens"));
    if (platform_.window.isFullScreen()) {
        // The rest follows the window manager's leave-full-screen event.
        leavingFullScreen_ = true;
        platform_.window.setFullScreen(false);
        co_return;
    }
    co_await restorePopover();
}

// Acts only on the exit that exitBreak() asked for. Clearing the flag first means a second event
// doesn't queue another restore.
void WindowService::onWindowLeaveFullScreen() {
    if (!leavingFullScreen_)
        return;
    leavingFullScreen_ = false;
    enqueue([this] { return restorePopover(); });
}

// The size is set while the window is still resizable, and only then is it fixed.
QCoro::Task<void> WindowService::restorePopover() {
    platform_.window.setSize(QSizeF(360, 600));
    platform_.window.setResizable(false);
    co_await leaveCard();
}

} // namespace kibu
