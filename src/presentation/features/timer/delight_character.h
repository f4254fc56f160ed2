#pragma once

#include "core/timer/timer_state.h"
#include "presentation/features/timer/model/delight_picker.h"

#include <QWidget>
#include <chrono>
#include <memory>
#include <optional>

namespace kibu {

class PixelCharacter;
class TimerHandle;
class TimerSource;

// The timer page's character: the state's animation, and now and then, while the user works, a
// short moment (a coffee, a thought, a blink) chosen by the shared picker.
class DelightCharacter : public QWidget {
    Q_OBJECT
public:
    DelightCharacter(const TimerState& state, int size, std::chrono::milliseconds interval,
                     DelightPicker& picker, TimerSource& timers, QWidget* parent = nullptr);
    ~DelightCharacter() override;

    // A state other than working drops a playing moment at once.
    void setState(const TimerState& state);
    // One check: asks the picker when nothing plays and the user works.
    void look();

    const std::optional<DelightMoment>& moment() const { return moment_; }
    PixelCharacter* character() const { return character_; }

private:
    void showCurrent();

    TimerState state_;
    DelightPicker& picker_;
    TimerSource& timers_;
    PixelCharacter* character_;
    std::unique_ptr<TimerHandle> check_;
    std::unique_ptr<TimerHandle> end_;
    std::optional<DelightMoment> moment_;
};

} // namespace kibu
