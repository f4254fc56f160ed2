#include "presentation/features/step_away/model/step_away_state.h"

#include <chrono>

namespace kibu {

std::optional<int> stepAwayMinutes(StepAwayChoice choice) {
    switch (choice) {
    case StepAwayChoice::coffee:
        return 10;
    case StepAwayChoice::lunch:
        return 30;
    case StepAwayChoice::walk:
        return 60;
    case StepAwayChoice::custom:
        break;
    }
    return std::nullopt;
}

QString stepAwayLabel(StepAwayChoice choice) {
    switch (choice) {
    case StepAwayChoice::coffee:
        return QStringLiteral("Coffee");
    case StepAwayChoice::lunch:
        return QStringLiteral("Lunch");
    case StepAwayChoice::walk:
        return QStringLiteral("Walk or errands");
    case StepAwayChoice::custom:
        break;
    }
    return {};
}

std::optional<Duration> StepAwayInput::duration() const {
    const std::optional<int> minutes =
        selected == StepAwayChoice::custom ? customMinutes : stepAwayMinutes(selected);
    if (!minutes)
        return std::nullopt;
    return std::chrono::minutes(*minutes);
}

} // namespace kibu
