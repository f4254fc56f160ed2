/*
 * Counts quiet working time and opens an eye rest once it reaches the interval; the phase then
 * runs from resting through thanks back to down. After start(), engine, meeting and water card
 * events lead to refresh(), which starts or stops the count and lets schedule() arm a timer for
 * what is left. counted_ holds finished stretches and countingSince_ the start of the running one,
 * while a set interval_ marks the service as switched on. One timer_ serves both the countdown and
 * the card, depending on the phase.
 */
#include "services/eye_rest_service.h"

#include "core/timer_source.h"
#include "data/repositories/eye_rest_counts.h"
#include "data/repositories/settings_repository.h"
#include "services/meeting_service.h"
#include "services/timer_engine.h"
#include "services/water_prompts.h"

namespace kibu {
namespace {

// States after which the user's eyes have rested anyway: a break, an absence, a stopped timer.
bool startsAgain(const TimerState& state) {
    // Pause, snooze and warning are absent, so they only halt the count: 12 minutes worked before
    // a pause are still 12 after it.
    return std::holds_alternative<TimerIdle>(state) ||
           std::holds_alternative<TimerOnBreak>(state) ||
           std::holds_alternative<TimerBreakComplete>(state) ||
           std::holds_alternative<TimerCatchUp>(state) ||
           std::holds_alternative<TimerIdlePaused>(state) ||
           std::holds_alternative<TimerSteppedAway>(state) ||
           std::holds_alternative<TimerWelcomeBack>(state);
}

bool quiet(const MeetingStatus& status) {
    return !status.inCall && !status.doNotDisturb;
}

} // namespace

EyeRestService::EyeRestService(TimerEngine& engine, MeetingService& meeting,
                               SettingsRepository& settings, WaterPrompts& water,
                               EyeRestCounts& counts, const Clock& clock, TimerSource& timers,
                               std::optional<Duration> intervalOverride)
    : engine_(engine)
    , meeting_(meeting)
    , settings_(settings)
    , water_(water)
    , counts_(counts)
    , clock_(clock)
    , timers_(timers)
    , intervalOverride_(intervalOverride) {}

EyeRestService::~EyeRestService() = default;

Duration EyeRestService::intervalOf(const Settings& settings) const {
    if (intervalOverride_)
        return *intervalOverride_;
    return std::chrono::minutes(settings.eyeRestIntervalMinutes);
}

void EyeRestService::start() {
    if (started_)
        return;
    started_ = true;
    settingsSubscription_ = settings_.changes().listen([this](const Settings& s) { apply(s); });
    apply(settings_.load());
}

void EyeRestService::apply(const Settings& settings) {
    if (!settings.eyeRestEnabled) {
        if (interval_)
            switchOff();
        return;
    }
    // Already on: a new interval or length waits for the next rest.
    if (!interval_)
        switchOn(settings);
}

void EyeRestService::switchOn(const Settings& settings) {
    interval_ = intervalOf(settings);
    counted_ = {};
    countingSince_.reset();
    // Both are set before the final refresh(), because counting() reads these copies. If work is
    // already under way, the count starts at once.
    lastState_ = engine_.state();
    quietMeeting_ = quiet(meeting_.status());
    engineSubscription_ =
        engine_.stream().listen([this](const TimerState& state) { onState(state); });
    meetingSubscription_ = meeting_.stream().listen([this](const MeetingStatus& status) {
        // Only the combined result matters: a call that begins while do not disturb is on changes
        // nothing.
        if (quiet(status) == quietMeeting_)
            return;
        quietMeeting_ = quiet(status);
        refresh();
    });
    waterSubscription_ = water_.promptChanges().listen([this](bool) { refresh(); });
    refresh();
}

void EyeRestService::switchOff() {
    close();
    // Needed besides close(), which returns early when no card is up and would leave the countdown
    // armed.
    timer_.reset();
    engineSubscription_ = {};
    meetingSubscription_ = {};
    waterSubscription_ = {};
    interval_.reset();
    counted_ = {};
    countingSince_.reset();
}

void EyeRestService::onState(const TimerState& state) {
    // The engine sends its countdown every second; only a new kind of state matters here.
    if (state.index() == lastState_.index() && isHeldState(state) == isHeldState(lastState_))
        return;
    lastState_ = state;
    // The order matters: restart() moves the start of the running stretch to now, so refresh()
    // does not add the old stretch to the new count.
    if (startsAgain(state))
        restart();
    refresh();
}

bool EyeRestService::counting() const {
    return std::holds_alternative<TimerWorking>(lastState_) && quietMeeting_;
}

Duration EyeRestService::worked() const {
    // With 8 minutes stored and a stretch running for 5, this gives 13. The monotonic clock keeps
    // changes of the wall clock out of it.
    return counted_ + (countingSince_ ? clock_.monotonic() - *countingSince_ : Duration::zero());
}

void EyeRestService::restart() {
    counted_ = {};
    if (countingSince_)
        countingSince_ = clock_.monotonic();
    // A changed interval setting takes effect here, at the start of a new count.
    interval_ = intervalOf(settings_.load());
    // A break or an absence cuts a rest short; it is neither taken nor skipped.
    close();
}

void EyeRestService::refresh() {
    if (!interval_)
        return;
    if (phase_ == EyeRestPhase::resting && !counting()) {
        // Paused, called or warned of the break mid-rest: the card goes, uncounted.
        close();
        // The count begins again from zero, so a rest broken off early returns only after a full
        // interval.
        restart();
    }
    const MonotonicTime now = clock_.monotonic();
    // Time spent with a card up is not counted as work.
    const bool accrues = counting() && phase_ == EyeRestPhase::down;
    if (accrues && !countingSince_) {
        countingSince_ = now;
    } else if (!accrues && countingSince_) {
        counted_ += now - *countingSince_;
        countingSince_.reset();
    }
    schedule();
}

void EyeRestService::arm(Duration delay, void (EyeRestService::*step)()) {
    // Rounded up, so that the timer is not set shorter than the time left: 1500.4 ms becomes 1501.
    timer_ = timers_.singleShot(std::chrono::ceil<std::chrono::milliseconds>(delay), [this, step] {
        // The step may replace or reset timer_ while this callback is still running. Moving the
        // handle to spent_ first keeps the timer and the callback's captures alive until the step
        // returns.
        spent_ = std::move(timer_);
        (this->*step)();
    });
}

void EyeRestService::schedule() {
    // While a card is up, timer_ is the card's own and must not be reset here.
    if (phase_ != EyeRestPhase::down)
        return;
    timer_.reset();
    if (!interval_ || !countingSince_)
        return;
    const Duration left = *interval_ - worked();
    if (left > Duration::zero())
        arm(left, &EyeRestService::due);
    else
        due();
}

void EyeRestService::due() {
    if (phase_ != EyeRestPhase::down || !interval_ || !countingSince_)
        return;
    // The timer may fire a little before the clock agrees; the remainder is then scheduled again.
    // schedule() calls back directly only when nothing is left, so the two cannot loop.
    if (worked() < *interval_) {
        schedule();
        return;
    }
    // Close to the stretch break, or beside another card, it waits: the break starts the
    // count again, a closing water card calls refresh.
    const auto* working = std::get_if<TimerWorking>(&engine_.state());
    if (!working || working->remaining <= kBreakMargin || water_.promptOpen())
        return;
    open();
}

void EyeRestService::open() {
    const Duration length = std::chrono::seconds(settings_.load().eyeRestSeconds);
    // Closes the running stretch, keeping the rule that countingSince_ is empty while a card is
    // up.
    if (countingSince_) {
        counted_ += clock_.monotonic() - *countingSince_;
        countingSince_.reset();
    }
    restEndsAt_ = clock_.monotonic() + length;
    setPhase(EyeRestPhase::resting);
    arm(length, &EyeRestService::finishRest);
}

void EyeRestService::finishRest() {
    if (phase_ != EyeRestPhase::resting)
        return;
    // Reached only when the full length has run, as a skip or an interruption leaves the resting
    // phase first.
    counts_.recordTaken();
    restEndsAt_.reset();
    setPhase(EyeRestPhase::thanks);
    arm(kThanksFor, &EyeRestService::endRest);
}

void EyeRestService::skip() {
    if (phase_ != EyeRestPhase::resting)
        return;
    counts_.recordSkipped();
    endRest();
}

// Records nothing, since the rest was already counted as taken when the thanks appeared.
void EyeRestService::dismiss() {
    if (phase_ == EyeRestPhase::thanks)
        endRest();
}

void EyeRestService::endRest() {
    // The phase must be down before refresh(), or the new count would not start.
    close();
    restart();
    refresh();
}

void EyeRestService::close() {
    if (phase_ == EyeRestPhase::down)
        return;
    timer_.reset();
    restEndsAt_.reset();
    setPhase(EyeRestPhase::down);
}

void EyeRestService::setPhase(EyeRestPhase phase) {
    // Stored before it is announced, so a listener that asks for the phase gets the new one.
    phase_ = phase;
    if (!phaseChanges_.isClosed())
        phaseChanges_.add(phase);
}

} // namespace kibu
