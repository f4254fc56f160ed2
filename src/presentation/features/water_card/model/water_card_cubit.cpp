/*
 * Fills the card's state once from the settings and the water log, then passes the user's answers
 * to the reminder service. A write that throws a std::exception becomes a flag in the state.
 */
#include "presentation/features/water_card/model/water_card_cubit.h"

#include "core/clock.h"
#include "core/log.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/water_repository.h"
#include "services/water_reminder_service.h"

namespace kibu {
namespace {

WaterCardState initialState(const SettingsRepository& settings, const WaterRepository& water,
                            const Clock& clock) {
    const Settings s = settings.load();
    return WaterCardState{s.waterPresetsMl, s.waterGoalMl, water.totalFor(clock.now().date())};
}

} // namespace

WaterCardCubit::WaterCardCubit(WaterReminderService& reminder, SettingsRepository& settings,
                               WaterRepository& water, const Clock& clock)
    : Cubit(initialState(settings, water, clock))
    , reminder_(reminder)
    , self_(std::make_shared<WaterCardCubit*>(this)) {}

WaterCardCubit::~WaterCardCubit() = default;

QCoro::Task<void> WaterCardCubit::answer(std::int64_t ml) {
    return answerFor(reminder_, ml, self_);
}

// Static, so that nothing after the wait relies on a cubit that may be destroyed by then: the weak
// pointer expires with self_. The reminder itself must outlive the write.
QCoro::Task<void> WaterCardCubit::answerFor(WaterReminderService& reminder, std::int64_t ml,
                                            std::weak_ptr<WaterCardCubit*> self) {
    bool failed = false;
    try {
        co_await reminder.answer(ml);
    } catch (const std::exception& error) {
        logLine("WaterCardCubit",
                QStringLiteral("could not log the drink: ") + QString::fromUtf8(error.what()));
        failed = true;
    }
    // Success publishes too, which clears the flag of an earlier failure. The day's total stays as
    // first read.
    if (auto alive = self.lock(); alive && !(*alive)->isClosed()) {
        WaterCardState next = (*alive)->state();
        next.saveFailed = failed;
        (*alive)->publish(std::move(next));
    }
}

void WaterCardCubit::skip() {
    reminder_.skip();
}

} // namespace kibu
