/*
 * Defines the settings panes and a text name for each, which toName finds by value rather than by
 * position.
 */
#pragma once

#include "core/enums/enum_names.h"

namespace kibu {

// The panes of the settings window, in sidebar order.
enum class SettingsPane { timer, breakMode, exercises, water, smartPausing, general };

// The row count is part of the type, so a new pane needs both a row and a larger count.
inline constexpr std::array<std::pair<SettingsPane, const char*>, 6> kSettingsPaneNames{{
    {SettingsPane::timer, "timer"},
    {SettingsPane::breakMode, "breakMode"},
    {SettingsPane::exercises, "exercises"},
    {SettingsPane::water, "water"},
    {SettingsPane::smartPausing, "smartPausing"},
    {SettingsPane::general, "general"},
}};

inline QString toName(SettingsPane v) {
    return enumName(kSettingsPaneNames, v);
}

} // namespace kibu
