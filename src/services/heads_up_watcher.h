#pragma once

#include "core/stream.h"

namespace kibu {

class PromptTracker;
class TimerEngine;

// Decides whether a heads-up card was answered or ignored, from what the user did with it and
// how the warning period ended.
class HeadsUpWatcher {
public:
    HeadsUpWatcher(TimerEngine& engine, PromptTracker& tracker);

    // Follows the engine's states; a second call does nothing.
    void start();
    // The card is on screen.
    void shown() { pending_ = true; }
    // The user dismissed the card.
    void acknowledged();

    bool isPending() const { return pending_; }

private:
    TimerEngine& engine_;
    PromptTracker& tracker_;
    Subscription subscription_;
    bool started_ = false;
    bool pending_ = false;
};

} // namespace kibu
