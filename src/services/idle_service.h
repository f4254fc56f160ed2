#pragma once

#include "core/local_date_time.h"
#include "core/stream.h"
#include "core/timer/timer_state.h"
#include "services/platform_idle_time_source.h"

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace kibu {

class SettingsRepository;
class TimerEngine;
class TimerHandle;
class TimerSource;

// Pauses the work countdown while the user is away from keyboard and mouse, and resumes it when
// input is seen again. Polls the native host every 5 s while the countdown runs or an idle pause
// waits for input.
class IdleService {
public:
    IdleService(TimerEngine& engine, SettingsRepository& settings, PlatformIdleTimeSource source,
                TimerSource& timers);
    ~IdleService();

    // Follows the timer from now on: the periodic poll runs only while it can change something.
    // A second call does nothing.
    void start();
    // One poll.
    QCoro::Task<void> check();
    // While the session is asleep or locked the away watcher owns the idle pause: polls neither
    // pause nor resume (a locked screen reads as recent input).
    void setSessionAway(bool away) { sessionAway_ = away; }

private:
    QCoro::Task<std::optional<Duration>> readIdleTime();
    QCoro::Task<void> poll();
    void follow(const TimerState& state);

    TimerEngine& engine_;
    SettingsRepository& settings_;
    PlatformIdleTimeSource source_;
    TimerSource& timers_;
    std::unique_ptr<TimerHandle> pollTimer_;
    Subscription stateSubscription_;
    bool started_ = false;
    bool failureReported_ = false;
    bool detectionLogged_ = false;
    bool sessionAway_ = false;
};

} // namespace kibu
