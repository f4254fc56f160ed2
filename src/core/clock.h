#pragma once

#include "core/local_date_time.h"

namespace kibu {

// The source of the current local time; tests hand in one they move by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    LocalDateTime now() const override;
};

} // namespace kibu
