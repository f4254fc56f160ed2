#pragma once

#include "presentation/common/pill_choice.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace kibu {

class SettingRow;
class ToggleSwitch;

// The pieces every settings pane is built from.
namespace settings_pane {

using IntChoice = PillChoice<std::int64_t>;

QString minutesLabel(const std::int64_t& v);

// A pane's column: header, then its sections.
QVBoxLayout* paneColumn(QWidget* pane, const QString& title, const QString& description);

QLabel* sectionLabel(const QString& text);

// A section: its bold label, then its control.
void addSection(QVBoxLayout* column, const QString& label, QWidget* control);

IntChoice* chips(std::vector<std::int64_t> values, std::int64_t selected,
                 std::function<QString(const std::int64_t&)> labelOf,
                 std::function<void(const std::int64_t&)> onSelected);

ToggleSwitch* switchOf(SettingRow* row);

SettingRow* toggleRow(const QString& title, const QString& subtitle, bool value,
                      std::function<void(bool)> onChanged, bool divider = true);

} // namespace settings_pane
} // namespace kibu
