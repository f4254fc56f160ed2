#pragma once

#include "core/enums/break_mode.h"
#include "core/local_date_time.h"
#include "core/timer/timer_state.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace kibu {

// What Kibu tells a status bar or a script about itself: one value, written out as Kibu's own
// JSON object, waybar's JSON or a line a person reads.
struct KibuStatus {
    // "not_started", "working", … : the timer state's name for outsiders.
    QString state = QStringLiteral("not_started");
    // Whole seconds left in the running period or break; none where nothing counts down.
    std::optional<std::int64_t> secondsLeft;
    std::optional<LocalDateTime> nextBreakAt;
    // When a step-away ends; only for the line a person reads.
    std::optional<LocalDateTime> awayUntil;
    // 0..100: how far the running period or break is.
    int percentage = 0;
    // The short clock a status bar shows ("23:41", "Break", "Paused"); empty when idle.
    QString shortText;
    BreakMode breakMode = BreakMode::medium;
    bool doNotDisturb = false;
    bool inCall = false;
    std::int64_t breaksToday = 0;
    std::int64_t focusMinutesToday = 0;
    std::int64_t streak = 0;
    // None while water reminders are off.
    std::optional<std::int64_t> waterTodayMl;

    bool operator==(const KibuStatus&) const = default;
};

// The outsider's name of a timer state: "working", "on_break", …
QString statusStateName(const TimerState& state);

// The timer part of a status: state, seconds left, next break, progress and short text.
// `workLength` is the configured work period, for the progress of a work countdown.
KibuStatus timerStatus(const TimerState& state, LocalDateTime now, Duration workLength);

// A local date and time to the second: "2025-03-07T09:02:00".
QString statusTime(LocalDateTime at);

// Kibu's own JSON object, on one line.
QByteArray statusJson(const KibuStatus& status);
// The object a status bar shows while no Kibu runs.
QByteArray notRunningJson();
// Waybar's custom-module JSON: text, tooltip, class and percentage.
QByteArray waybarJson(const KibuStatus& status);
// "Working · 23:41 until your break", "Paused", …
QString statusLine(const KibuStatus& status);

// Whether a follower that last saw `last` is told `next`: on any change but the countdown, and
// while counting once a minute, or every `everySeconds` when that is above zero.
bool worthTelling(const KibuStatus& last, const KibuStatus& next, int everySeconds);

} // namespace kibu
