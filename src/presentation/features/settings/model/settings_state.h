#pragma once

#include "data/models/settings/settings.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace kibu {

// What the settings window shows: the stored record, the two input errors, and how many of the
// latest breaks were skipped in a row (read once, when the window opens).
struct SettingsLoaded {
    Settings settings;
    bool customWorkInvalid = false;
    bool launchAtLoginFailed = false;
    int skippedInARow = 0;

    bool operator==(const SettingsLoaded&) const = default;
};

// The easier mode to suggest after three or more skips in a row, while the suggestion has not
// been answered; none from easy.
std::optional<BreakMode> suggestedMode(const Settings& settings, int skippedInARow);

// "Easy", "Medium", "Hard".
QString breakModeLabel(BreakMode mode);

} // namespace kibu
