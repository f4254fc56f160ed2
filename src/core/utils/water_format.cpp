#include "core/utils/water_format.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

namespace kibu {

QString groupMl(std::int64_t ml) {
    // Grouped as the locale groups: 1,050 in English, 1.050 in German.
    return QLocale().toString(qlonglong(std::max<std::int64_t>(ml, 0)));
}

QString formatMl(std::int64_t ml) {
    //: An amount of water in millilitres; %1 is the number (1,250)
    return QCoreApplication::translate("Common", "%1 ml").arg(groupMl(ml));
}

QString litresNumber(std::int64_t ml) {
    // Whole litres alone, else to the tenth below (1.2 L until 1.3 is reached).
    const std::int64_t tenths = std::max<std::int64_t>(ml, 0) / 100;
    const QLocale locale;
    return tenths % 10 == 0 ? locale.toString(qlonglong(tenths / 10))
                            : locale.toString(double(tenths) / 10.0, 'f', 1);
}

QString formatLitres(std::int64_t ml) {
    //: An amount of water in litres; %1 is the number (1.5)
    return QCoreApplication::translate("Common", "%1 L").arg(litresNumber(ml));
}

} // namespace kibu
