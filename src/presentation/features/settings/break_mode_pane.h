#pragma once

#include "presentation/features/settings/settings_pane_parts.h"
#include "presentation/features/settings/settings_panes.h"

#include <utility>
#include <vector>

class QLabel;
class QPushButton;

namespace kibu {

class OptionCard;
class ValueSlider;

// The three break modes as cards, what the chosen one needs, and the easier-mode suggestion.
class BreakModePane final : public SettingsPaneWidget {
public:
    BreakModePane(SettingsCubit& cubit, const SettingsLoaded& s, RunOperation run);

    void show(const SettingsLoaded& s) override;

private:
    SettingsCubit& cubit_;
    RunOperation run_;
    QWidget* suggestion_;
    QLabel* suggestionText_;
    QPushButton* accept_;
    QPushButton* keep_;
    std::vector<std::pair<BreakMode, OptionCard*>> cards_;
    QWidget* unlockBox_;
    QLabel* unlockLine_;
    ValueSlider* unlock_;
    QWidget* emergencyBox_;
    settings_pane::IntChoice* emergency_;
};

} // namespace kibu
