#pragma once

#include "core/local_date_time.h"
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
// input is seen again. Polls the native host every 5 s.
class IdleService {
public:
    IdleService(TimerEngine& engine, SettingsRepository& settings, PlatformIdleTimeSource source,
                TimerSource& timers);
    ~IdleService();

    // Starts the periodic poll; a second call does nothing.
    void start();
    // One poll.
    QCoro::Task<void> check();
    // While the session is asleep or locked the away watcher owns the idle pause: polls neither
    // pause nor resume (a locked screen reads as recent input).
    void setSessionAway(bool away) { sessionAway_ = away; }

private:
    QCoro::Task<std::optional<Duration>> readIdleTime();
    QCoro::Task<void> poll();

    TimerEngine& engine_;
    SettingsRepository& settings_;
    PlatformIdleTimeSource source_;
    TimerSource& timers_;
    std::unique_ptr<TimerHandle> pollTimer_;
    bool failureReported_ = false;
    bool detectionLogged_ = false;
    bool sessionAway_ = false;
};

} // namespace kibu
