/*
 * Maps the choices to minutes and names, and works out the length that a given input stands for.
 */
#include "presentation/features/step_away/model/step_away_state.h"

#include <chrono>

#include <QCoreApplication>

namespace kibu {

std::optional<int> stepAwayMinutes(StepAwayChoice choice) {
    switch (choice) {
    case StepAwayChoice::coffee:
        return 10;
    case StepAwayChoice::lunch:
        return 30;
    case StepAwayChoice::walk:
        return 60;
    // Listed by name instead of a default, so that compilers can warn when a new choice is missing
    // here.
    case StepAwayChoice::custom:
        break;
    }
    return std::nullopt;
}

QString stepAwayLabel(StepAwayChoice choice) {
    switch (choice) {
    case StepAwayChoice::coffee:
        //: a reason to step away, shown on a tile under its length
        return QCoreApplication::translate("StepAway", "Coffee");
    case StepAwayChoice::lunch:
        return QCoreApplication::translate("StepAway", "Lunch");
    case StepAwayChoice::walk:
        return QCoreApplication::translate("StepAway", "Walk or errands");
    case StepAwayChoice::custom:
        break;
    }
    return {};
}

std::optional<Duration> StepAwayInput::duration() const {
    // Lunch gives 30 whatever the custom minutes are; custom gives 45 if 45 is set, and nothing
    // while customMinutes is empty.
    const std::optional<int> minutes =
        selected == StepAwayChoice::custom ? customMinutes : stepAwayMinutes(selected);
    if (!minutes)
        return std::nullopt;
    return std::chrono::minutes(*minutes);
}

} // namespace kibu
