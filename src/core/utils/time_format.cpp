#include "core/utils/time_format.h"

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
    if (h == 0)
        return QString::number(m) + QLatin1Char('m');
    if (m == 0)
        return QString::number(h) + QLatin1Char('h');
    return QString::number(h) + QStringLiteral("h ") + twoDigits(m) + QLatin1Char('m');
}

} // namespace kibu
