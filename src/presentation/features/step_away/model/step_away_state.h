#pragma once

#include "core/local_date_time.h"

#include <QString>
#include <optional>
#include <variant>

namespace kibu {

enum class StepAwayChoice { coffee, lunch, walk, custom };

inline constexpr StepAwayChoice kStepAwayChoices[] = {StepAwayChoice::coffee, StepAwayChoice::lunch,
                                                      StepAwayChoice::walk, StepAwayChoice::custom};

// The fixed length of a choice in minutes; none for custom.
std::optional<int> stepAwayMinutes(StepAwayChoice choice);
// "Coffee", "Lunch", "Walk or errands"; empty for custom, whose tile shows its minutes.
QString stepAwayLabel(StepAwayChoice choice);

struct StepAwayInput {
    StepAwayChoice selected = StepAwayChoice::lunch;
    std::optional<int> customMinutes = 45;
    // The last Start found the timer stopped, so nothing was handed to it.
    bool timerStopped = false;

    // The length Start would hand over; none when the custom minutes are not set.
    std::optional<Duration> duration() const;

    bool operator==(const StepAwayInput&) const = default;
};

// The step-away was handed to the engine.
struct StepAwayStarted {
    bool operator==(const StepAwayStarted&) const = default;
};

using StepAwayState = std::variant<StepAwayInput, StepAwayStarted>;

} // namespace kibu
