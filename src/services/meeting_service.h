#pragma once

#include "core/stream.h"
#include "core/timer/timer_state.h"
#include "services/meeting_status.h"
#include "services/platform_media_activity_source.h"

#include <qcoro/qcorotask.h>

#include <memory>

namespace kibu {

class SettingsRepository;
class TimerEngine;
class TimerHandle;
class TimerSource;

// Holds breaks while the user is in a call (camera or microphone in use) or has do-not-disturb
// on. Polls the native host every 5 s while the timer runs; a call ends after three quiet polls in
// a row.
class MeetingService {
public:
    MeetingService(TimerEngine& engine, SettingsRepository& settings,
                   PlatformMediaActivitySource source, TimerSource& timers);
    ~MeetingService();

    // Applies a saved do-not-disturb, then follows the timer: the periodic poll runs while the
    // timer does. A second call only re-applies the setting.
    void start();
    // One poll.
    QCoro::Task<void> check();
    // Switches do-not-disturb and saves it (the save is not awaited).
    void setDoNotDisturb(bool on);

    const MeetingStatus& status() const { return status_; }
    Stream<MeetingStatus>& stream() { return stream_; }

private:
    QCoro::Task<MediaActivity> readActivity();
    QCoro::Task<void> poll();
    void follow(const TimerState& state);
    QCoro::Task<void> saveDoNotDisturb(bool on);
    void apply(MeetingStatus next);

    TimerEngine& engine_;
    SettingsRepository& settings_;
    PlatformMediaActivitySource source_;
    TimerSource& timers_;
    MeetingStatus status_;
    Stream<MeetingStatus> stream_;
    std::unique_ptr<TimerHandle> pollTimer_;
    Subscription stateSubscription_;
    int quietPolls_ = 0;
    bool failureReported_ = false;
    bool detectionLogged_ = false;
};

} // namespace kibu
