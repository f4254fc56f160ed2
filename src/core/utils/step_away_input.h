#pragma once

#include "core/local_date_time.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace kibu {

// A whole number of minutes typed by the user: white space around it is allowed, anything but
// decimal digits is not, and it must lie in 1..max. Any number of digits is safe to pass.
std::optional<int> parseBoundedMinutes(QStringView text, int max);
// A custom step-away length: 1 to 480 minutes.
std::optional<int> parseStepAwayMinutes(QStringView text);
// A custom work length: 1 to 240 minutes.
std::optional<int> parseWorkMinutes(QStringView text);

// How long the user was away: "a moment", "1 minute", "125 minutes".
QString awayText(Duration d);
// A tile's length: "1 hour" for 60, else "45 min".
QString minutesLabel(int minutes);

} // namespace kibu
