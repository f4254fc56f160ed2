#include "presentation/features/about/model/about_texts.h"

#include "core/utils/time_format.h"
#include "core/utils/water_format.h"

#include <QCoreApplication>
#include <QStringList>

namespace kibu {

QString historyLine(const AboutState& state) {
    if (state.breaks < 1 && state.focusMinutes < 1 && state.waterMl < 1)
        return QCoreApplication::translate("About", "Your story with Kibu starts with your first break.");
    const QString focus = formatFocusMinutes(state.focusMinutes);
    const int breaks = int(state.breaks);
    if (state.waterMl > 0)
        //: %n breaks taken in all, %1 the focus time (e.g. "5h 20m"), %2 the water drunk (e.g. "1.5 L").
        //: English: "Together you have taken 1 break, %1 of focus, %2 of water." / "... %n breaks, ..."
        return QCoreApplication::translate(
                   "About", "Together you have taken %n breaks, %1 of focus, %2 of water.", nullptr, breaks)
            .arg(focus, formatLitres(state.waterMl));
    //: %n breaks taken in all, %1 the focus time (e.g. "5h 20m").
    //: English: "Together you have taken 1 break, %1 of focus." / "... %n breaks, %1 of focus."
    return QCoreApplication::translate("About", "Together you have taken %n breaks, %1 of focus.", nullptr,
                                       breaks)
        .arg(focus);
}

QString aboutNote() {
    return QCoreApplication::translate("About",
                                       "Kibu is a small desk companion that reminds you to stretch, rest your "
                                       "eyes and drink water. Everything stays on this computer: no accounts, "
                                       "no tracking.\n\nThank you for letting it look after you.");
}

} // namespace kibu
