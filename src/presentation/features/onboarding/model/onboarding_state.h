#pragma once

#include "core/enums/break_mode.h"

#include <QString>

#include <cstdint>
#include <variant>

namespace kibu {

// The answers of the first-run walk while it is in progress.
struct OnboardingInput {
    std::int64_t workMinutes = 50;
    BreakMode mode = BreakMode::medium;
    int step = 0; // 0 greeting, 1 name, 2 rhythm, 3 extras, 4 all set
    bool headsUp = true;
    bool launchAtLogin = false;
    bool launchAtLoginFailed = false;
    bool waterEnabled = false;
    std::int64_t waterIntervalMinutes = 30;
    std::int64_t waterGoalMl = 2000;
    bool eyeRestEnabled = false;
    QString name; // as typed: at most 30 graphemes, not trimmed
    bool pauseWhenAway = true;
    bool holdDuringCalls = true;

    bool operator==(const OnboardingInput&) const = default;

    QString trimmedName() const { return name.trimmed(); }
    // Only the name card holds the walk back, until a name is given.
    bool canContinue() const { return step != 1 || !trimmedName().isEmpty(); }
};

// The answers were saved and the timer started.
struct OnboardingFinished {
    bool operator==(const OnboardingFinished&) const = default;
};

using OnboardingState = std::variant<OnboardingInput, OnboardingFinished>;

inline constexpr int kOnboardingSteps = 5;
inline constexpr int kOnboardingNameMaxGraphemes = 30;

} // namespace kibu
