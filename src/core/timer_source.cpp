#include "core/timer_source.h"

#include <QTimer>

namespace kibu {
namespace {

class QtTimerHandle final : public TimerHandle {
public:
    QtTimerHandle(std::chrono::milliseconds interval, bool single, std::function<void()> callback) {
        timer_.setTimerType(Qt::PreciseTimer);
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
