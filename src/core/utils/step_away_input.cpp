#include "core/utils/step_away_input.h"

namespace kibu {

std::optional<int> parseBoundedMinutes(const QString& text, int max) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Digits only, accumulated with a stop once past max, so no length of input can overflow.
    long long value = 0;
    for (QChar c : trimmed) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > max)
            return std::nullopt;
    }
    if (value < 1)
        return std::nullopt;
    return int(value);
}

std::optional<int> parseStepAwayMinutes(const QString& text) {
    return parseBoundedMinutes(text, 480);
}

std::optional<int> parseWorkMinutes(const QString& text) { return parseBoundedMinutes(text, 240); }

} // namespace kibu
