#pragma once

#include <QString>

#include <optional>

namespace kibu {

// A whole decimal number of minutes from 1 to max, with white space around it allowed; none for
// anything else (empty, signs, fractions, letters, or too many digits).
std::optional<int> parseBoundedMinutes(const QString& text, int max);
// A custom step-away length: 1 to 480 minutes.
std::optional<int> parseStepAwayMinutes(const QString& text);
// A custom focus length: 1 to 240 minutes.
std::optional<int> parseWorkMinutes(const QString& text);

} // namespace kibu
