#include "core/local_date_time.h"

#include <QRegularExpression>

namespace kibu {
namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr std::int64_t kMicrosPerDay = 86'400 * kMicrosPerSecond;
constexpr qint64 kEpochJulianDay = 2440588; // 1970-01-01

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    auto q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

std::int64_t microsOfDay(std::int64_t micros) {
    return micros - floorDiv(micros, kMicrosPerDay) * kMicrosPerDay;
}

} // namespace

LocalDateTime LocalDateTime::fromMicrosSinceEpoch(std::int64_t micros) {
    return LocalDateTime(micros);
}

LocalDateTime LocalDateTime::of(QDate date, int hour, int minute, int second, int microsecond) {
    const std::int64_t days = date.toJulianDay() - kEpochJulianDay;
    const std::int64_t seconds = (std::int64_t(hour) * 60 + minute) * 60 + second;
    return LocalDateTime(days * kMicrosPerDay + seconds * kMicrosPerSecond + microsecond);
}

QDate LocalDateTime::date() const {
    return QDate::fromJulianDay(floorDiv(micros_, kMicrosPerDay) + kEpochJulianDay);
}

int LocalDateTime::hour() const { return int(microsOfDay(micros_) / (3600 * kMicrosPerSecond)); }
int LocalDateTime::minute() const {
    return int(microsOfDay(micros_) / (60 * kMicrosPerSecond) % 60);
}
int LocalDateTime::second() const { return int(microsOfDay(micros_) / kMicrosPerSecond % 60); }
int LocalDateTime::microsecond() const { return int(microsOfDay(micros_) % kMicrosPerSecond); }

QString LocalDateTime::toIsoString() const {
    const QDate d = date();
    const int us = microsecond();
    QString text = QStringLiteral("%1-%2-%3T%4:%5:%6.%7")
                       .arg(d.year(), 4, 10, QLatin1Char('0'))
                       .arg(d.month(), 2, 10, QLatin1Char('0'))
                       .arg(d.day(), 2, 10, QLatin1Char('0'))
                       .arg(hour(), 2, 10, QLatin1Char('0'))
                       .arg(minute(), 2, 10, QLatin1Char('0'))
                       .arg(second(), 2, 10, QLatin1Char('0'))
                       .arg(us / 1000, 3, 10, QLatin1Char('0'));
    if (us % 1000 != 0)
        text += QStringLiteral("%1").arg(us % 1000, 3, 10, QLatin1Char('0'));
    return text;
}

std::optional<LocalDateTime> LocalDateTime::parseIso(QStringView text) {
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d{1,9}))?)?)?$)"));
    const auto match = pattern.match(text.toString());
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.capturedView(1).toInt(), match.capturedView(2).toInt(),
                     match.capturedView(3).toInt());
    if (!date.isValid())
        return std::nullopt;
    const int hour = match.capturedView(4).toInt();
    const int minute = match.capturedView(5).toInt();
    const int second = match.capturedView(6).toInt();
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    QString fraction = match.captured(7);
    fraction = fraction.left(6).leftJustified(6, QLatin1Char('0'));
    const int micros = match.capturedLength(7) > 0 ? fraction.toInt() : 0;
    return of(date, hour, minute, second, micros);
}

QString dayKey(QDate date) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

} // namespace kibu
