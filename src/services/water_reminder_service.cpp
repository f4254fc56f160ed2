/*
 * Runs the drink-reminder schedule as a small state machine that a periodic timer advances once a
 * second. Each step reloads the settings and then switches everything off, waits for a quiet
 * moment, opens a prompt or lets an open one time out. The user's answer or refusal ends the
 * prompt between steps and starts a fresh interval. Openings and closings go out through
 * promptChanges_, and the schedule itself rests on three optional monotonic times.
 */
#include "services/water_reminder_service.h"

#include "core/clock.h"
#include "core/log.h"
#include "core/timer_source.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/water_repository.h"
#include "services/meeting_service.h"
#include "services/prompt_tracker.h"
#include "services/timer_engine.h"

namespace kibu {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kTickPeriod = 1s;
constexpr Duration kQuietBeforePrompt = 15s;
constexpr Duration kPromptTimeout = 600s;

Duration intervalOf(const Settings& settings) { return minutes(settings.waterIntervalMinutes); }

} // namespace

WaterReminderService::WaterReminderService(TimerEngine& engine, MeetingService& meeting,
                                           SettingsRepository& settings, WaterRepository& water,
                                           PromptTracker& tracker, const Clock& clock,
                                           TimerSource& timers)
    : engine_(engine)
    , meeting_(meeting)
    , settings_(settings)
    , water_(water)
    , tracker_(tracker)
    , clock_(clock)
    , timers_(timers) {}

WaterReminderService::~WaterReminderService() = default;

void WaterReminderService::start() {
    if (!ticker_)
        ticker_ = timers_.periodic(kTickPeriod, [this] { tick(); });
}

bool WaterReminderService::isClear() const {
    const TimerState& state = engine_.state();
    const bool quietState = std::holds_alternative<TimerWorking>(state) ||
                            std::holds_alternative<TimerSnoozed>(state) ||
                            std::holds_alternative<TimerPaused>(state);
    const MeetingStatus& status = meeting_.status();
    return quietState && !status.inCall && !status.doNotDisturb;
}

void WaterReminderService::emitOpen() { promptChanges_.add(promptOpen_); }

// Leaves nextDue_ as it was, so each caller sets or clears it after closing.
void WaterReminderService::close() {
    if (!promptOpen_)
        return;
    promptOpen_ = false;
    shownAt_.reset();
    emitOpen();
}

// Runs again on each tick while reminders are off; close() then does nothing, so listeners hear of
// one closing at most. With nextDue_ empty, switching reminders back on starts a whole interval.
void WaterReminderService::switchOff() {
    close();
    nextDue_.reset();
    clearSince_.reset();
    tracker_.reset();
}

void WaterReminderService::tick() {
    const Settings settings = settings_.load();
    if (!settings.waterEnabled) {
        switchOff();
        return;
    }
    const MonotonicTime now = clock_.monotonic();
    const Duration interval = intervalOf(settings);
    // Only an empty nextDue_ is filled here, so a changed interval setting does not move a time
    // already set.
    if (!nextDue_)
        nextDue_ = now + interval;
    if (!isClear()) {
        clearSince_.reset();
        if (promptOpen_) {
            // Back as soon as the moment has been quiet again; the user did not ignore it.
            close();
            nextDue_ = now;
        }
        return;
    }
    if (!clearSince_)
        clearSince_ = now;
    if (!promptOpen_) {
        // Both waits must be over. If the prompt is due at second 100 but a call ends at 130,
        // clearSince_ becomes 130 and the prompt opens at 145.
        if (now >= *nextDue_ && now - *clearSince_ >= kQuietBeforePrompt) {
            shownAt_ = now;
            promptOpen_ = true;
            emitOpen();
        }
        return;
    }
    // shownAt_ is set and cleared together with promptOpen_, so it holds a value here.
    if (now - *shownAt_ >= kPromptTimeout) {
        tracker_.record(PromptKind::water, PromptOutcome::ignored);
        close();
        // The more prompts in a row were ignored, the longer the next one waits.
        const bool once = tracker_.ignoredInARow(PromptKind::water) == 1;
        // With a 60-minute interval the first ignored prompt puts the next one 90 minutes after
        // the timeout; the second and later ones in a row wait 120.
        nextDue_ = now + (once ? interval * 3 / 2 : interval * 2);
    }
}

// The new interval counts from the user's response, not from when the prompt opened.
void WaterReminderService::settle(PromptOutcome outcome) {
    const Duration interval = intervalOf(settings_.load());
    tracker_.record(PromptKind::water, outcome);
    close();
    nextDue_ = clock_.monotonic() + interval;
}

QCoro::Task<void> WaterReminderService::answer(std::int64_t ml) {
    // The card may report after the prompt closed on its own.
    if (!promptOpen_ || answering_)
        co_return;
    // The drink is written first: if the write fails the prompt stays open, so the card can
    // say so and the drink is not lost without a word.
    answering_ = true;
    try {
        co_await water_.add(ml);
    } catch (...) {
        // Without this reset a failed write would make later answers to the same prompt return at
        // once.
        answering_ = false;
        throw;
    }
    answering_ = false;
    settle(PromptOutcome::answered);
}

void WaterReminderService::skip() {
    if (!promptOpen_)
        return;
    settle(PromptOutcome::skipped);
    countSkip();
}

// skip() does not wait for this, so a failure has no caller to reach and is logged here instead.
QCoro::Task<void> WaterReminderService::countSkip() {
    try {
        co_await water_.recordSkip();
    } catch (const std::exception& error) {
        logLine("WaterReminderService",
                QStringLiteral("could not count the skip: ") + QString::fromUtf8(error.what()));
    }
}

} // namespace kibu
