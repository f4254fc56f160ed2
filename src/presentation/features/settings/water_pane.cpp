/*
 * Sets the water reminders, their interval, the daily goal and the quick amounts, and sends each
 * change to the cubit through run_. The switch and the chips follow every state passed to show.
 * The quick amount fields go one way only: they take their text from the state the pane is built
 * with, and after that only send edits out.
 */
#include "presentation/features/settings/water_pane.h"

#include "core/utils/water_format.h"
#include "presentation/common/flow_layout.h"
#include "presentation/common/number_field.h"
#include "presentation/common/setting_row.h"
#include "presentation/common/toggle_switch.h"
#include "presentation/features/settings/model/settings_cubit.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kibu {

using namespace settings_pane;

WaterPane::WaterPane(SettingsCubit& cubit, const SettingsLoaded& s, RunOperation run)
    : cubit_(cubit)
    , run_(std::move(run)) {
    auto* column = paneColumn(this, QCoreApplication::translate("Settings", "Water"),
                              QCoreApplication::translate("Settings", "A small card now and then asks how much you drank."));
    enabled_ = toggleRow(
        QCoreApplication::translate("Settings", "Water reminders"), QCoreApplication::translate("Settings", "Only while the timer is running."),
        s.settings.waterEnabled, [this](bool on) {
            run_(cubit_.setWaterEnabled(on), QT_TRANSLATE_NOOP("Settings", "saving water reminders"));
        });
    column->addWidget(enabled_);
    interval_ =
        chips({20, 30, 45, 60}, s.settings.waterIntervalMinutes, minutesLabel,
              [this](const std::int64_t& v) {
                  run_(cubit_.setWaterInterval(v), QT_TRANSLATE_NOOP("Settings", "saving the reminder interval"));
              });
    addSection(column, QCoreApplication::translate("Settings", "Remind me every"), interval_);
    goal_ = chips(
        {1500, 2000, 2500, 3000}, s.settings.waterGoalMl,
        [](const std::int64_t& v) { return formatMl(v); },
        [this](const std::int64_t& v) {
            run_(cubit_.setWaterGoal(v), QT_TRANSLATE_NOOP("Settings", "saving the water goal"));
        });
    addSection(column, QCoreApplication::translate("Settings", "Daily goal"), goal_);

    // Has no parent yet; addSection below puts it into the pane's column, with the fields inside
    // it.
    auto* amounts = new QWidget;
    auto* flow = new FlowLayout(12, 12, amounts);
    // One field for each stored amount at this moment. The number of fields is fixed from here on,
    // even if a later state holds more or fewer amounts.
    for (int i = 0; i < int(s.settings.waterPresetsMl.size()); ++i) {
        auto* field = new NumberField(QString(),
                                      //: unit after a water amount field: millilitres
                                      QCoreApplication::translate("Settings", "ml"));
        field->setRange(50, 2000);
        field->setFixedWidth(150);
        field->setText(QString::number(s.settings.waterPresetsMl[std::size_t(i)]));
        //: %1 is the number of the quick amount field: 1, 2, 3
        field->edit()->setAccessibleName(QCoreApplication::translate("Settings", "Quick amount %1").arg(i + 1));
        // Runs on each edit, not on leaving the field, so typing 500 can save 50 on the way. i is
        // captured by value and tells the cubit which amount to replace; it counts from 0, while
        // the accessible name counts from 1.
        connect(field->edit(), &QLineEdit::textEdited, this, [this, field, i] {
            // Without a usable value nothing is sent, so the stored amount stays as it was and
            // only the message appears. The next valid edit clears the message before saving.
            if (const auto ml = field->value()) {
                field->setError(QString());
                run_(cubit_.setWaterPreset(i, *ml), QT_TRANSLATE_NOOP("Settings", "saving a quick amount"));
            } else {
                field->setError(QCoreApplication::translate("Settings", "Enter 50 to 2000"));
            }
        });
        flow->addWidget(field);
        amounts_.push_back(field);
    }
    addSection(column, QCoreApplication::translate("Settings", "Quick amounts"), amounts);
    column->addStretch(1);
    // Comes after the switch and chips are made, since show writes to all of them.
    show(s);
}

// A failed or outside change to a quick amount is therefore not reflected in its field until the
// pane is built anew.
void WaterPane::show(const SettingsLoaded& s) {
    switchOf(enabled_)->setChecked(s.settings.waterEnabled);
    interval_->setSelected(s.settings.waterIntervalMinutes);
    goal_->setSelected(s.settings.waterGoalMl);
    // The amount fields keep what the user typed: they read their text only when made.
}

} // namespace kibu
