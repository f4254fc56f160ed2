#pragma once

#include "core/clock.h"
#include "core/stream.h"
#include "core/timer/timer_state.h"

#include <memory>
#include <optional>

namespace kibu {

class EyeRestCounts;
class MeetingService;
class SettingsRepository;
class TimerEngine;
class TimerHandle;
class TimerSource;
class WaterPrompts;
struct MeetingStatus;
struct Settings;

// Where the eye-rest card is: down, counting the rest down, or thanking the user before it goes.
enum class EyeRestPhase { down, resting, thanks };

// Asks the user to look into the distance for a few seconds every so many minutes of work.
// Working time counts only while the timer works undisturbed (no heads-up, break, hold, call,
// do-not-disturb, pause or absence), on the monotonic clock; a stretch break, an absence and
// each rest start the count again. It waits on one single-shot timer to the next due time and
// on the changes of the timer's kind of state, never on a per-second check.
class EyeRestService {
public:
    // `intervalOverride` replaces the interval setting; end-to-end tests use it to see rests
    // within minutes. The screens cannot set it.
    EyeRestService(TimerEngine& engine, MeetingService& meeting, SettingsRepository& settings,
                   WaterPrompts& water, EyeRestCounts& counts, const Clock& clock,
                   TimerSource& timers, std::optional<Duration> intervalOverride = std::nullopt);
    ~EyeRestService();

    // Follows the settings from now on; a second call does nothing.
    void start();
    // Ends the rest at once and counts it as skipped; nothing when no rest is counting down.
    void skip();
    // Takes the card away during its thanks; the rest is already counted.
    void dismiss();

    EyeRestPhase phase() const { return phase_; }
    // Carries the phase at every change.
    Stream<EyeRestPhase>& phaseChanges() { return phaseChanges_; }
    // When the running rest ends, on the monotonic clock; none unless a rest counts down.
    std::optional<MonotonicTime> restEndsAt() const { return restEndsAt_; }
    // Working time counted towards the next rest so far.
    Duration worked() const;
    // The length of the interval being counted; none while eye rests are off.
    std::optional<Duration> interval() const { return interval_; }

    // No rest opens when the stretch break is due within this.
    static constexpr Duration kBreakMargin = std::chrono::minutes(2);
    // How long the thanks stays before the card goes.
    static constexpr Duration kThanksFor = std::chrono::seconds(2);

private:
    Duration intervalOf(const Settings& settings) const;
    void apply(const Settings& settings);
    void switchOn(const Settings& settings);
    void switchOff();
    void onState(const TimerState& state);
    void restart();
    void refresh();
    bool counting() const;
    void schedule();
    void due();
    void open();
    void finishRest();
    void endRest();
    void close();
    void setPhase(EyeRestPhase phase);
    // Arms the one timer; its handle is kept until the next one fires, so that no timer is
    // destroyed inside its own callback.
    void arm(Duration delay, void (EyeRestService::*step)());

    TimerEngine& engine_;
    MeetingService& meeting_;
    SettingsRepository& settings_;
    WaterPrompts& water_;
    EyeRestCounts& counts_;
    const Clock& clock_;
    TimerSource& timers_;
    std::optional<Duration> intervalOverride_;

    bool started_ = false;
    EyeRestPhase phase_ = EyeRestPhase::down;
    // Taken when an interval starts, so that a change of the setting waits for the next one.
    std::optional<Duration> interval_;
    Duration counted_{};
    std::optional<MonotonicTime> countingSince_;
    std::optional<MonotonicTime> restEndsAt_;
    // The kind of the last state seen, so that the engine's second-by-second countdown costs a
    // comparison and nothing more.
    TimerState lastState_;
    bool quietMeeting_ = true;
    std::unique_ptr<TimerHandle> timer_;
    std::unique_ptr<TimerHandle> spent_;
    Subscription settingsSubscription_;
    Subscription engineSubscription_;
    Subscription meetingSubscription_;
    Subscription waterSubscription_;
    Stream<EyeRestPhase> phaseChanges_;
};

} // namespace kibu
