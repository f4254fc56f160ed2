/*
 * Turns one timer state into what the screens show: clock text, caption, pause availability,
 * animation and ring progress. Apart from canPause, each answer visits the state variant with one
 * lambda per alternative, joined by Overloaded. Nothing is cached or changed, so an answer depends
 * only on the state given at construction and, for the ring, on the work length passed in.
 */
#include "presentation/features/timer/model/timer_state_view.h"

#include "core/utils/time_format.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>

namespace kibu {

namespace {

// Inherits from every lambda and brings their call operators into one overload set, so std::visit
// picks the lambda by the alternative's type. The guide below lets the template arguments be
// deduced from the braces.
template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

// 1 − part ÷ whole on whole milliseconds, clamped; 0 when there is no whole to divide by.
double progressOf(Duration part, Duration whole) {
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    // A positive length under one millisecond truncates to zero here and takes the early return,
    // which keeps the division safe from a zero divisor.
    const auto wholeMs = duration_cast<milliseconds>(whole).count();
    if (wholeMs <= 0)
        return 0.0;
    // With 6 of 24 minutes left this is 1 − 360000 / 1440000 = 0.75. A part longer than the whole,
    // say 30 minutes of 25, gives −0.2 and is clamped to 0.
    const double done = 1.0 - double(duration_cast<milliseconds>(part).count()) / double(wholeMs);
    return std::clamp(done, 0.0, 1.0);
}

// The ring of a snoozed timer is measured against this fixed five minutes, while the away,
// catch-up and break states bring their own total.
constexpr Duration kSnoozeLength = std::chrono::seconds(300);
constexpr Duration kWaveLength = std::chrono::seconds(3);

} // namespace

// std::visit needs the same return type from every lambda, hence the spelled-out optional. The
// generic last lambda catches idle, welcome back, break complete and catch-up; a newly added state
// would also land there and silently show no clock.
std::optional<QString> TimerStateView::clockText() const {
    return std::visit(
        Overloaded{
            [](const TimerWorking& s) -> std::optional<QString> {
                return formatClock(s.remaining);
            },
            [](const TimerWarning& s) -> std::optional<QString> {
                // A held break has no countdown running towards it, so the clock is left out and
                // the caption says it is on hold.
                if (s.isBreakHeld())
                    return std::nullopt;
                return formatClock(s.remaining);
            },
            [](const TimerSnoozed& s) -> std::optional<QString> {
                return formatClock(s.remaining);
            },
            [](const TimerPaused& s) -> std::optional<QString> { return formatClock(s.remaining); },
            [](const TimerIdlePaused& s) -> std::optional<QString> {
                return formatClock(s.remaining);
            },
            [](const TimerSteppedAway& s) -> std::optional<QString> {
                return formatClock(s.remaining);
            },
            [](const TimerOnBreak& s) -> std::optional<QString> {
                return formatClock(s.remaining());
            },
            [](const auto&) -> std::optional<QString> { return std::nullopt; },
        },
        state_);
}

// There is no generic lambda here, so a new state fails to compile until it has a caption. Every
// branch returns text, so the optional is always filled.
std::optional<QString> TimerStateView::clockCaption() const {
    return std::visit(
        Overloaded{
            //: the captions under the timer's clock, e.g. "24:59 until your next break"
            [](const TimerIdle&) { return QCoreApplication::translate("Timer", "not started"); },
            [](const TimerWorking&) { return QCoreApplication::translate("Timer", "until your next break"); },
            [](const TimerWarning& s) {
                return s.isBreakHeld() ? QCoreApplication::translate("Timer", "break on hold")
                                       : QCoreApplication::translate("Timer", "until your next break");
            },
            [](const TimerSnoozed&) { return QCoreApplication::translate("Timer", "until your snoozed break"); },
            [](const TimerWelcomeBack&) { return QCoreApplication::translate("Timer", "welcome back"); },
            [](const TimerPaused&) { return QCoreApplication::translate("Timer", "paused"); },
            [](const TimerIdlePaused&) { return QCoreApplication::translate("Timer", "paused, no activity"); },
            [](const TimerSteppedAway&) { return QCoreApplication::translate("Timer", "away"); },
            [](const TimerBreakComplete&) { return QCoreApplication::translate("Timer", "nice stretch!"); },
            [](const TimerOnBreak&) { return QCoreApplication::translate("Timer", "stretch break"); },
            [](const TimerCatchUp&) { return QCoreApplication::translate("Timer", "break waiting"); },
        },
        state_);
}

// Paused counts as well, because the same control resumes. A pause for lack of activity does not,
// nor does a snoozed timer or a warning whose break is held.
bool TimerStateView::canPause() const {
    if (std::holds_alternative<TimerWorking>(state_) || std::holds_alternative<TimerPaused>(state_))
        return true;
    const auto* warning = std::get_if<TimerWarning>(&state_);
    return warning && !warning->isBreakHeld();
}

SpriteAnimation TimerStateView::sprite() const {
    return std::visit(Overloaded{
                          [](const TimerIdle&) { return SpriteAnimation::idle; },
                          [](const TimerWorking&) { return SpriteAnimation::typing; },
                          [](const TimerWarning&) { return SpriteAnimation::yawn; },
                          [](const TimerSnoozed&) { return SpriteAnimation::yawn; },
                          [](const TimerOnBreak&) { return SpriteAnimation::cheering; },
                          [](const TimerBreakComplete&) { return SpriteAnimation::celebrating; },
                          [](const TimerCatchUp&) { return SpriteAnimation::beckon; },
                          [](const TimerIdlePaused&) { return SpriteAnimation::sleeping; },
                          [](const TimerPaused&) { return SpriteAnimation::paused; },
                          [](const TimerWelcomeBack&) { return SpriteAnimation::wave; },
                          [](const TimerSteppedAway& s) {
                              // Total minus remaining is the time already spent away. On a
                              // 30-minute absence the character waves while more than 29:57 is
                              // left, and shows the lunchbox from exactly 29:57 on.
                              return s.total - s.remaining < kWaveLength
                                         ? SpriteAnimation::wave
                                         : SpriteAnimation::lunchbox;
                          },
                      },
                      state_);
}

// Working, warning and both paused states are measured against the caller's work length, so the
// ring keeps its place when work is paused: 5 of 25 minutes left gives 0.8 in each of them. Idle
// and welcome back show an empty ring, a completed break a full one.
double TimerStateView::ringProgress(Duration workLength) const {
    return std::visit(
        Overloaded{
            [](const TimerIdle&) { return 0.0; },
            [](const TimerWelcomeBack&) { return 0.0; },
            [&](const TimerWorking& s) { return progressOf(s.remaining, workLength); },
            [&](const TimerWarning& s) { return progressOf(s.remaining, workLength); },
            [&](const TimerPaused& s) { return progressOf(s.remaining, workLength); },
            [&](const TimerIdlePaused& s) { return progressOf(s.remaining, workLength); },
            [](const TimerSnoozed& s) { return progressOf(s.remaining, kSnoozeLength); },
            [](const TimerSteppedAway& s) { return progressOf(s.remaining, s.total); },
            [](const TimerCatchUp& s) { return progressOf(s.remaining, s.total); },
            [](const TimerOnBreak& s) { return progressOf(s.remaining(), s.total); },
            [](const TimerBreakComplete&) { return 1.0; },
        },
        state_);
}

} // namespace kibu
