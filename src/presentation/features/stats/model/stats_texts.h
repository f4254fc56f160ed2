#pragma once

#include "presentation/features/stats/model/stats_state.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kibu {

// "1 day", otherwise "n days".
QString streakLabel(std::int64_t n);
// "Mon" .. "Sun" for each date, "Today" for the last.
QStringList weekLabels(const std::vector<QDate>& dates);
// The character's line under the stats.
QString mascotMessage(const StatsLoaded& state, const std::optional<QString>& name);
// "Jan" .. "Dec".
QStringList monthLabels();

} // namespace kibu
