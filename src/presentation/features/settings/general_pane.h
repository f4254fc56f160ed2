#pragma once

#include "presentation/features/settings/settings_pane_parts.h"
#include "presentation/features/settings/settings_panes.h"

class QComboBox;

namespace kibu {

class GraphemeLineEdit;
class SettingRow;

// The name, launch at login, the tray timer, sounds, the appearance and the language.
class GeneralPane final : public SettingsPaneWidget {
public:
    GeneralPane(SettingsCubit& cubit, const SettingsLoaded& s, RunOperation run);

    void show(const SettingsLoaded& s) override;
    QComboBox* languageChoice() const { return language_; }

private:
    SettingsCubit& cubit_;
    RunOperation run_;
    GraphemeLineEdit* name_;
    SettingRow* launch_;
    SettingRow* tray_;
    SettingRow* sounds_;
    PillChoice<Appearance>* appearance_;
    QComboBox* language_;
};

// The subtitle of the launch-at-login row.
QString launchAtLoginSubtitle(bool failed);

} // namespace kibu
