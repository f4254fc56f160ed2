/*
 * Picks an occasional moment by weighted chance, after a minimum gap and a random draw.
 */
#include "presentation/features/timer/model/delight_picker.h"

#include <cmath>

namespace kibu {

std::chrono::milliseconds DelightMoment::duration() const {
    const SpriteInfo& info = spriteInfo(animation);
    const double ms = double(info.frames) * 1000.0 * loops / info.fps;
    return std::chrono::milliseconds(std::llround(ms));
}

// The gap counts from construction, so the first moment has to wait too.
DelightPicker::DelightPicker(std::function<double()> draw, std::function<MonotonicTime()> now)
    : draw_(std::move(draw))
    , now_(std::move(now))
    , lastAt_(now_()) {}

std::optional<DelightMoment> DelightPicker::roll() {
    const MonotonicTime now = now_();
    if (now - lastAt_ < kGap)
        return std::nullopt;
    // A lost draw leaves lastAt_ alone, so the next roll may try again.
    if (draw_() >= kChance)
        return std::nullopt;

    // After coffee the weights are 0.75, 2 and 3, sum 5.75. A draw of 0.5 gives 2.875, which falls
    // to 2.125, 0.125, then below zero: seatedBlink.
    std::array<double, kDelightMoments.size()> weights{};
    double sum = 0.0;
    for (std::size_t i = 0; i < kDelightMoments.size(); ++i) {
        const DelightMoment& moment = kDelightMoments[i];
        weights[i] = last_ && *last_ == moment ? moment.weight / 4.0 : moment.weight;
        sum += weights[i];
    }
    double value = draw_() * sum;
    DelightMoment picked = kDelightMoments.back(); // when rounding leaves the value at zero
    for (std::size_t i = 0; i < kDelightMoments.size(); ++i) {
        value -= weights[i];
        if (value < 0.0) {
            picked = kDelightMoments[i];
            break;
        }
    }
    last_ = picked;
    lastAt_ = now;
    return picked;
}

} // namespace kibu
