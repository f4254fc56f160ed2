/*
 * Shows one switch per catalogue exercise and turns each flip into a save through the cubit. The
 * constructor builds the rows and fills switches_, then show() sets every switch from the stored
 * set of disabled ids. That set names the exercises that are off, so an exercise missing from it
 * counts as on.
 */
#include "presentation/features/settings/exercises_pane.h"

#include "data/repositories/exercise_repository.h"
#include "presentation/common/setting_row.h"
#include "presentation/common/toggle_switch.h"
#include "presentation/features/settings/model/settings_cubit.h"
#include "presentation/theme/text_style.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kibu {

using namespace settings_pane;

ExercisesPane::ExercisesPane(SettingsCubit& cubit, const SettingsLoaded& s, RunOperation run)
    : cubit_(cubit)
    , run_(std::move(run)) {
    auto* column = paneColumn(this, QCoreApplication::translate("Settings", "Exercises"),
                              QCoreApplication::translate("Settings", "We rotate these so breaks never feel repetitive."));
    for (const Exercise& exercise : ExerciseRepository::catalogue()) {
        auto* trailing = new QWidget;
        auto* row = new QHBoxLayout(trailing);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(12);
        //: an exercise's length in seconds, e.g. "30s"
        auto* seconds = makeLabel(QCoreApplication::translate("Settings", "%1s").arg(exercise.seconds),
                                  TextStyle{12, QFont::Bold});
        row->addWidget(seconds);
        auto* toggle = new ToggleSwitch(true);
        toggle->setAccessibleName(exercise.displayName());
        toggle->setAccessibleDescription(exercise.displayInstruction());
        const QString id = exercise.id;
        connect(toggle, &ToggleSwitch::changeRequested, this, [this, id](bool on) {
            run_(cubit_.setExerciseEnabled(id, on), QT_TRANSLATE_NOOP("Settings", "saving the exercises"));
        });
        row->addWidget(toggle);
        column->addWidget(new SettingRow(exercise.displayName(), exercise.displayInstruction(), trailing));
        switches_.push_back({exercise.id, toggle});
    }
    column->addStretch(1);
    // The switches were built as on; this call, made once switches_ is full, gives them their
    // stored values.
    show(s);
}

void ExercisesPane::show(const SettingsLoaded& s) {
    int on = 0;
    // Counting takes a pass of its own, as the lock below needs the total. With three switches and
    // two ids disabled, on is 1 and the one enabled switch locks; when a second goes on, on is 2
    // and both can be flipped.
    for (const auto& [id, toggle] : switches_)
        on += s.settings.disabledExerciseIds.count(id) ? 0 : 1;
    for (const auto& [id, toggle] : switches_) {
        const bool enabled = !s.settings.disabledExerciseIds.count(id);
        toggle->setChecked(enabled);
        // The last one on cannot be switched off.
        toggle->setEnabled(!(enabled && on == 1));
    }
}

} // namespace kibu
