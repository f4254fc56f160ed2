#pragma once

#include "core/stream.h"
#include "core/timer/timer_state.h"

#include <qcoro/qcorotask.h>

#include <functional>

namespace kibu {

class MethodChannelRegistry;
class SettingsRepository;
class TimerEngine;

// Plays the chime once at the start of every break when sounds are on.
class SoundService {
public:
    using Chime = std::function<QCoro::Task<void>()>;

    SoundService(TimerEngine& engine, SettingsRepository& settings, Chime chime);

    // The native host's chime ("kibu/system" "playChime"); logs when it did not start.
    static Chime hostChime(MethodChannelRegistry& host);

    // Remembers the current state and follows the engine's stream; a second call does nothing.
    void start();

private:
    void onState(const TimerState& state);
    QCoro::Task<void> play();

    TimerEngine& engine_;
    SettingsRepository& settings_;
    Chime chime_;
    Subscription subscription_;
    bool started_ = false;
    TimerState last_ = TimerIdle{};
};

} // namespace kibu
