#include "presentation/features/settings/water_pane.h"

#include "core/utils/water_format.h"
#include "presentation/common/flow_layout.h"
#include "presentation/common/number_field.h"
#include "presentation/common/setting_row.h"
#include "presentation/common/toggle_switch.h"
#include "presentation/features/settings/model/settings_cubit.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace kibu {

using namespace settings_pane;

WaterPane::WaterPane(SettingsCubit& cubit, const SettingsLoaded& s, RunOperation run)
    : cubit_(cubit)
    , run_(std::move(run)) {
    auto* column = paneColumn(this, QStringLiteral("Water"),
                              QStringLiteral("A small card now and then asks how much you drank."));
    enabled_ = toggleRow(
        QStringLiteral("Water reminders"), QStringLiteral("Only while the timer is running."),
        s.settings.waterEnabled, [this](bool on) {
            run_(cubit_.setWaterEnabled(on), QStringLiteral("saving water reminders"));
        });
    column->addWidget(enabled_);
    interval_ =
        chips({20, 30, 45, 60}, s.settings.waterIntervalMinutes, minutesLabel,
              [this](const std::int64_t& v) {
                  run_(cubit_.setWaterInterval(v), QStringLiteral("saving the reminder interval"));
              });
    addSection(column, QStringLiteral("Remind me every"), interval_);
    goal_ = chips(
        {1500, 2000, 2500, 3000}, s.settings.waterGoalMl,
        [](const std::int64_t& v) { return formatMl(v); },
        [this](const std::int64_t& v) {
            run_(cubit_.setWaterGoal(v), QStringLiteral("saving the water goal"));
        });
    addSection(column, QStringLiteral("Daily goal"), goal_);

    auto* amounts = new QWidget;
    auto* flow = new FlowLayout(12, 12, amounts);
    for (int i = 0; i < int(s.settings.waterPresetsMl.size()); ++i) {
        auto* field = new NumberField(QString(), QStringLiteral("ml"));
        field->setRange(50, 2000);
        field->setFixedWidth(150);
        field->setText(QString::number(s.settings.waterPresetsMl[std::size_t(i)]));
        field->edit()->setAccessibleName(QStringLiteral("Quick amount %1").arg(i + 1));
        connect(field->edit(), &QLineEdit::textEdited, this, [this, field, i] {
            if (const auto ml = field->value()) {
                field->setError(QString());
                run_(cubit_.setWaterPreset(i, *ml), QStringLiteral("saving a quick amount"));
            } else {
                field->setError(QStringLiteral("Enter 50 to 2000"));
            }
        });
        flow->addWidget(field);
        amounts_.push_back(field);
    }
    addSection(column, QStringLiteral("Quick amounts"), amounts);
    column->addStretch(1);
    show(s);
}

void WaterPane::show(const SettingsLoaded& s) {
    switchOf(enabled_)->setChecked(s.settings.waterEnabled);
    interval_->setSelected(s.settings.waterIntervalMinutes);
    goal_->setSelected(s.settings.waterGoalMl);
    // The amount fields keep what the user typed: they read their text only when made.
}

} // namespace kibu
