#include "services/away_watcher.h"

#include "core/boot_clock.h"
#include "core/log.h"
#include "data/repositories/settings_repository.h"
#include "services/idle_service.h"
#include "services/timer_engine.h"

namespace kibu {
namespace {

using namespace std::chrono_literals;

// Ticks come every second; a longer silence means the machine did not run.
constexpr Duration kLongestTickGap = 60s;

bool countsDown(const TimerState& state) {
    if (const auto* warning = std::get_if<TimerWarning>(&state))
        return !warning->isBreakHeld();
    return std::holds_alternative<TimerWorking>(state);
}

// States that the engine emits on every tick while the work period is under way.
bool ticksEverySecond(const TimerState& state) {
    return countsDown(state) || std::holds_alternative<TimerIdlePaused>(state);
}

Duration idleSoFar(const TimerState& state) {
    if (const auto* paused = std::get_if<TimerIdlePaused>(&state))
        return paused->idleFor;
    return Duration::zero();
}

} // namespace

AwayWatcher::AwayWatcher(TimerEngine& engine, SettingsRepository& settings, IdleService& idle,
                         SessionEvents& session, const BootClock& clock)
    : engine_(engine)
    , settings_(settings)
    , idle_(idle)
    , session_(session)
    , clock_(clock) {}

void AwayWatcher::start() {
    if (started_)
        return;
    started_ = true;
    sessionSub_ =
        session_.events().listen([this](const SessionAwayEvent& e) { onSessionEvent(e); });
    timerSub_ = engine_.stream().listen([this](const TimerState& s) { onTimerState(s); });
}

void AwayWatcher::onSessionEvent(const SessionAwayEvent& event) {
    const bool wasAway = isAway();
    (event.reason == AwayReason::sleep ? asleep_ : locked_) = event.away;
    if (!wasAway && isAway())
        beginAway(event.reason);
    else if (wasAway && !isAway())
        endAway();
}

void AwayWatcher::beginAway(AwayReason reason) {
    // A sleep signal may only be handled after the wake-up, when the process was frozen before
    // it ran: the last tick before the silence is when the user left.
    const Duration now = clock_.sinceBoot();
    awaySince_ = lastTick_ ? std::min(now, *lastTick_) : now;
    lastTick_.reset();
    idle_.setSessionAway(true);
    logLine("AwayWatcher", reason == AwayReason::sleep ? QStringLiteral("going to sleep")
                                                       : QStringLiteral("session locked"));
    if (!settings_.load().pauseWhenAway)
        return;
    if (countsDown(engine_.state()))
        engine_.pauseForIdle(Duration::zero());
    idleBefore_ = idleSoFar(engine_.state());
}

void AwayWatcher::endAway() {
    const Duration away = clock_.sinceBoot() - awaySince_;
    lastTick_.reset();
    idle_.setSessionAway(false);
    logLine("AwayWatcher", QStringLiteral("back after %1s").arg(wholeSeconds(away)));
    // Only an idle pause is resumed: a break, a step away or a call's hold go on as they are.
    if (!std::holds_alternative<TimerIdlePaused>(engine_.state()))
        return;
    engine_.extendIdle(idleBefore_ + away);
    engine_.resumeFromIdle();
}

void AwayWatcher::onTimerState(const TimerState& state) {
    const Duration now = clock_.sinceBoot();
    const std::optional<Duration> previous = lastTick_;
    lastTick_ = ticksEverySecond(state) && !isAway() ? std::optional(now) : std::nullopt;
    if (!previous || !lastTick_ || now - *previous <= kLongestTickGap)
        return;
    takeGap(now - *previous);
}

void AwayWatcher::takeGap(Duration gap) {
    logLine("AwayWatcher",
            QStringLiteral("no tick for %1s, counting it as time away").arg(wholeSeconds(gap)));
    if (!settings_.load().pauseWhenAway)
        return;
    const TimerState& state = engine_.state();
    if (const auto* paused = std::get_if<TimerIdlePaused>(&state)) {
        // Already paused for idleness: the silence adds to the absence; input resumes as usual.
        engine_.extendIdle(paused->idleFor + gap);
        return;
    }
    // A shorter absence leaves the countdown where it stopped, which is where it already is.
    if (!countsDown(state) || gap < minutes(settings_.load().breakMinutes))
        return;
    engine_.pauseForIdle(Duration::zero());
    engine_.extendIdle(gap);
    engine_.resumeFromIdle();
}

} // namespace kibu
