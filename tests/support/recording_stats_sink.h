#pragma once

#include "core/completion.h"
#include "data/repositories/stats_sink.h"

#include <stdexcept>
#include <vector>

namespace kibu::test {

// Keeps what the engine reports. Writes complete at once unless `holdWrites` is set, in which
// case they wait for release(); `failWrites` makes them fail.
class RecordingStatsSink final : public StatsSink {
public:
    std::vector<BreakSession> breaks;
    std::vector<LocalDateTime> focusMinutes;
    bool holdWrites = false;
    bool failWrites = false;

    QCoro::Task<void> recordBreak(BreakSession session) override {
        breaks.push_back(session);
        co_await gate();
    }
    QCoro::Task<void> addFocusMinutes(LocalDateTime now) override {
        focusMinutes.push_back(now);
        co_await gate();
    }

    void release() {
        auto pending = std::move(pending_);
        for (auto& completer : pending)
            completer.complete(failWrites ? std::make_exception_ptr(std::runtime_error("disk full"))
                                          : nullptr);
    }

private:
    Completion gate() {
        if (!holdWrites && !failWrites)
            return Completion();
        auto [completion, completer] = Completion::pending();
        pending_.push_back(std::move(completer));
        if (!holdWrites)
            release();
        return completion;
    }
    std::vector<Completion::Completer> pending_;
};

} // namespace kibu::test
