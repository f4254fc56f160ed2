#pragma once

#include "core/enums/settings_pane.h"
#include "presentation/features/settings/model/settings_state.h"

#include <QWidget>
#include <functional>
#include <qcoro/qcorotask.h>
#include <vector>

class QLabel;

namespace kibu {

class NumberField;
class SettingsCubit;

// Starts a view-model operation; the settings view reports its failure.
using RunOperation = std::function<void(QCoro::Task<void> task, QString what)>;

// One pane of the settings window. It is built once from the state of the moment and then
// follows every published state in place, so that keyboard focus and typed text survive saves.
class SettingsPaneWidget : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPaneWidget(QWidget* parent = nullptr)
        : QWidget(parent) {}
    virtual void show(const SettingsLoaded& state) = 0;
};

// The label of a pane in the sidebar: "Timer", "Break mode", …
QString settingsPaneLabel(SettingsPane pane);

// The pane's widget, showing state, calling the cubit's operations through run.
SettingsPaneWidget* makeSettingsPane(SettingsPane pane, SettingsCubit& cubit,
                                     const SettingsLoaded& state, RunOperation run);

} // namespace kibu
