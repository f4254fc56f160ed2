#pragma once

#include "core/clock.h"
#include "core/cubit.h"
#include "presentation/features/stats/model/stats_state.h"

#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace kibu {

class Clock;
class EyeRestCounts;
class SettingsRepository;
class StatsRepository;
class TimerEngine;
class TimerHandle;
class TimerSource;
class WaterRepository;

// The stats window's view-model: one snapshot of the stats and water logs, recomputed when the
// timer changes kind, when the water log or the settings change, at most every 30 s while the
// timer ticks, when the local date changes, and when the window is shown again.
class StatsCubit final : public Cubit<StatsState> {
public:
    static constexpr Duration kRefreshGap = std::chrono::seconds(30);
    // How often an idle window looks whether the date has changed.
    static constexpr std::chrono::milliseconds kDateCheck = std::chrono::minutes(1);

    // Without eye-rest counts the eye-rest card never shows.
    StatsCubit(TimerEngine& engine, SettingsRepository& settings, StatsRepository& stats,
               WaterRepository& water, const Clock& clock, TimerSource& timers,
               EyeRestCounts* eyeRests = nullptr);
    ~StatsCubit() override;

    void refresh();
    // Removes today's last drink; the refresh follows from the water log's signal. Errors reach
    // the caller.
    QCoro::Task<void> undoLastWater();
    // The window came back on screen.
    void windowShown() { refresh(); }
    void close() override;

private:
    StatsLoaded compute() const;
    void onTimerState(const QString& kind);

    TimerEngine& engine_;
    SettingsRepository& settings_;
    StatsRepository& stats_;
    WaterRepository& water_;
    const Clock& clock_;
    EyeRestCounts* eyeRests_;
    MonotonicTime lastRefresh_{};
    QDate shownDate_;
    std::optional<QString> lastKind_;
    std::unique_ptr<TimerHandle> dateCheck_;
};

} // namespace kibu
