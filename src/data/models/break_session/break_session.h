#pragma once

#include "core/enums/break_type.h"
#include "core/local_date_time.h"

namespace kibu {

// One finished break as the stats log stores it.
struct BreakSession {
    LocalDateTime start;
    LocalDateTime end;
    BreakOutcome outcome = BreakOutcome::completed;
    BreakType type = BreakType::scheduled;
    bool emergency = false;

    bool operator==(const BreakSession&) const = default;
};

} // namespace kibu
