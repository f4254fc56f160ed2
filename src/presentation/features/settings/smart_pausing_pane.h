#pragma once

#include "presentation/features/settings/settings_pane_parts.h"
#include "presentation/features/settings/settings_panes.h"

namespace kibu {

class SettingRow;

// Pausing when away, holding breaks during calls, do not disturb and the away time.
class SmartPausingPane final : public SettingsPaneWidget {
public:
    SmartPausingPane(SettingsCubit& cubit, const SettingsLoaded& s, RunOperation run);

    void show(const SettingsLoaded& s) override;

private:
    SettingsCubit& cubit_;
    RunOperation run_;
    SettingRow* away_;
    SettingRow* calls_;
    SettingRow* dnd_;
    settings_pane::IntChoice* idle_;
};

} // namespace kibu
