/*
 * Writes a timer state as text: the name of its kind, then its fields in parentheses, with
 * durations in whole seconds. describe() visits the variant to collect the fields and puts the
 * name from timerStateKind in front.
 */
#include "core/timer/timer_state.h"

#include <QStringList>

namespace kibu {
namespace {

// Merges the lambdas into one callable, so that std::visit picks by the held type. A state type
// without a lambda does not compile.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

// Fractions are cut, not rounded: 59.9 seconds reads "59s".
QString secs(Duration d) { return QString::number(wholeSeconds(d)) + QLatin1Char('s'); }

} // namespace

QString timerStateKind(const TimerState& state) {
    static const char* const kNames[] = {
        "TimerIdle",    "TimerWorking",    "TimerWarning",     "TimerOnBreak",
        "TimerBreakComplete", "TimerSnoozed", "TimerCatchUp", "TimerIdlePaused",
        "TimerSteppedAway", "TimerWelcomeBack", "TimerPaused"};
    // Guards the count only. Names are looked up by the variant's index, so they must also stand
    // in the order of TimerState's alternatives.
    static_assert(std::size(kNames) == std::variant_size_v<TimerState>);
    return QString::fromLatin1(kNames[state.index()]);
}

QString describe(const TimerState& state) {
    // std::visit needs one return type from all the lambdas, so even a state without fields
    // returns a list, an empty one that prints as "TimerIdle()".
    const QStringList fields = std::visit(
        Overloaded{
            [](const TimerIdle&) { return QStringList(); },
            [](const TimerWorking& s) { return QStringList{secs(s.remaining)}; },
            [](const TimerWarning& s) { return QStringList{secs(s.remaining)}; },
            [](const TimerOnBreak& s) {
                return QStringList{secs(s.elapsed), secs(s.total), toName(s.type)};
            },
            [](const TimerBreakComplete& s) { return QStringList{secs(s.breakLength)}; },
            [](const TimerSnoozed& s) { return QStringList{secs(s.remaining)}; },
            [](const TimerCatchUp& s) { return QStringList{secs(s.remaining), secs(s.total)}; },
            [](const TimerIdlePaused& s) {
                return QStringList{secs(s.remaining), secs(s.idleFor)};
            },
            [](const TimerSteppedAway& s) { return QStringList{secs(s.remaining), secs(s.total)}; },
            [](const TimerWelcomeBack& s) { return QStringList{secs(s.awayFor)}; },
            [](const TimerPaused& s) { return QStringList{secs(s.remaining)}; },
        },
        state);
    return timerStateKind(state) + QLatin1Char('(') + fields.join(QStringLiteral(", ")) +
           QLatin1Char(')');
}

} // namespace kibu
