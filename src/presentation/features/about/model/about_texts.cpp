#include "presentation/features/about/model/about_texts.h"

#include "core/utils/time_format.h"
#include "core/utils/water_format.h"

#include <QStringList>

namespace kibu {

QString historyLine(const AboutState& state) {
    if (state.breaks < 1 && state.focusMinutes < 1 && state.waterMl < 1)
        return QStringLiteral("Your story with Kibu starts with your first break.");
    QStringList parts;
    parts << QString::number(state.breaks) +
                 (state.breaks == 1 ? QStringLiteral(" break") : QStringLiteral(" breaks"));
    parts << formatFocusMinutes(state.focusMinutes) + QStringLiteral(" of focus");
    if (state.waterMl > 0)
        parts << formatLitres(state.waterMl) + QStringLiteral(" of water");
    return QStringLiteral("Together you have taken ") + parts.join(QStringLiteral(", ")) +
           QLatin1Char('.');
}

QString aboutNote() {
    return QStringLiteral("Kibu is a small desk companion that reminds you to stretch, rest your "
                          "eyes and drink water. Everything stays on this computer: no accounts, "
                          "no tracking.\n\nThank you for letting it look after you.");
}

} // namespace kibu
