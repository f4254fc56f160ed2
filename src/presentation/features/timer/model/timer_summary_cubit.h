#pragma once

#include "core/cubit.h"
#include "core/enums/break_mode.h"
#include "core/local_date_time.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace kibu {

class Clock;
class SettingsRepository;
class StatsRepository;
class TimerEngine;
class TimerHandle;
class TimerSource;
class WaterRepository;

// Today's figures and the settings the timer page shows with the clock.
struct TimerSummary {
    std::int64_t breaksTaken = 0;
    std::int64_t focusMinutes = 0;
    std::int64_t streak = 0;
    std::int64_t workMinutes = 50;
    BreakMode breakMode = BreakMode::medium;
    // Millilitres drunk today; 0 while water tracking is off.
    std::int64_t waterMl = 0;
    bool waterEnabled = false;

    bool operator==(const TimerSummary&) const = default;
};

// Reads the summary at construction and again after every write to the stats, the settings or
// the water log, when the engine moves to another kind of state, at the start of each local day,
// after the clock is set, and whenever the screen asks (it is shown again). A tick of the
// countdown reads nothing: the figures change only through those writes. The engine is silent
// while idle or paused, so without the day timer a page left open overnight would go on showing
// yesterday's figures.
class TimerSummaryCubit : public Cubit<TimerSummary> {
public:
    TimerSummaryCubit(TimerEngine& engine, SettingsRepository& settings, StatsRepository& stats,
                      WaterRepository& water, const Clock& clock, TimerSource& timers);
    ~TimerSummaryCubit() override;

    void refresh();
    void close() override;

private:
    TimerSummary read() const;
    void armMidnight();
    // Wall time minus monotonic time: it moves only when the clock is set or jumps.
    std::int64_t wallOffsetMicros() const;
    // The wall clock moved against the monotonic one since midnight was armed.
    bool clockWasSet() const;

    SettingsRepository& settings_;
    StatsRepository& stats_;
    WaterRepository& water_;
    const Clock& clock_;
    TimerSource& timers_;
    std::unique_ptr<TimerHandle> midnight_;
    std::int64_t armedOffset_ = 0;
    // The kind of the engine's last state (its index in TimerState).
    std::size_t stateKind_ = 0;
};

} // namespace kibu
