/*
 * Turns a timer state into a plain status value and writes that value as JSON, as waybar's JSON or
 * as a readable line. timerStatus fills what follows from the timer; the break mode, call,
 * do-not-disturb and daily figures keep their defaults until the caller sets them. The state name
 * it stores is also the key statusLine branches on, so a renamed state has to change in both
 * places. worthTelling compares two finished values and decides whether a follower hears of the
 * newer one.
 */
#include "services/kibu_status.h"

#include "core/utils/time_format.h"
#include "services/tray_service.h"

#include <QLocale>
#include <QTime>
#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

namespace kibu {
namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

// Serves as the whole in a snooze's progress: with 120 s remaining, share gets 180 of 300 and
// gives 60.
constexpr Duration kSnoozeLength = 300s;

// Cuts fractions and never goes below zero: 59.9 s gives 59, an overdue -2 s gives 0.
std::int64_t wholeSecondsOf(Duration d) {
    return std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::seconds>(d).count());
}

// Whole seconds: a status names a second, not a microsecond.
LocalDateTime toSecond(LocalDateTime at) {
    constexpr std::int64_t kMicros = 1'000'000;
    return LocalDateTime::fromMicrosSinceEpoch(at.microsSinceEpoch() / kMicros * kMicros);
}

// The percentage is cut, not rounded, so 2 of 3 gives 66 and 100 appears only when the period is
// full. A zero length gives 0 instead of a division by zero, and the clamp catches a remaining
// time longer than the whole, which makes `done` negative.
int share(Duration done, Duration whole) {
    if (whole <= Duration::zero())
        return 0;
    const double part = double(done.count()) / double(whole.count());
    return int(std::clamp(part, 0.0, 1.0) * 100.0);
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

// An absent value becomes a JSON null, so its key stays in the object.
template <class T> Json orNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}

// Seconds are dropped, not rounded: 14:05:59 reads 14:05.
QString clockAt(LocalDateTime at) {
    return QLocale().toString(QTime(at.hour(), at.minute()), QStringLiteral("HH:mm"));
}

} // namespace

QString statusStateName(const TimerState& state) {
    // The variant's index picks the name, so the order here must match the alternatives of
    // TimerState. The assertion below catches a missing name but not two swapped ones.
    static const char* const kNames[] = {
        "not_started", "working",     "warning",      "on_break",     "break_complete", "snoozed",
        "catch_up",    "idle_paused", "stepped_away", "welcome_back", "paused"};
    static_assert(std::size(kNames) == std::variant_size_v<TimerState>);
    return QString::fromLatin1(kNames[state.index()]);
}

KibuStatus timerStatus(const TimerState& state, LocalDateTime now, Duration workLength) {
    KibuStatus status;
    status.state = statusStateName(state);
    status.shortText = TrayService::titleFor(state, false, true);
    // A countdown towards the next break.
    auto towardsBreak = [&](Duration remaining) {
        // Both values are cut to the second separately: at 10:00:00.6 with 90.7 s remaining, this
        // gives 90 seconds left and a break at 10:01:31.
        status.secondsLeft = wholeSecondsOf(remaining);
        status.nextBreakAt = toSecond(now + remaining);
    };
    if (const auto* s = std::get_if<TimerWorking>(&state)) {
        towardsBreak(s->remaining);
        status.percentage = share(workLength - s->remaining, workLength);
    } else if (const auto* s = std::get_if<TimerWarning>(&state)) {
        // A held break has no known start, so nextBreakAt stays empty; statusLine reads that
        // absence as "Break on hold".
        if (s->isBreakHeld()) {
            status.secondsLeft = 0;
            status.percentage = 100;
        } else {
            towardsBreak(s->remaining);
            status.percentage = share(workLength - s->remaining, workLength);
        }
    } else if (const auto* s = std::get_if<TimerOnBreak>(&state)) {
        status.secondsLeft = wholeSecondsOf(s->remaining());
        status.percentage = share(s->elapsed, s->total);
    } else if (std::holds_alternative<TimerBreakComplete>(state)) {
        status.percentage = 100;
    } else if (const auto* s = std::get_if<TimerSnoozed>(&state)) {
        towardsBreak(s->remaining);
        status.percentage = share(kSnoozeLength - s->remaining, kSnoozeLength);
    } else if (const auto* s = std::get_if<TimerCatchUp>(&state)) {
        towardsBreak(s->remaining);
        status.percentage = share(s->total - s->remaining, s->total);
    } else if (const auto* s = std::get_if<TimerSteppedAway>(&state)) {
        status.secondsLeft = wholeSecondsOf(s->remaining);
        status.awayUntil = toSecond(now + s->remaining);
        status.percentage = share(s->total - s->remaining, s->total);
    }
    // A state without a branch above keeps percentage 0 and has no seconds or times.
    return status;
}

