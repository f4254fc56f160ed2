#include "core/timer_source.h"

#include <QTimer>

namespace kibu {
namespace {

class QtTimerHandle final : public TimerHandle {
public:
    QtTimerHandle(std::chrono::milliseconds interval, bool single, std::function<void()> callback) {
        // Periodic timers may run up to 5 % early or late: Qt then lines them up on shared
        // boundaries (whole, half and quarter seconds), so that the engine's tick, the tray's
        // frames and the polls wake the process together instead of each on its own. One-shot
        // delays (midnight, a card's timeout) stay precise.
        timer_.setTimerType(single ? Qt::PreciseTimer : Qt::CoarseTimer);
        timer_.setSingleShot(single);
        timer_.setInterval(interval);
        QObject::connect(&timer_, &QTimer::timeout, std::move(callback));
        timer_.start();
    }

private:
    QTimer timer_;
};

} // namespace

std::unique_ptr<TimerHandle> QtTimerSource::periodic(std::chrono::milliseconds interval,
                                                     std::function<void()> callback) {
    return std::make_unique<QtTimerHandle>(interval, false, std::move(callback));
}

std::unique_ptr<TimerHandle> QtTimerSource::singleShot(std::chrono::milliseconds delay,
                                                       std::function<void()> callback) {
    return std::make_unique<QtTimerHandle>(delay, true, std::move(callback));
}

} // namespace kibu
