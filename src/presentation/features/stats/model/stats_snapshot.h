#pragma once

#include "presentation/features/stats/model/stats_state.h"

#include <QDate>

namespace kibu {

struct Settings;
class StatsRepository;
class WaterRepository;

// Computes the stats window's snapshot for `today` from memory: about 38 day records of breaks
// and at most 366 days of water.
StatsLoaded computeStatsSnapshot(const Settings& settings, const StatsRepository& stats,
                                 const WaterRepository& water, QDate today);

// "January" .. "December", independent of the system's locale.
QString monthName(int month);

} // namespace kibu
