/*
 * Keeps the stats window's snapshot current by funnelling each trigger into refresh(), which
 * recomputes everything and publishes it. Water, settings and eye-rest signals refresh at once,
 * while timer states pass through onTimerState, which drops most ticks. Both the tick filter and
 * the date check compare against the time and date that refresh() last recorded.
 */
#include "presentation/features/stats/model/stats_cubit.h"

#include "core/clock.h"
#include "core/timer_source.h"
#include "data/repositories/eye_rest_counts.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/stats_repository.h"
#include "data/repositories/water_repository.h"
#include "presentation/features/stats/model/stats_snapshot.h"
#include "services/timer_engine.h"

namespace kibu {

StatsCubit::StatsCubit(TimerEngine& engine, SettingsRepository& settings, StatsRepository& stats,
                       WaterRepository& water, const Clock& clock, TimerSource& timers,
                       EyeRestCounts* eyeRests)
    : Cubit(StatsLoaded{})
    , engine_(engine)
    , settings_(settings)
    , stats_(stats)
    , water_(water)
    , clock_(clock)
    , eyeRests_(eyeRests) {
    refresh();
    keep(engine_.stream().listen(
        [this](const TimerState& state) { onTimerState(timerStateKind(state)); }));
    keep(water_.changes().listen([this](std::monostate) { refresh(); }));
    keep(settings_.changes().listen([this](const Settings&) { refresh(); }));
    if (eyeRests_)
        keep(eyeRests_->changes().listen([this](std::monostate) { refresh(); }));
    // With the timer idle no state arrives: midnight is noticed here.
    dateCheck_ = timers.periodic(kDateCheck, [this] {
        if (clock_.now().date() != shownDate_)
            refresh();
    });
}

// Defined here because the header only forward-declares TimerHandle, and destroying the unique_ptr
// needs the complete type.
StatsCubit::~StatsCubit() = default;

StatsLoaded StatsCubit::compute() const {
    const Settings settings = settings_.load();
    StatsLoaded loaded = computeStatsSnapshot(settings, stats_, water_, clock_.now().date());
    if (eyeRests_ && settings.eyeRestEnabled)
        loaded.eyeRests = EyeRestDay{eyeRests_->takenToday(), eyeRests_->skippedToday()};
    return loaded;
}

void StatsCubit::refresh() {
    // A signal or date check that arrives after close() must not publish.
    if (isClosed())
        return;
    lastRefresh_ = clock_.monotonic();
    shownDate_ = clock_.now().date();
    publish(compute());
}

void StatsCubit::onTimerState(const QString& kind) {
    const bool kindChanged = kind != lastKind_;
    // lastKind_ starts empty, so the first state counts as a change. After that, with a refresh at
    // second 100, ticks of the same kind are dropped until second 130, unless the date changes. A
    // refresh from another source restarts this gap too.
    lastKind_ = kind;
    // The gap is measured on the monotonic clock, so setting the wall clock cannot stall it.
    if (kindChanged || clock_.monotonic() - lastRefresh_ >= kRefreshGap ||
        clock_.now().date() != shownDate_)
        refresh();
}

QCoro::Task<void> StatsCubit::undoLastWater() {
    co_await water_.undoLast(clock_.now().date());
}

void StatsCubit::close() {
    dateCheck_.reset();
    Cubit::close();
}

} // namespace kibu
