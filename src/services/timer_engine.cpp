/*
 * Runs the cycle of work and breaks as one variant that emitState() replaces and publishes. Each
 * tick moves the current countdown: work runs down through a warning to a break or, while breaks
 * are held, to a wait at zero, and a finished break is recorded before work begins again. Commands
 * check the current state, then use the same helpers as the ticks. Time left travels inside the
 * states, while the break's start and type, the counters and the pending focus seconds are members
 * shared between the methods.
 */
#include "services/timer_engine.h"

#include "core/clock.h"
#include "core/timer_source.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/stats_sink.h"

namespace kibu {
namespace {

using namespace std::chrono_literals;

constexpr Duration kWarningLead = 60s;
// At one tick a second, a single hold lasts two hours at most.
constexpr int kLongestHoldTicks = 7200;
constexpr int kBreakCompleteTicks = 60;
constexpr Duration kSnoozeLength = 300s;
constexpr Duration kCatchUpLength = 30s;
constexpr std::int64_t kFocusMinuteTicks = 60;

// Runs a write to its end in the background and completes `done` with its outcome.
QCoro::Task<void> track(QCoro::Task<void> write, Completion::Completer done) {
    // Both paths complete `done`, so a failed write also releases whoever waits on
    // lastRecordWrite().
    try {
        co_await std::move(write);
        done.complete();
    } catch (...) {
        done.complete(std::current_exception());
    }
}

// Starts a write that nobody waits for; a failure leaves the engine as it is.
QCoro::Task<void> detach(QCoro::Task<void> write) {
    try {
        co_await std::move(write);
    } catch (...) {
    }
}

} // namespace

TimerEngine::TimerEngine(SettingsRepository& settings, StatsSink& stats, const Clock& clock,
                         TimerSource& timers)
    : settings_(settings), stats_(stats), clock_(clock), timers_(timers) {}

TimerEngine::~TimerEngine() = default;

// Overwrites the variant, so a pointer from std::get_if must not be read after this call. The
// state is stored before it is published, so a listener that asks state() sees the new one.
void TimerEngine::emitState(TimerState next) {
    state_ = std::move(next);
    stream_.add(state_);
}

// Exactly 60 s left is already a warning: 61 s gives TimerWorking, 60 s TimerWarning. A work
// period of one minute therefore starts as a warning.
void TimerEngine::emitWorking(Duration remaining) {
    if (remaining > kWarningLead)
        emitState(TimerWorking{remaining});
    else
        emitState(TimerWarning{remaining});
}

void TimerEngine::beginWork() {
    emitWorking(minutes(settings_.load().workMinutes));
}

void TimerEngine::beginBreak(BreakType type) {
    // Fixed here for the whole break; a settings change applies from the next one.
    breakLength_ = minutes(settings_.load().breakMinutes);
    breakType_ = type;
    breakStart_ = clock_.now();
    emitState(TimerOnBreak{Duration::zero(), breakLength_, type});
}

// A held break is a warning with zero time left. The counter restarts, so each hold gets its full
// limit.
void TimerEngine::enterHeld() {
    heldTicks_ = 0;
    emitState(TimerWarning{Duration::zero()});
}

void TimerEngine::startScheduledBreakOrHold() {
    if (hold_)
        enterHeld();
    else
        beginBreak(BreakType::scheduled);
}

void TimerEngine::finishBreak(BreakOutcome outcome, bool emergency) {
    if (breakStart_) {
        const BreakSession session{*breakStart_, clock_.now(), outcome, breakType_, emergency};
        auto [completion, completer] = Completion::pending();
        // Replaced before the new state goes out, so a listener reacting to that state already
        // finds this break's write.
        lastRecordWrite_ = completion;
        track(stats_.recordBreak(session), std::move(completer));
    }
    breakStart_.reset();
    if (outcome == BreakOutcome::completed) {
        completeTicks_ = 0;
        emitState(TimerBreakComplete{breakLength_});
    } else {
        beginWork();
    }
}

void TimerEngine::snoozeNow() {
    // Dropping the start without a record means a snoozed break leaves no trace in the statistics.
    breakStart_.reset();
    emitState(TimerSnoozed{kSnoozeLength});
}

void TimerEngine::start() {
    if (!std::holds_alternative<TimerIdle>(state_) &&
        !std::holds_alternative<TimerWelcomeBack>(state_))
        return;
    beginWork();
    // Coming from TimerWelcomeBack a running ticker is kept; after stop() there is none and a new
    // one is made.
    if (!ticker_)
        ticker_ = timers_.periodic(std::chrono::seconds(1), [this] { tick(); });
}

// The pending focus seconds survive a stop: 40 s before it and 20 s after the next start make one
// focus minute.
void TimerEngine::stop() {
    ticker_.reset();
    emitState(TimerIdle{});
}

void TimerEngine::pause() {
    // A held break has no countdown to freeze, so it cannot be paused.
    if (const auto* working = std::get_if<TimerWorking>(&state_))
        emitState(TimerPaused{working->remaining});
    else if (const auto* warning = std::get_if<TimerWarning>(&state_);
             warning && !warning->isBreakHeld())
        emitState(TimerPaused{warning->remaining});
}

void TimerEngine::resume() {
    // The state is chosen again from the time left: a pause at 45 s resumes as a warning.
    if (const auto* paused = std::get_if<TimerPaused>(&state_))
        emitWorking(paused->remaining);
}

void TimerEngine::takeBreakNow() {
    // A held break is a TimerWarning too, so this also ends a hold.
    if (std::holds_alternative<TimerWorking>(state_) ||
        std::holds_alternative<TimerWarning>(state_) ||
        std::holds_alternative<TimerPaused>(state_) || std::holds_alternative<TimerSnoozed>(state_))
        beginBreak(BreakType::manual);
}

void TimerEngine::snooze() {
    if (std::holds_alternative<TimerWarning>(state_) ||
        std::holds_alternative<TimerOnBreak>(state_))
        snoozeNow();
}

void TimerEngine::skipBreak(bool emergency) {
    if (std::holds_alternative<TimerOnBreak>(state_))
        finishBreak(BreakOutcome::skipped, emergency);
}

void TimerEngine::continueWork() {
    if (std::holds_alternative<TimerBreakComplete>(state_))
        beginWork();
}

void TimerEngine::stepAway(Duration length) {
    if (std::holds_alternative<TimerIdle>(state_))
        return;
    // Stepping away during a break drops that break unrecorded.
    breakStart_.reset();
    emitState(TimerSteppedAway{length, length});
}

void TimerEngine::endStepAway() {
    if (std::holds_alternative<TimerSteppedAway>(state_))
        beginWork();
}

void TimerEngine::acceptCatchUp() {
    if (std::holds_alternative<TimerCatchUp>(state_))
        beginBreak(BreakType::scheduled);
}

void TimerEngine::declineCatchUp() {
    if (std::holds_alternative<TimerCatchUp>(state_))
        snoozeNow();
}

void TimerEngine::setBreakHold(bool on) {
    if (on == hold_)
        return;
    hold_ = on;
    // Only two states react at once: a held break becomes an offer when the hold ends, and an open
    // offer goes back to waiting when one starts. During work the flag matters only when the
    // countdown reaches zero.
    if (!on && isHeldState(state_))
        emitState(TimerCatchUp{kCatchUpLength, kCatchUpLength});
    else if (on && std::holds_alternative<TimerCatchUp>(state_))
        enterHeld();
}

void TimerEngine::pauseForIdle(Duration idleFor) {
    // During a call or do-not-disturb the user may be at the desk without touching anything.
    if (hold_)
        return;
    Duration remaining;
    if (const auto* working = std::get_if<TimerWorking>(&state_))
        remaining = working->remaining;
    else if (const auto* warning = std::get_if<TimerWarning>(&state_))
        remaining = warning->remaining;
    else
        return;
    // Idle time already spent is given back, up to a full work period. Those seconds were
    // counted as working ticks but were no focus: the next working seconds make up for them.
    const Duration fullPeriod = minutes(settings_.load().workMinutes);
    // With a 25-minute period, 10 minutes left and 5 idle, the pause keeps 15 minutes and takes
    // 300 s off the focus count. With 23 minutes left only 2 fit, so 120 s come off.
    const Duration resumeWith = std::min(fullPeriod, remaining + idleFor);
    // If the work period was shortened meanwhile, the cap can lie below the time left; without
    // this test the negative difference would add focus seconds.
    if (resumeWith > remaining)
        pendingFocusSeconds_ -= wholeSeconds(resumeWith - remaining);
    emitState(TimerIdlePaused{resumeWith, idleFor});
}

void TimerEngine::resumeFromIdle() {
    const auto* paused = std::get_if<TimerIdlePaused>(&state_);
    if (!paused)
        return;
    // Copied, because emitState() overwrites the variant `paused` points into.
    const TimerIdlePaused was = *paused;
    // With 5-minute breaks, 4:59 away resumes the countdown, while 5:00 is recorded as a break and
    // then waits for start().
    if (was.idleFor < minutes(settings_.load().breakMinutes)) {
        emitWorking(was.remaining);
        return;
    }
    // An absence as long as a break counts as one.
    const LocalDateTime now = clock_.now();
    detach(stats_.recordBreak(BreakSession{now - was.idleFor, now, BreakOutcome::completed,
                                           BreakType::away, false}));
    emitState(TimerWelcomeBack{was.idleFor});
}

void TimerEngine::tickWork(Duration remaining) {
    // With 59 pending, this tick books a minute and leaves 0. At -300, it takes 360 working ticks
    // to book the next one.
    if (++pendingFocusSeconds_ >= kFocusMinuteTicks) {
        pendingFocusSeconds_ -= kFocusMinuteTicks;
        detach(stats_.addFocusMinutes(clock_.now()));
    }
    const Duration next = remaining - std::chrono::seconds(1);
    if (next > Duration::zero())
        emitWorking(next);
    else
        startScheduledBreakOrHold();
}

void TimerEngine::tick() {
    using std::chrono::seconds;
    // Must come first: a held break is also a TimerWarning, and tickWork() would enter the hold
    // anew on each tick, resetting heldTicks_ so that the limit was never reached.
    if (isHeldState(state_)) {
        ++heldTicks_;
        if (!hold_ || heldTicks_ >= kLongestHoldTicks)
            beginBreak(BreakType::scheduled);
    } else if (const auto* working = std::get_if<TimerWorking>(&state_)) {
        tickWork(working->remaining);
    } else if (const auto* warning = std::get_if<TimerWarning>(&state_)) {
        tickWork(warning->remaining);
    } else if (const auto* onBreak = std::get_if<TimerOnBreak>(&state_)) {
        const Duration elapsed = onBreak->elapsed + seconds(1);
        // With a total of 300 s, the tick that reaches 300 ends the break, so 300 is not emitted
        // as elapsed time.
        if (elapsed < onBreak->total)
            emitState(TimerOnBreak{elapsed, onBreak->total, onBreak->type});
        else
            finishBreak(BreakOutcome::completed);
    } else if (std::holds_alternative<TimerBreakComplete>(state_)) {
        if (++completeTicks_ >= kBreakCompleteTicks)
            beginWork();
    } else if (const auto* snoozed = std::get_if<TimerSnoozed>(&state_)) {
        const Duration next = snoozed->remaining - seconds(1);
        if (next <= Duration::zero())
            startScheduledBreakOrHold();
        else
            emitState(TimerSnoozed{next});
    } else if (const auto* catchUp = std::get_if<TimerCatchUp>(&state_)) {
        const Duration next = catchUp->remaining - seconds(1);
        // An unanswered offer becomes a break. The hold needs no check here, as setBreakHold()
        // withdraws an offer when a hold starts.
        if (next <= Duration::zero())
            beginBreak(BreakType::scheduled);
        else
            emitState(TimerCatchUp{next, catchUp->total});
    } else if (const auto* away = std::get_if<TimerSteppedAway>(&state_)) {
        const Duration next = away->remaining - seconds(1);
        if (next <= Duration::zero())
            beginWork();
        else
            emitState(TimerSteppedAway{next, away->total});
    } else if (const auto* idle = std::get_if<TimerIdlePaused>(&state_)) {
        // Only the absence grows; the time left was settled in pauseForIdle().
        emitState(TimerIdlePaused{idle->remaining, idle->idleFor + seconds(1)});
    }
    // TimerIdle, TimerPaused, TimerWelcomeBack: nothing.
}

} // namespace kibu
