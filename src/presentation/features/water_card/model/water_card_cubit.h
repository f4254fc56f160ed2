#pragma once

#include "core/cubit.h"

#include <cstdint>
#include <memory>
#include <qcoro/qcorotask.h>
#include <vector>

namespace kibu {

class Clock;
class SettingsRepository;
class WaterReminderService;
class WaterRepository;

struct WaterCardState {
    std::vector<std::int64_t> presetsMl;
    std::int64_t goalMl = 0;
    std::int64_t todayMl = 0;
    // The last drink could not be written: the card stays with an error line.
    bool saveFailed = false;
    bool operator==(const WaterCardState&) const = default;
};

// The water card's view-model. Its figures are read once, when the card appears.
class WaterCardCubit final : public Cubit<WaterCardState> {
public:
    // The amounts a typed drink may have.
    static constexpr std::int64_t kMinTypedMl = 50;
    static constexpr std::int64_t kMaxTypedMl = 2000;

    WaterCardCubit(WaterReminderService& reminder, SettingsRepository& settings,
                   WaterRepository& water, const Clock& clock);
    ~WaterCardCubit() override;

    // Logs the drink through the reminder, which closes the prompt once it is written. A failed
    // write is logged and shown as `saveFailed`; the prompt then stays open.
    QCoro::Task<void> answer(std::int64_t ml);
    void skip();

private:
    static QCoro::Task<void> answerFor(WaterReminderService& reminder, std::int64_t ml,
                                       std::weak_ptr<WaterCardCubit*> self);

    WaterReminderService& reminder_;
    std::shared_ptr<WaterCardCubit*> self_;
};

} // namespace kibu
