#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <chrono>
#include <compare>
#include <optional>

namespace kibu {

// Signed span with microsecond resolution.
using Duration = std::chrono::microseconds;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// A wall-clock date and time without zone, to the microsecond. The stored records need the
// microseconds, which QDateTime does not keep.
class LocalDateTime {
public:
    constexpr LocalDateTime() = default;
    static LocalDateTime fromMicrosSinceEpoch(std::int64_t micros);
    static LocalDateTime of(QDate date, int hour = 0, int minute = 0, int second = 0,
                            int microsecond = 0);

    QDate date() const;
    int hour() const;
    int minute() const;
    int second() const;
    int microsecond() const;
    std::int64_t microsSinceEpoch() const { return micros_; }

    // "2025-03-07T14:05:09.123456"; the microsecond digits appear only when not zero.
    QString toIsoString() const;
    // Accepts "YYYY-MM-DD", "YYYY-MM-DDTHH:MM[:SS[.fraction]]" (a space may stand for the T).
    static std::optional<LocalDateTime> parseIso(QStringView text);

    LocalDateTime operator+(Duration d) const { return LocalDateTime(micros_ + d.count()); }
    LocalDateTime operator-(Duration d) const { return LocalDateTime(micros_ - d.count()); }
    Duration operator-(LocalDateTime other) const { return Duration(micros_ - other.micros_); }
    auto operator<=>(const LocalDateTime&) const = default;

private:
    explicit constexpr LocalDateTime(std::int64_t micros) : micros_(micros) {}
    std::int64_t micros_ = 0;
};

// The day key of the stats store: "2025-03-07".
QString dayKey(QDate date);

// Whole seconds of a duration, for log lines and display ("304s" is built from this).
inline std::int64_t wholeSeconds(Duration d) {
    return std::chrono::duration_cast<std::chrono::seconds>(d).count();
}

} // namespace kibu
