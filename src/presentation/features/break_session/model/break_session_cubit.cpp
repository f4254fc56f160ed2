/*
 * Turns the timer engine's states into what the break screen shows, and passes the screen's
 * requests back to the engine. Engine states enter through onTimer, which publishes progress
 * during a break, starts a coroutine when the break completes and otherwise resets what was kept
 * for the break. The exercises, mode and limits are read on a break's first tick and stay fixed
 * while picked_ is set. Snooze and both skips are checked against the permissions in the last
 * published state, so they do no more than the screen offered.
 */
#include "presentation/features/break_session/model/break_session_cubit.h"

#include "core/clock.h"
#include "core/log.h"
#include "core/timer_source.h"
#include "data/repositories/exercise_repository.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/stats_repository.h"
#include "services/timer_engine.h"

#include <exception>

namespace kibu {
namespace {

using namespace std::chrono_literals;

// A turn that would leave less than this after it runs to the end of the break instead.
constexpr Duration kShortestTail = 10s;
// Breaks longer than this get three exercises, the others two.
constexpr Duration kThreeExercisesAbove = 180s;

} // namespace

BreakSessionCubit::BreakSessionCubit(TimerEngine& timer, ExerciseRepository& exercises,
                                     SettingsRepository& settings, StatsRepository& stats,
                                     const Clock& clock, TimerSource& timers)
    : Cubit(BreakSessionInitial{})
    , timer_(timer)
    , exercises_(exercises)
    , settings_(settings)
    , stats_(stats)
    , clock_(clock)
    , timers_(timers) {
    // The engine's present state is handled at once, so a view-model made in the middle of a break
    // starts from that break and not from BreakSessionInitial.
    onTimer(timer_.state());
    keep(timer_.stream().listen([this](const TimerState& state) { onTimer(state); }));
}

BreakSessionCubit::~BreakSessionCubit() {
    *alive_ = false;
}

void BreakSessionCubit::close() {
    notice_.reset();
    Cubit::close();
}

// With exercises of 30 s and 40 s, a 120 s break gives 0-30, 30-70, 70-100 and 100-120, the last
// one cut short. A 75 s break gives 0-30 and 30-75, since ending at 70 would leave only 5 s. No
// exercises, or a total of zero, give no turns.
std::vector<BreakTurn> BreakSessionCubit::slotsFor(const std::vector<Exercise>& exercises,
                                                   Duration total) {
    std::vector<BreakTurn> turns;
    if (exercises.empty())
        return turns;
    Duration start = Duration::zero();
    for (std::size_t k = 0; start < total; ++k) {
        const Exercise& ex = exercises[k % exercises.size()];
        // An exercise of no length would never fill the break: it gets the rest of it.
        Duration end = ex.seconds > 0 ? start + seconds(ex.seconds) : total;
        if (end > total || total - end < kShortestTail)
            end = total;
        turns.push_back(BreakTurn{start, end, ex});
        start = end;
    }
    return turns;
}

BreakSessionActive BreakSessionCubit::progressFor(const std::vector<Exercise>& exercises,
                                                  Duration elapsed,
                                                  const BreakPermissions& permissions,
                                                  Duration total) {
    BreakSessionActive out;
    out.exerciseCount = int(exercises.size());
    out.elapsed = elapsed;
    out.total = total;
    out.permissions = permissions;
    const std::vector<BreakTurn> turns = slotsFor(exercises, total);
    if (turns.empty()) {
        // Nothing to demonstrate: the screen shows the companion and the countdown.
        out.turnRemaining = std::max(Duration::zero(), total - elapsed);
        return out;
    }
    std::size_t i = 0;
    // A turn's end belongs to the next turn: at exactly 30 s a turn of 0-30 is over.
    while (i < turns.size() && turns[i].end <= elapsed)
        ++i;
    // When elapsed has reached the total every turn is over, and the last one stays on show.
    if (i == turns.size())
        i = turns.size() - 1;
    out.exercise = turns[i].exercise;
    // Turns can outnumber exercises, so the index wraps: with two exercises the third turn is
    // index 0 again.
    out.exerciseIndex = int(i % exercises.size());
    if (i + 1 < turns.size())
        out.nextName = turns[i + 1].exercise.name;
    out.turnRemaining = turns[i].end - elapsed;
    return out;
}

void BreakSessionCubit::onTimer(const TimerState& state) {
    if (const auto* complete = std::get_if<TimerBreakComplete>(&state)) {
        // A break that ends during the emergency-skip notice was completed, not skipped.
        notice_.reset();
        showCompleted(*complete);
        return;
    }
    if (const auto* onBreak = std::get_if<TimerOnBreak>(&state)) {
        onBreakTick(*onBreak);
        return;
    }
    // Clearing picked_ is what makes the next break read the settings and pick exercises anew.
    picked_.reset();
    emergencyUsed_ = false;
    notice_.reset();
    publish(BreakSessionInitial{});
}

void BreakSessionCubit::onBreakTick(const TimerOnBreak& state) {
    if (!picked_) {
        const Settings s = settings_.load();
        mode_ = s.breakMode;
        emergencySkipsPerDay_ = int(s.emergencySkipsPerDay);
        unlockPercent_ = int(s.skipUnlockPercent);
        // Counted back from now: a first tick at 00:01 with two minutes elapsed gives the day
        // before.
        breakDay_ = (clock_.now() - state.elapsed).date();
        picked_ = exercises_.pickForBreak(state.total > kThreeExercisesAbove ? 3 : 2,
                                          s.disabledExerciseIds);
    }
    // The engine keeps ticking while the notice is up; publishing progress here would replace it.
    if (std::holds_alternative<BreakSessionEmergencySkipped>(this->state()))
        return;
    publish(progressFor(*picked_, state.elapsed,
                        BreakRules::permissionsFor(state.elapsed, emergencySkipsLeft(), mode_,
                                                   state.total, unlockPercent_),
                        state.total));
}

int BreakSessionCubit::emergencySkipsLeft() const {
    // The used count is read again on each tick, while the limit is the one from the break's first
    // tick.
    return emergencySkipsPerDay_ - int(stats_.getDailyStats(breakDay_).emergencySkipsUsed);
}

// The state is taken by value because the caller's reference may be gone once the coroutine
// resumes. Whatever is needed before the check of alive is copied to locals first, as the
// view-model can be destroyed during the wait.
QCoro::Task<void> BreakSessionCubit::showCompleted(TimerBreakComplete state) {
    const int done = picked_ ? int(slotsFor(*picked_, state.breakLength).size()) : 0;
    const std::shared_ptr<bool> alive = alive_;
    TimerEngine& timer = timer_;
    try {
        co_await timer.lastRecordWrite();
    } catch (const std::exception& e) {
        // The celebration does not depend on the record: show it with the streak as stored.
        logLine("BreakSessionCubit",
                QStringLiteral("break record not written: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        logLine("BreakSessionCubit", QStringLiteral("break record not written"));
    }
    // The alive flag is tested first, since isClosed() already reads the object. The engine may
    // also have moved on during the wait, and a late celebration must not cover its newer state.
    if (!*alive || isClosed() || !std::holds_alternative<TimerBreakComplete>(timer.state()))
        co_return;
    publish(BreakSessionCompleted{done, state.breakLength, stats_.currentStreak()});
}

void BreakSessionCubit::snooze() {
    const auto* active = std::get_if<BreakSessionActive>(&state());
    if (active && active->permissions.canSnooze)
        timer_.snooze();
}

void BreakSessionCubit::skip() {
    const auto* active = std::get_if<BreakSessionActive>(&state());
    if (active && active->permissions.canSkip)
        timer_.skipBreak();
}

void BreakSessionCubit::emergencySkip() {
    const auto* active = std::get_if<BreakSessionActive>(&state());
    if (!active || !active->permissions.canEmergencySkip || emergencyUsed_ || isClosed())
        return;
    emergencyUsed_ = true;
    // One is taken off here because the engine hears of the skip only after the notice: with 3
    // left, the state carries 2.
    publish(BreakSessionEmergencySkipped{active->permissions.emergencySkipsLeft - 1});
    // The handle stays until the engine's next state or close(): a timer is not ended from
    // inside its own callback.
    notice_ = timers_.singleShot(kNoticeLength, [this] {
        if (!isClosed())
            timer_.skipBreak(/*emergency=*/true);
    });
}

// Permissions exist only in BreakSessionActive, so this request goes to the engine from any state.
void BreakSessionCubit::continueWork() {
    timer_.continueWork();
}

} // namespace kibu
