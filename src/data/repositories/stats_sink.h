#pragma once

#include "core/local_date_time.h"
#include "data/models/break_session/break_session.h"

#include <qcoro/qcorotask.h>

namespace kibu {

// Where the timer engine reports finished breaks and focus minutes. The engine starts both calls
// without waiting for them.
class StatsSink {
public:
    virtual ~StatsSink() = default;
    virtual QCoro::Task<void> recordBreak(BreakSession session) = 0;
    virtual QCoro::Task<void> addFocusMinutes(LocalDateTime now) = 0;
};

} // namespace kibu