QString statusTime(LocalDateTime at) {
    // The stored form carries milliseconds; a status names the second.
    return at.toIsoString().left(19);
}

QByteArray statusJson(const KibuStatus& status) {
    // The ordered JSON type keeps the keys in the order they are set here. The step-away end,
    // percentage and short text are left out of this object.
    Json json;
    json["state"] = utf8(status.state);
    json["seconds_left"] = orNull(status.secondsLeft);
    json["next_break_at"] =
        status.nextBreakAt ? Json(utf8(statusTime(*status.nextBreakAt))) : Json(nullptr);
    json["break_mode"] = utf8(toName(status.breakMode));
    json["do_not_disturb"] = status.doNotDisturb;
    json["in_call"] = status.inCall;
    json["breaks_today"] = status.breaksToday;
    json["focus_minutes_today"] = status.focusMinutesToday;
    json["streak"] = status.streak;
    json["water_today_ml"] = orNull(status.waterTodayMl);
    return QByteArray::fromStdString(json.dump());
}

QByteArray notRunningJson() {
    return QByteArrayLiteral("{\"state\":\"not_running\"}");
}

QByteArray waybarJson(const KibuStatus& status) {
    Json json;
    json["text"] = utf8(status.shortText.isEmpty() ? QStringLiteral("Kibu") : status.shortText);
    json["tooltip"] = utf8(statusLine(status));
    // Waybar offers the class to its style sheet, so renaming a state also breaks users' styling.
    json["class"] = utf8(status.state);
    json["percentage"] = status.percentage;
    return QByteArray::fromStdString(json.dump());
}

QString statusLine(const KibuStatus& status) {
    const QString& state = status.state;
    // Empty when nothing counts down; the branches that print it rely on timerStatus having set
    // the seconds for their state.
    const QString clock = status.secondsLeft
                              ? formatShortClock(std::chrono::seconds(*status.secondsLeft))
                              : QString();
    QString line;
    if (state == QLatin1String("working"))
        line = QStringLiteral("Working · %1 until your break").arg(clock);
    else if (state == QLatin1String("warning"))
        line = status.nextBreakAt ? QStringLiteral("Break in %1").arg(clock)
                                  : QStringLiteral("Break on hold");
    else if (state == QLatin1String("on_break"))
        line = QStringLiteral("On a break · %1 left").arg(clock);
    else if (state == QLatin1String("break_complete"))
        line = QStringLiteral("Break complete");
    else if (state == QLatin1String("snoozed"))
        line = QStringLiteral("Snoozed · %1 until your break").arg(clock);
    else if (state == QLatin1String("catch_up"))
        line = QStringLiteral("Break starts in %1").arg(clock);
    else if (state == QLatin1String("idle_paused"))
        line = QStringLiteral("Paused while you are away");
    else if (state == QLatin1String("stepped_away"))
        line = status.awayUntil
                   ? QStringLiteral("Stepped away until %1").arg(clockAt(*status.awayUntil))
                   : QStringLiteral("Stepped away");
    else if (state == QLatin1String("welcome_back"))
        line = QStringLiteral("Welcome back");
    else if (state == QLatin1String("paused"))
        line = QStringLiteral("Paused");
    else
        line = QStringLiteral("Not started");
    // Both notes can follow one line, the call first: "Paused · In a call · Do Not Disturb".
    if (status.inCall)
        line += QStringLiteral(" · In a call");
    if (status.doNotDisturb)
        line += QStringLiteral(" · Do Not Disturb");
    return line;
}

bool worthTelling(const KibuStatus& last, const KibuStatus& next, int everySeconds) {
    // What moves every second is compared apart.
    auto steady = [](KibuStatus s) {
        // Works on a copy, so the caller's values stay intact. A field added to KibuStatus counts
        // as a change worth telling unless it is cleared here.
        s.secondsLeft.reset();
        s.nextBreakAt.reset();
        s.awayUntil.reset();
        s.percentage = 0;
        s.shortText.clear();
        return s;
    };
    // Past this check both values have seconds or neither does, which is why testing `last` alone
    // is enough before both are dereferenced.
    if (steady(last) != steady(next) ||
        last.secondsLeft.has_value() != next.secondsLeft.has_value())
        return true;
    if (!last.secondsLeft)
        return false;
    // `last` must be the status last told, not the last one seen, or one-second steps would never
    // add up. With 10, a follower told 95 hears nothing at 86 and is told at 85; a jump upwards
    // counts as well.
    if (everySeconds > 0)
        return std::abs(*last.secondsLeft - *next.secondsLeft) >= everySeconds;
    // Compares whole minutes: 120 to 119 is told (2 against 1), while 119 to 61 stays quiet.
    return *last.secondsLeft / 60 != *next.secondsLeft / 60;
}

} // namespace kibu
