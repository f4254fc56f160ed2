#include "services/heads_up_watcher.h"

#include "services/prompt_tracker.h"
#include "services/timer_engine.h"

namespace kibu {

HeadsUpWatcher::HeadsUpWatcher(TimerEngine& engine, PromptTracker& tracker)
    : engine_(engine), tracker_(tracker) {}

void HeadsUpWatcher::start() {
    if (started_)
        return;
    started_ = true;
    subscription_ = engine_.stream().listen([this](const TimerState& state) {
        if (!pending_)
            return;
        // The card's countdown, or a held break: the outcome stays open.
        if (std::holds_alternative<TimerWarning>(state))
            return;
        pending_ = false;
        if (const auto* onBreak = std::get_if<TimerOnBreak>(&state)) {
            // A scheduled break means the warning ran out without an answer.
            tracker_.record(PromptKind::headsUp, onBreak->type == BreakType::scheduled
                                                     ? PromptOutcome::ignored
                                                     : PromptOutcome::answered);
        }
    });
}

void HeadsUpWatcher::acknowledged() {
    if (!pending_)
        return;
    pending_ = false;
    tracker_.record(PromptKind::headsUp, PromptOutcome::answered);
}

} // namespace kibu
