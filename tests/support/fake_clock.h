#pragma once

#include "core/clock.h"

namespace kibu::test {

// A clock that moves only when told to.
class FakeClock final : public Clock {
public:
    explicit FakeClock(LocalDateTime start = LocalDateTime::of(QDate(2025, 3, 7), 9, 0))
        : now_(start) {}
    LocalDateTime now() const override { return now_; }
    void set(LocalDateTime t) { now_ = t; }
    void advance(Duration d) { now_ = now_ + d; }

private:
    LocalDateTime now_;
};

} // namespace kibu::test
