#pragma once

#include "core/local_date_time.h"

#include <QString>

namespace kibu {

// Minutes and seconds, each at least two digits: "50:00", "04:05", "125:00". Fractions of a
// second are dropped; a negative span reads "00:00".
QString formatClock(Duration d);
// Minutes unpadded, seconds two digits: "4:05", "0:30", "60:00".
QString formatShortClock(Duration d);
// Focus time in minutes: "45m", "1h", "1h 05m"; a negative count reads "0m".
QString formatFocusMinutes(long long minutes);

} // namespace kibu
