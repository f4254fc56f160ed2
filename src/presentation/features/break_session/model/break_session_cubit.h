#pragma once

#include "core/cubit.h"
#include "core/enums/break_mode.h"
#include "core/timer/timer_state.h"
#include "presentation/features/break_session/model/break_session_state.h"

#include <QDate>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

namespace kibu {

class Clock;
class ExerciseRepository;
class SettingsRepository;
class StatsRepository;
class TimerEngine;
class TimerHandle;
class TimerSource;

// The break screen's view-model: picks the break's exercises once, cuts the break into turns,
// publishes the turn on every tick with what the break mode allows, and forwards the screen's
// actions to the timer engine, each guarded by the permissions of the moment.
class BreakSessionCubit final : public Cubit<BreakSessionState> {
public:
    // How long the emergency-skip notice stays before the break ends.
    static constexpr std::chrono::milliseconds kNoticeLength{2000};

    BreakSessionCubit(TimerEngine& timer, ExerciseRepository& exercises,
                      SettingsRepository& settings, StatsRepository& stats, const Clock& clock,
                      TimerSource& timers);
    ~BreakSessionCubit() override;

    void snooze();
    void skip();
    // Shows the notice at once; the engine hears of the skip kNoticeLength later.
    void emergencySkip();
    void continueWork();
    void close() override;

    // The break cut into turns of the exercises, repeated in order until it is filled; the
    // last turn ends with the break, and one that would leave under 10 s after it is stretched.
    static std::vector<BreakTurn> slotsFor(const std::vector<Exercise>& exercises, Duration total);
    static BreakSessionActive progressFor(const std::vector<Exercise>& exercises, Duration elapsed,
                                          const BreakPermissions& permissions, Duration total);

private:
    void onTimer(const TimerState& state);
    void onBreakTick(const TimerOnBreak& state);
    QCoro::Task<void> showCompleted(TimerBreakComplete state);
    int emergencySkipsLeft() const;

    TimerEngine& timer_;
    ExerciseRepository& exercises_;
    SettingsRepository& settings_;
    StatsRepository& stats_;
    const Clock& clock_;
    TimerSource& timers_;

    BreakMode mode_ = BreakMode::medium;
    int emergencySkipsPerDay_ = 0;
    int unlockPercent_ = 60;
    std::optional<std::vector<Exercise>> picked_;
    // The day the running break started on: its emergency skips are counted on that day.
    QDate breakDay_;
    bool emergencyUsed_ = false;
    std::unique_ptr<TimerHandle> notice_;
    // Lets a completion that outlives the view-model notice it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace kibu
