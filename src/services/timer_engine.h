#pragma once

#include "core/completion.h"
#include "core/stream.h"
#include "core/timer/timer_state.h"

#include <memory>
#include <optional>

namespace kibu {

class Clock;
class SettingsRepository;
class StatsSink;
class TimerHandle;
class TimerSource;

// The work/break state machine. It advances once a second from its ticker and publishes every
// state it enters. Commands that do not fit the current state are ignored.
class TimerEngine {
public:
    TimerEngine(SettingsRepository& settings, StatsSink& stats, const Clock& clock,
                TimerSource& timers);
    ~TimerEngine();
    TimerEngine(const TimerEngine&) = delete;
    TimerEngine& operator=(const TimerEngine&) = delete;

    const TimerState& state() const { return state_; }
    Stream<TimerState>& stream() { return stream_; }
    // Completes once the break record most recently handed over by a finished break is written.
    const Completion& lastRecordWrite() const { return lastRecordWrite_; }
    bool isTicking() const { return ticker_ != nullptr; }

    void start();
    void stop();
    void pause();
    void resume();
    void takeBreakNow();
    void snooze();
    void skipBreak(bool emergency = false);
    void continueWork();
    void stepAway(Duration length);
    void endStepAway();
    void acceptCatchUp();
    void declineCatchUp();
    void setBreakHold(bool on);
    void pauseForIdle(Duration idleFor = Duration::zero());
    void resumeFromIdle();
    // Time away that the ticks did not see (a sleeping machine): an idle pause's absence
    // becomes at least `away`. Nothing in any other state.
    void extendIdle(Duration away);

    // One second of time; the ticker calls it, tests call it directly.
    void tick();

private:
    void emitState(TimerState next);
    void emitWorking(Duration remaining);
    void beginWork();
    void beginBreak(BreakType type);
    void startScheduledBreakOrHold();
    void finishBreak(BreakOutcome outcome, bool emergency = false);
    void tickWork(Duration remaining);
    void enterHeld();
    void snoozeNow();

    SettingsRepository& settings_;
    StatsSink& stats_;
    const Clock& clock_;
    TimerSource& timers_;

    TimerState state_ = TimerIdle{};
    Stream<TimerState> stream_;
    Completion lastRecordWrite_;
    std::unique_ptr<TimerHandle> ticker_;
    bool hold_ = false;
    int heldTicks_ = 0;
    // Working seconds not yet counted as a focus minute. Idle seconds given back to the countdown
    // are taken off, so it may go below zero until real work pays them back.
    std::int64_t pendingFocusSeconds_ = 0;
    int completeTicks_ = 0;
    std::optional<LocalDateTime> breakStart_;
    Duration breakLength_ = Duration::zero();
    BreakType breakType_ = BreakType::scheduled;
};

} // namespace kibu
