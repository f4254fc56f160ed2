#pragma once

#include "core/local_date_time.h"

namespace kibu {

// Time since the machine booted, counting the time it spent asleep: a steady clock stops
// while the machine is suspended, so it cannot tell how long a lid stayed closed.
class BootClock {
public:
    virtual ~BootClock() = default;
    virtual Duration sinceBoot() const = 0;
};

class SystemBootClock final : public BootClock {
public:
    Duration sinceBoot() const override;
};

} // namespace kibu
