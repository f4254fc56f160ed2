#include "core/utils/step_away_input.h"

#include <QCoreApplication>
#include <chrono>

namespace kibu {

std::optional<int> parseBoundedMinutes(QStringView text, int max) {
    const QStringView digits = text.trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    long long value = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        // Stop before the value could grow past what a long long holds.
        if (value > max)
            return std::nullopt;
    }
    if (value < 1)
        return std::nullopt;
    return int(value);
}

std::optional<int> parseStepAwayMinutes(QStringView text) {
    return parseBoundedMinutes(text, 480);
}

std::optional<int> parseWorkMinutes(QStringView text) {
    return parseBoundedMinutes(text, 240);
}

QString awayText(Duration d) {
    const auto m = std::chrono::duration_cast<std::chrono::minutes>(d).count();
    //: How long the user was away, less than a minute; fills "You were away for %1, ..."
    if (m < 1)
        return QCoreApplication::translate("WelcomeBack", "a moment");
    //: How long the user was away; fills "You were away for %1, ...".
    //: English: "1 minute" / "%n minutes"
    return QCoreApplication::translate("WelcomeBack", "%n minutes", nullptr, int(m));
}

QString minutesLabel(int minutes) {
    if (minutes == 60)
        return QCoreApplication::translate("StepAway", "1 hour");
    //: A number of minutes, short (90 min)
    return QCoreApplication::translate("StepAway", "%1 min").arg(minutes);
}

} // namespace kibu
