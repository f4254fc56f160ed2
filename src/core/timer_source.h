#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace kibu {

// A running timer; destroying it cancels it.
class TimerHandle {
public:
    virtual ~TimerHandle() = default;
};

// Makes periodic and one-shot timers on the event loop; tests hand in one they fire by hand.
class TimerSource {
public:
    virtual ~TimerSource() = default;
    virtual std::unique_ptr<TimerHandle> periodic(std::chrono::milliseconds interval,
                                                  std::function<void()> callback) = 0;
    virtual std::unique_ptr<TimerHandle> singleShot(std::chrono::milliseconds delay,
                                                    std::function<void()> callback) = 0;
};

class QtTimerSource final : public TimerSource {
public:
    std::unique_ptr<TimerHandle> periodic(std::chrono::milliseconds interval,
                                          std::function<void()> callback) override;
    std::unique_ptr<TimerHandle> singleShot(std::chrono::milliseconds delay,
                                            std::function<void()> callback) override;
};

} // namespace kibu
