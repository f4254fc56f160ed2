#include "core/utils/time_format.h"

#include <QCoreApplication>

#include <algorithm>

namespace kibu {

namespace {

QString twoDigits(long long n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

long long clockSeconds(Duration d) {
    return std::max<long long>(wholeSeconds(d), 0);
}

} // namespace

QString formatClock(Duration d) {
    const long long s = clockSeconds(d);
    return twoDigits(s / 60) + QLatin1Char(':') + twoDigits(s % 60);
}

QString formatShortClock(Duration d) {
    const long long s = clockSeconds(d);
    return QString::number(s / 60) + QLatin1Char(':') + twoDigits(s % 60);
}

QString formatFocusMinutes(long long minutes) {
    const long long n = std::max(minutes, 0LL);
    const long long h = n / 60;
    const long long m = n % 60;
    //: Focus time under an hour, short; %1 is the minutes (25m)
    if (h == 0)
        return QCoreApplication::translate("Common", "%1m").arg(m);
    //: Focus time in whole hours, short; %1 is the hours (2h)
    if (m == 0)
        return QCoreApplication::translate("Common", "%1h").arg(h);
    //: Focus time, short; %1 is the hours, %2 the minutes as two digits (1h 05m)
    return QCoreApplication::translate("Common", "%1h %2m").arg(QString::number(h), twoDigits(m));
}

} // namespace kibu
