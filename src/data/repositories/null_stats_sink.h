#pragma once

#include "data/repositories/stats_sink.h"

namespace kibu {

// Keeps nothing; stands in until the stats log is wired to the engine.
class NullStatsSink final : public StatsSink {
public:
    QCoro::Task<void> recordBreak(BreakSession) override { co_return; }
    QCoro::Task<void> addFocusMinutes(LocalDateTime) override { co_return; }
};

} // namespace kibu
