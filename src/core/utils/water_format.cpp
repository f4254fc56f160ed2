#include "core/utils/water_format.h"

#include <QCoreApplication>
#include <algorithm>

namespace kibu {

QString groupMl(std::int64_t ml) {
    const QString digits = QString::number(std::max<std::int64_t>(ml, 0));
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits[i];
    }
    return out;
}

QString formatMl(std::int64_t ml) {
    //: An amount of water in millilitres; %1 is the number (1,250)
    return QCoreApplication::translate("Common", "%1 ml").arg(groupMl(ml));
}

QString litresNumber(std::int64_t ml) {
    ml = std::max<std::int64_t>(ml, 0);
    QString out = QString::number(ml / 1000);
    if (const std::int64_t tenths = ml / 100 % 10; tenths != 0)
        out += QLatin1Char('.') + QString::number(tenths);
    return out;
}

QString formatLitres(std::int64_t ml) {
    //: An amount of water in litres; %1 is the number (1.5)
    return QCoreApplication::translate("Common", "%1 L").arg(litresNumber(ml));
}

} // namespace kibu
