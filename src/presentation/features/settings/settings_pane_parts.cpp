/*
 * Builds the shared pieces of a settings pane: the column with its header, labelled sections, chip
 * choices and switch rows. A pane calls paneColumn first, appends its rows and sections from top
 * to bottom, and later reaches a row's switch through switchOf to write state into it. Nothing is
 * kept here between calls.
 */
#include "presentation/features/settings/settings_pane_parts.h"

#include "presentation/common/setting_row.h"
#include "presentation/common/toggle_switch.h"
#include "presentation/theme/text_style.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace kibu::settings_pane {

QString minutesLabel(const std::int64_t& v) {
    //: a duration in minutes, e.g. "25 min"
    return QCoreApplication::translate("Settings", "%1 min").arg(v);
}

// Installs the layout on pane, which must not have one yet. Spacing is 0, so every gap in the
// column is an explicit addSpacing and gaps simply add up.
QVBoxLayout* paneColumn(QWidget* pane, const QString& title, const QString& description) {
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(28, 24, 28, 28);
    column->setSpacing(0);
    auto* heading = makeLabel(title, TextStyle{22, QFont::Bold});
    heading->setAccessibleName(title);
    column->addWidget(heading);
    column->addSpacing(4);
    auto* about = makeLabel(description, TextStyle::body(), /*muted=*/true);
    about->setWordWrap(true);
    column->addWidget(about);
    column->addSpacing(16);
    return column;
}

QLabel* sectionLabel(const QString& text) {
    return makeLabel(text, TextStyle::label());
}

void addSection(QVBoxLayout* column, const QString& label, QWidget* control) {
    column->addSpacing(18);
    auto* title = sectionLabel(label);
    column->addWidget(title);
    column->addSpacing(10);
    column->addWidget(control);
    // A name the control already carries wins. Otherwise it takes the section's label, which is a
    // separate widget and not tied to the control.
    if (!control->accessibleName().isEmpty())
        return;
    control->setAccessibleName(label);
}

IntChoice* chips(std::vector<std::int64_t> values, std::int64_t selected,
                 std::function<QString(const std::int64_t&)> labelOf,
                 std::function<void(const std::int64_t&)> onSelected) {
    return new IntChoice(std::move(values), selected, std::move(labelOf), std::move(onSelected));
}

// The cast is unchecked: the row's trailing widget must be a ToggleSwitch, as in rows made by
// toggleRow.
ToggleSwitch* switchOf(SettingRow* row) {
    return static_cast<ToggleSwitch*>(row->trailing());
}

SettingRow* toggleRow(const QString& title, const QString& subtitle, bool value,
                      std::function<void(bool)> onChanged, bool divider) {
    auto* row = SettingRow::toggle(title, subtitle, value, std::move(onChanged), divider);
    switchOf(row)->setAccessibleName(title);
    switchOf(row)->setAccessibleDescription(subtitle);
    return row;
}

} // namespace kibu::settings_pane
