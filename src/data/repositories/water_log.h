#pragma once

#include <qcoro/qcorotask.h>

#include <cstdint>

namespace kibu {

// The two writes the water reminder makes to the water log: a drink and a skipped prompt.
// Both complete when written and throw when the write fails.
class WaterLog {
public:
    virtual ~WaterLog() = default;
    // An amount below 1 writes nothing.
    virtual QCoro::Task<void> add(std::int64_t ml) = 0;
    // Counts one skipped prompt for today.
    virtual QCoro::Task<void> recordSkip() = 0;
};

} // namespace kibu
