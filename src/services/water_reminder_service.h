#pragma once

#include "core/clock.h"
#include "core/stream.h"

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace kibu {

class MeetingService;
class PromptTracker;
class SettingsRepository;
class TimerEngine;
class TimerHandle;
class TimerSource;
class WaterRepository;
enum class PromptOutcome;

// Decides when to ask the user to drink: once a water interval has passed and the moment has
// been quiet for 15 s (working, snoozed or paused by the user; no call, no do-not-disturb).
// An unanswered prompt closes after 10 minutes and pushes the next one further out.
class WaterReminderService {
public:
    WaterReminderService(TimerEngine& engine, MeetingService& meeting, SettingsRepository& settings,
                         WaterRepository& water, PromptTracker& tracker, const Clock& clock,
                         TimerSource& timers);
    ~WaterReminderService();

    // Starts the 1-second tick; a second call does nothing.
    void start();
    // One step of the schedule.
    void tick();
    // The user logged `ml` from the prompt: the drink is written, then the prompt settled and
    // closed. Ignored when no prompt is open or an answer is being written; a failed write
    // reaches the caller and leaves the prompt open.
    QCoro::Task<void> answer(std::int64_t ml);
    // The user declined the prompt. Ignored when no prompt is open.
    void skip();

    bool promptOpen() const { return promptOpen_; }
    Stream<bool>& promptChanges() { return promptChanges_; }
    // When the next prompt may open, on the clock's monotonic reading; none while reminders
    // are off.
    std::optional<MonotonicTime> nextDue() const { return nextDue_; }

private:
    bool isClear() const;
    void settle(PromptOutcome outcome);
    void close();
    void switchOff();
    void emitOpen();
    QCoro::Task<void> countSkip();

    TimerEngine& engine_;
    MeetingService& meeting_;
    SettingsRepository& settings_;
    WaterRepository& water_;
    PromptTracker& tracker_;
    const Clock& clock_;
    TimerSource& timers_;

    bool promptOpen_ = false;
    bool answering_ = false;
    // Measured on the monotonic clock: a clock set by hand or a daylight-saving change must
    // neither close an open prompt at once nor keep it up for an hour.
    std::optional<MonotonicTime> shownAt_;
    std::optional<MonotonicTime> nextDue_;
    std::optional<MonotonicTime> clearSince_;
    std::unique_ptr<TimerHandle> ticker_;
    Stream<bool> promptChanges_;
};

} // namespace kibu
