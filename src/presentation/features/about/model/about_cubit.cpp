/*
 * Supplies the about window's state in two steps: the lifetime totals are read while the base
 * class is constructed, then a coroutine loads the version and publishes the same state with it
 * added.
 */
#include "presentation/features/about/model/about_cubit.h"

#include "core/log.h"
#include "data/repositories/stats_repository.h"
#include "data/repositories/water_repository.h"

namespace kibu {
namespace {

AboutState totals(const StatsRepository& stats, const WaterRepository& water) {
    const LifetimeTotals lifetime = stats.lifetimeTotals();
    return AboutState{std::nullopt, lifetime.breaksTaken, lifetime.focusMinutes,
                      water.lifetimeTotal()};
}

} // namespace

AboutCubit::AboutCubit(AppInfoService& appInfo, StatsRepository& stats, WaterRepository& water)
    : Cubit(totals(stats, water))
    , self_(std::make_shared<AboutCubit*>(this)) {
    // The returned task is not kept: a QCoro task starts at once and runs on after its handle is
    // dropped.
    loadVersion(appInfo, self_);
}

AboutCubit::~AboutCubit() = default;

// Static, with the weak pointer taken by value into the coroutine's frame, because the cubit may
// be destroyed during the co_await and a this pointer would then dangle.
QCoro::Task<void> AboutCubit::loadVersion(AppInfoService& appInfo,
                                          std::weak_ptr<AboutCubit*> self) {
    std::optional<AppVersion> version;
    try {
        version = co_await appInfo.load();
    } catch (const std::exception& error) {
        // Shown without a version, as before it was read.
        logLine("AboutCubit",
                QStringLiteral("version unavailable: ") + QString::fromUtf8(error.what()));
        co_return;
    }
    // A version that arrives after the window went away is dropped.
    if (auto alive = self.lock(); alive && !(*alive)->isClosed())
        (*alive)->publish((*alive)->state().copyWith(version));
}

} // namespace kibu
