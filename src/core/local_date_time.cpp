/*
 * Keeps a wall-clock date and time as one count of microseconds since midnight on 1970-01-01, with
 * no time zone, and converts it to and from calendar fields and ISO text. The accessors split the
 * count into a day number, rounded down, and a remainder within that day, so times before 1970
 * work as well. parseIso moves a cursor through the text, checks the fields and passes them to
 * of(), which checks nothing itself.
 */
#include "core/local_date_time.h"


namespace kibu {
namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr std::int64_t kMicrosPerDay = 86'400 * kMicrosPerSecond;
constexpr qint64 kEpochJulianDay = 2440588; // 1970-01-01

// C++ division drops the fraction towards zero; this rounds down when the signs differ and a
// remainder is left. For -1 microsecond plain division gives day 0, this gives day -1, which is
// 1969-12-31.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    auto q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// The result is never negative: -1 gives 86,399,999,999, which reads as 23:59:59.999999.
std::int64_t microsOfDay(std::int64_t micros) {
    return micros - floorDiv(micros, kMicrosPerDay) * kMicrosPerDay;
}

} // namespace

LocalDateTime LocalDateTime::fromMicrosSinceEpoch(std::int64_t micros) {
    return LocalDateTime(micros);
}

// The fields are simply added up, so hour 24 would give midnight of the next day.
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
    // The last three digits appear only when they are not all zero: 120000 microseconds end in
    // .120, 120034 in .120034.
    if (us % 1000 != 0)
        text += QStringLiteral("%1").arg(us % 1000, 3, 10, QLatin1Char('0'));
    return text;
}

std::optional<LocalDateTime> LocalDateTime::parseIso(QStringView text) {
    // YYYY-MM-DD, then optionally [T ]HH:MM, :SS and a fraction of 1 to 9 digits after . or ,
    // Read by hand: every stored break goes through here when the history is read, and a
    // regular expression costs time and a library's pages for this fixed shape.
    qsizetype at = 0;
    // Reads exactly `digits` ASCII digits; the cursor moves only when all of them are there.
    const auto number = [&](int digits) -> std::optional<int> {
        if (at + digits > text.size())
            return std::nullopt;
        int value = 0;
        for (int i = 0; i < digits; ++i) {
            const char16_t c = text[at + i].unicode();
            if (c < u'0' || c > u'9')
                return std::nullopt;
            value = value * 10 + (c - u'0');
        }
        at += digits;
        return value;
    };
    // Steps over one character if it is among the marks, and returns false at the end of the text.
    const auto take = [&](std::initializer_list<char16_t> marks) {
        if (at >= text.size())
            return false;
        for (const char16_t mark : marks)
            if (text[at].unicode() == mark) {
                ++at;
                return true;
            }
        return false;
    };

    const auto year = number(4);
    // Each step runs only if the one before succeeded, so testing `day` alone covers all three.
    const auto month = year && take({u'-'}) ? number(2) : std::nullopt;
    const auto day = month && take({u'-'}) ? number(2) : std::nullopt;
    if (!day)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    int hour = 0, minute = 0, second = 0, micros = 0;
    if (take({u'T', u' '})) {
        const auto h = number(2);
        const auto m = h && take({u':'}) ? number(2) : std::nullopt;
        if (!m)
            return std::nullopt;
        hour = *h;
        minute = *m;
        if (take({u':'})) {
            const auto sec = number(2);
            if (!sec)
                return std::nullopt;
            second = *sec;
            if (take({u'.', u','})) {
                int digits = 0;
                // Digits seven to nine are stepped over but dropped without rounding.
                for (; digits < 9 && at < text.size() && text[at].unicode() >= u'0' &&
                       text[at].unicode() <= u'9';
                     ++digits, ++at)
                    if (digits < 6)
                        micros = micros * 10 + (text[at].unicode() - u'0');
                if (digits == 0)
                    return std::nullopt;
                // Scales a short fraction to microseconds: .5 leaves 5 after one digit, and five
                // multiplications make it 500000.
                for (int i = std::min(digits, 6); i < 6; ++i)
                    micros *= 10;
            }
        }
    }
    // Anything left over, such as a zone suffix or a tenth fraction digit, makes the whole text
    // invalid.
    if (at != text.size() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return of(date, hour, minute, second, micros);
}

// The zero padding makes keys of four-digit years sort as text in date order.
QString dayKey(QDate date) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

} // namespace kibu
