#pragma once

#include "core/assets/sprite_assets.h"
#include "core/clock.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>

namespace kibu {

// A few seconds of something other than typing: `loops` plays of the animation.
struct DelightMoment {
    SpriteAnimation animation = SpriteAnimation::coffee;
    int loops = 1;
    double weight = 1.0;

    // The length of `loops` plays, to the nearest millisecond.
    std::chrono::milliseconds duration() const;

    bool operator==(const DelightMoment&) const = default;
};

inline constexpr std::array<DelightMoment, 3> kDelightMoments{{
    {SpriteAnimation::coffee, 3, 3.0},
    {SpriteAnimation::thinking, 2, 2.0},
    {SpriteAnimation::seatedBlink, 4, 3.0},
}};

// Decides, rarely and at random, whether the working character plays a moment and which: at
// least two minutes apart (on the monotonic clock, so a clock set back cannot silence them),
// one chance in four per roll after that, and the last moment made less likely to repeat.
// One picker is shared by every character view.
class DelightPicker {
public:
    static constexpr std::chrono::seconds kGap{120};
    static constexpr double kChance = 0.25;

    // `draw` gives numbers in [0, 1); `now` reads the monotonic clock.
    DelightPicker(std::function<double()> draw, std::function<MonotonicTime()> now);

    std::optional<DelightMoment> roll();

    MonotonicTime lastAt() const { return lastAt_; }
    const std::optional<DelightMoment>& lastPicked() const { return last_; }

private:
    std::function<double()> draw_;
    std::function<MonotonicTime()> now_;
    MonotonicTime lastAt_;
    std::optional<DelightMoment> last_;
};

} // namespace kibu
