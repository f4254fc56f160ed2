#pragma once

#include "presentation/features/settings/settings_pane_parts.h"
#include "presentation/features/settings/settings_panes.h"

#include <vector>

namespace kibu {

class NumberField;
class SettingRow;

// Water reminders, their interval, the daily goal and the quick amounts.
class WaterPane final : public SettingsPaneWidget {
public:
    WaterPane(SettingsCubit& cubit, const SettingsLoaded& s, RunOperation run);

    void show(const SettingsLoaded& s) override;

private:
    SettingsCubit& cubit_;
    RunOperation run_;
    SettingRow* enabled_;
    settings_pane::IntChoice* interval_;
    settings_pane::IntChoice* goal_;
    std::vector<NumberField*> amounts_;
};

} // namespace kibu
