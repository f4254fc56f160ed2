#pragma once

#include "core/assets/sprite_assets.h"
#include "core/local_date_time.h"
#include "core/random.h"

#include <QString>
#include <optional>
#include <set>
#include <vector>

namespace kibu {

class Clock;

// The part of the day by the local hour: 5-11 morning, 12-16 afternoon, 17-4 evening.
enum class DayPart { morning, afternoon, evening };
DayPart dayPartOf(const LocalDateTime& time);

// One beat of a warning chain: the companion's animation and a line of text (the English
// source text, translated where it is shown), held for `duration`, or to the end when there is
// none.
struct WarningStep {
    SpriteAnimation animation;
    QString text;
    std::optional<std::chrono::milliseconds> duration;
    bool operator==(const WarningStep&) const = default;
};

struct WarningChain {
    QString id;
    std::set<DayPart> dayParts;
    std::vector<WarningStep> steps;
    bool operator==(const WarningChain&) const = default;
};

// Picks the heads-up card's warning chain: one that suits the time of day, never the one shown
// last, and a single calm line for a user who keeps ignoring the cards.
class WarningChainPicker {
public:
    WarningChainPicker(Random random, const Clock& clock)
        : random_(std::move(random))
        , clock_(clock) {}

    static const std::vector<WarningChain>& chains();
    static const WarningChain& calm();

    WarningChain pick(bool weary);
    const std::optional<QString>& lastId() const { return lastId_; }

private:
    Random random_;
    const Clock& clock_;
    std::optional<QString> lastId_;
};

} // namespace kibu
