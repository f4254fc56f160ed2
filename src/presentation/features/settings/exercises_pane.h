#pragma once

#include "presentation/features/settings/settings_pane_parts.h"
#include "presentation/features/settings/settings_panes.h"

#include <utility>
#include <vector>

namespace kibu {

class ToggleSwitch;

// One switch per catalogue exercise; the last one on cannot be switched off.
class ExercisesPane final : public SettingsPaneWidget {
public:
    ExercisesPane(SettingsCubit& cubit, const SettingsLoaded& s, RunOperation run);

    void show(const SettingsLoaded& s) override;

private:
    SettingsCubit& cubit_;
    RunOperation run_;
    std::vector<std::pair<QString, ToggleSwitch*>> switches_;
};

} // namespace kibu
