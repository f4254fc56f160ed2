#include "presentation/features/settings/model/settings_state.h"

#include <QCoreApplication>

namespace kibu {

std::optional<BreakMode> suggestedMode(const Settings& settings, int skippedInARow) {
    if (settings.modeSuggestionHandled || skippedInARow < 3)
        return std::nullopt;
    switch (settings.breakMode) {
    case BreakMode::hard:
        return BreakMode::medium;
    case BreakMode::medium:
        return BreakMode::easy;
    case BreakMode::easy:
        break;
    }
    return std::nullopt;
}

QString breakModeLabel(BreakMode mode) {
    switch (mode) {
    case BreakMode::easy:
        //: a break mode (how strict breaks are)
        return QCoreApplication::translate("Settings", "Easy");
    case BreakMode::medium:
        //: a break mode (how strict breaks are)
        return QCoreApplication::translate("Settings", "Medium");
    case BreakMode::hard:
        //: a break mode (how strict breaks are)
        return QCoreApplication::translate("Settings", "Hard");
    }
    return {};
}

} // namespace kibu
