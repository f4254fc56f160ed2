#include "presentation/features/settings/settings_panes.h"

#include "presentation/features/settings/break_mode_pane.h"
#include "presentation/features/settings/exercises_pane.h"
#include "presentation/features/settings/general_pane.h"
#include "presentation/features/settings/smart_pausing_pane.h"
#include "presentation/features/settings/timer_pane.h"
#include "presentation/features/settings/water_pane.h"

namespace kibu {

QString settingsPaneLabel(SettingsPane pane) {
    switch (pane) {
    case SettingsPane::timer:
        return QStringLiteral("Timer");
    case SettingsPane::breakMode:
        return QStringLiteral("Break mode");
    case SettingsPane::exercises:
        return QStringLiteral("Exercises");
    case SettingsPane::water:
        return QStringLiteral("Water");
    case SettingsPane::smartPausing:
        return QStringLiteral("Smart pausing");
    case SettingsPane::general:
        return QStringLiteral("General");
    }
    return {};
}

SettingsPaneWidget* makeSettingsPane(SettingsPane pane, SettingsCubit& cubit,
                                     const SettingsLoaded& state, RunOperation run) {
    switch (pane) {
    case SettingsPane::timer:
        return new TimerPane(cubit, state, std::move(run));
    case SettingsPane::breakMode:
        return new BreakModePane(cubit, state, std::move(run));
    case SettingsPane::exercises:
        return new ExercisesPane(cubit, state, std::move(run));
    case SettingsPane::water:
        return new WaterPane(cubit, state, std::move(run));
    case SettingsPane::smartPausing:
        return new SmartPausingPane(cubit, state, std::move(run));
    case SettingsPane::general:
        break;
    }
    return new GeneralPane(cubit, state, std::move(run));
}

} // namespace kibu
