#pragma once

#include "core/stream.h"
#include "core/timer/timer_state.h"
#include "presentation/features/heads_up/model/warning_chain_picker.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;

namespace kibu {

class Clock;
class HeadsUpWatcher;
class PixelCharacter;
class PromptTracker;
class TimerEngine;
class TimerHandle;
class TimerSource;
class TypingGuard;

// The heads-up card, a minute before a break: the time left, the companion acting out a
// warning chain with a line per step, and "Got it" and "Start now".
class HeadsUpPage : public QWidget {
    Q_OBJECT
public:
    struct Deps {
        TimerEngine& timer;
        WarningChainPicker& picker;
        PromptTracker& tracker;
        HeadsUpWatcher& watcher;
        TimerSource& timers;
        const Clock& clock;
        std::function<void()> dismiss; // the window returns to the page the user had open
    };

    explicit HeadsUpPage(Deps deps, QWidget* parent = nullptr);
    ~HeadsUpPage() override;

    const std::optional<WarningChain>& chain() const { return chain_; }
    int step() const { return step_; }
    QLabel* titleLabel() const { return title_; }
    QLabel* textLabel() const { return text_; }
    PixelCharacter* character() const { return character_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void onTimer(const TimerState& state);
    void showStep();
    void scheduleNext();

    Deps deps_;
    TypingGuard* guard_;
    std::optional<WarningChain> chain_;
    int step_ = 0;
    PixelCharacter* character_;
    QLabel* title_;
    QLabel* text_;
    std::unique_ptr<TimerHandle> stepTimer_;
    Subscription subscription_;
};

} // namespace kibu
