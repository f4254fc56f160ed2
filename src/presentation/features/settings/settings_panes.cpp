/*
 * Turns a SettingsPane value into its sidebar label and into a new widget for that pane. Both
 * functions switch over the same six values, so a new pane needs a case in each. They differ for a
 * value outside the cases: the label comes back empty, while the factory falls back to the general
 * pane.
 */
#include "presentation/features/settings/settings_panes.h"

#include "presentation/features/settings/break_mode_pane.h"
#include "presentation/features/settings/exercises_pane.h"
#include "presentation/features/settings/general_pane.h"
#include "presentation/features/settings/smart_pausing_pane.h"
#include "presentation/features/settings/timer_pane.h"
#include "presentation/features/settings/water_pane.h"

#include <QCoreApplication>

namespace kibu {

QString settingsPaneLabel(SettingsPane pane) {
    switch (pane) {
    case SettingsPane::timer:
        //: a settings section in the sidebar
        return QCoreApplication::translate("Settings", "Timer");
    case SettingsPane::breakMode:
        return QCoreApplication::translate("Settings", "Break mode");
    case SettingsPane::exercises:
        return QCoreApplication::translate("Settings", "Exercises");
    case SettingsPane::water:
        //: a settings section: water reminders
        return QCoreApplication::translate("Settings", "Water");
    case SettingsPane::smartPausing:
        return QCoreApplication::translate("Settings", "Smart pausing");
    case SettingsPane::general:
        return QCoreApplication::translate("Settings", "General");
    }
    return {};
}

// No parent is passed on, so the caller has to take ownership of the widget. A pane such as
// TimerPane keeps cubit by reference, so the cubit must outlive it; run is moved into the one pane
// that is built.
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
    // Leaves the switch to share the last return with unlisted values, so the result is never
    // null.
    case SettingsPane::general:
        break;
    }
    return new GeneralPane(cubit, state, std::move(run));
}

} // namespace kibu
