#pragma once

#include "core/clock.h"

namespace kibu::test {

// A clock that moves only when told to. `advance` moves wall time and the monotonic reading
// together, as real time passing does; `set` and `jump` move the wall time alone, as a
// daylight-saving change or a clock set by hand does.
class FakeClock final : public Clock {
public:
    explicit FakeClock(LocalDateTime start = LocalDateTime::of(QDate(2025, 3, 7), 9, 0))
        : now_(start) {}
    LocalDateTime now() const override { return now_; }
    MonotonicTime monotonic() const override { return monotonic_; }
    void set(LocalDateTime t) { now_ = t; }
    void jump(Duration d) { now_ = now_ + d; }
    void advance(Duration d) {
        now_ = now_ + d;
        monotonic_ += d;
    }

private:
    LocalDateTime now_;
    // Far from zero, so that a reading minus a long span stays a plain positive value.
    MonotonicTime monotonic_{std::chrono::hours(1000)};
};

} // namespace kibu::test
