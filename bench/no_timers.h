#pragma once

#include "core/timer_source.h"

#include <memory>

namespace kibu::bench {

// Timers that never fire: the benchmarks drive the ticks themselves.
class NoTimers final : public TimerSource {
    struct None final : TimerHandle {};

public:
    std::unique_ptr<TimerHandle> periodic(std::chrono::milliseconds,
                                          std::function<void()>) override {
        return std::make_unique<None>();
    }
    std::unique_ptr<TimerHandle> singleShot(std::chrono::milliseconds,
                                            std::function<void()>) override {
        return std::make_unique<None>();
    }
};

} // namespace kibu::bench
