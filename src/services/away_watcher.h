#pragma once

#include "core/local_date_time.h"
#include "core/stream.h"
#include "core/timer/timer_state.h"
#include "platform/session_events.h"

#include <optional>

namespace kibu {

class BootClock;
class IdleService;
class SettingsRepository;
class TimerEngine;

// Counts a sleeping machine and a locked screen as time away from the desk: the work countdown
// is paused for idleness when it begins, and on return the idle rules judge the whole absence
// (a break's length or more becomes an away break and a welcome back). A gap of more than a
// minute between two ticks of the countdown, a sleep whose signal never came, counts the same.
// While breaks are held (a call) the engine refuses the idle pause and nothing changes.
class AwayWatcher {
public:
    AwayWatcher(TimerEngine& engine, SettingsRepository& settings, IdleService& idle,
                SessionEvents& session, const BootClock& clock);

    // Starts following the session and the countdown; a second call does nothing.
    void start();

private:
    void onSessionEvent(const SessionAwayEvent& event);
    void onTimerState(const TimerState& state);
    void beginAway(AwayReason reason);
    void endAway();
    void takeGap(Duration gap);
    bool isAway() const { return asleep_ || locked_; }

    TimerEngine& engine_;
    SettingsRepository& settings_;
    IdleService& idle_;
    SessionEvents& session_;
    const BootClock& clock_;
    Subscription sessionSub_;
    Subscription timerSub_;
    bool started_ = false;
    bool asleep_ = false;
    bool locked_ = false;
    // When the current absence began, on the boot clock, and the idle time counted by then.
    Duration awaySince_{};
    Duration idleBefore_{};
    // The boot clock at the last tick of a running countdown or idle pause.
    std::optional<Duration> lastTick_;
};

} // namespace kibu
