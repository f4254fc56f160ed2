#include "presentation/features/settings/model/settings_state.h"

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
        return QStringLiteral("Easy");
    case BreakMode::medium:
        return QStringLiteral("Medium");
    case BreakMode::hard:
        return QStringLiteral("Hard");
    }
    return {};
}

} // namespace kibu
