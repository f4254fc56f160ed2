#include "presentation/features/timer/model/timer_summary_cubit.h"

#include "core/clock.h"
#include "core/timer_source.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/stats_repository.h"
#include "data/repositories/water_repository.h"
#include "services/timer_engine.h"

#include <chrono>
#include <cstdlib>

namespace kibu {

namespace {

// A jump smaller than this is the two readings drifting apart between calls, not a new clock.
constexpr std::int64_t kJumpMicros = 2'000'000;

} // namespace

TimerSummaryCubit::TimerSummaryCubit(TimerEngine& engine, SettingsRepository& settings,
                                     StatsRepository& stats, WaterRepository& water,
                                     const Clock& clock, TimerSource& timers)
    : Cubit(TimerSummary{})
    , settings_(settings)
    , stats_(stats)
    , water_(water)
    , clock_(clock)
    , timers_(timers) {
    publish(read());
    stateKind_ = engine.state().index();
    keep(engine.stream().listen([this](const TimerState& state) {
        // Each second of the countdown lands here: only a new kind of state, or a clock that
        // was set meanwhile, is worth a read.
        const bool newKind = state.index() != stateKind_;
        stateKind_ = state.index();
        if (newKind || clockWasSet())
            refresh();
    }));
    keep(stats.changes().listen([this](std::monostate) { refresh(); }));
    keep(settings.changes().listen([this](const Settings&) { refresh(); }));
    keep(water.changes().listen([this](std::monostate) { refresh(); }));
    armMidnight();
}

TimerSummaryCubit::~TimerSummaryCubit() = default;

TimerSummary TimerSummaryCubit::read() const {
    const Settings settings = settings_.load();
    const DailyStats today = stats_.getToday();
    TimerSummary summary;
    summary.breaksTaken = today.breaksTaken;
    summary.focusMinutes = today.focusMinutes;
    summary.streak = stats_.currentStreak();
    summary.workMinutes = settings.workMinutes;
    summary.breakMode = settings.breakMode;
    summary.waterEnabled = settings.waterEnabled;
    if (settings.waterEnabled)
        summary.waterMl = water_.totalFor(clock_.now().date());
    return summary;
}

void TimerSummaryCubit::refresh() {
    if (isClosed())
        return;
    if (clockWasSet())
        armMidnight();
    publish(read());
}

void TimerSummaryCubit::close() {
    midnight_.reset();
    Cubit::close();
}

bool TimerSummaryCubit::clockWasSet() const {
    return std::llabs(wallOffsetMicros() - armedOffset_) > kJumpMicros;
}

std::int64_t TimerSummaryCubit::wallOffsetMicros() const {
    return clock_.now().microsSinceEpoch() - clock_.monotonic().time_since_epoch().count();
}

void TimerSummaryCubit::armMidnight() {
    const LocalDateTime now = clock_.now();
    const LocalDateTime next = LocalDateTime::of(now.date().addDays(1));
    // One millisecond past midnight, so that the new day has surely begun when it fires; a
    // timer that fires early only reads the same day again and re-arms.
    const auto delay =
        std::chrono::ceil<std::chrono::milliseconds>(next - now) + std::chrono::milliseconds(1);
    armedOffset_ = wallOffsetMicros();
    midnight_ = timers_.singleShot(delay, [this] {
        publish(read());
        armMidnight();
    });
}

} // namespace kibu
