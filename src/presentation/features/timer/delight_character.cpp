/*
 * Shows the animation that fits the timer state and, during work, sometimes swaps in a short
 * moment. A periodic check calls look(), which asks the picker; a picked moment plays until a
 * one-shot timer clears it. showCurrent() settles what is visible, with a moment taking precedence
 * over the state.
 */
#include "presentation/features/timer/delight_character.h"

#include "core/timer_source.h"
#include "presentation/common/pixel_character/pixel_character.h"
#include "presentation/features/timer/model/timer_state_view.h"

#include <QVBoxLayout>

namespace kibu {

DelightCharacter::DelightCharacter(const TimerState& state, int size,
                                   std::chrono::milliseconds interval, DelightPicker& picker,
                                   TimerSource& timers, QWidget* parent)
    : QWidget(parent)
    , state_(state)
    , picker_(picker)
    , timers_(timers)
    , character_(new PixelCharacter(TimerStateView(state).sprite(), size, this, &timers)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(character_, 0, Qt::AlignCenter);
    // The character is decoration; the clock and caption say what it shows.
    setAccessibleName(QString());
    character_->setAccessibleName(QString());
    check_ = timers_.periodic(interval, [this] { look(); });
}

// Defined here because the header only forward-declares TimerHandle, and unique_ptr needs the full
// type to delete it.
DelightCharacter::~DelightCharacter() = default;

void DelightCharacter::setState(const TimerState& state) {
    state_ = state;
    // Updates that stay in the working state let a playing moment run to its end.
    if (!std::holds_alternative<TimerWorking>(state_)) {
        end_.reset();
        moment_.reset();
    }
    showCurrent();
}

void DelightCharacter::look() {
    if (moment_ || !std::holds_alternative<TimerWorking>(state_))
        return;
    moment_ = picker_.roll();
    if (!moment_)
        return;
    showCurrent();
    // When the moment ends, the animation comes from the latest state_, not the one it started
    // with.
    end_ = timers_.singleShot(moment_->duration(), [this] {
        moment_.reset();
        showCurrent();
    });
}

void DelightCharacter::showCurrent() {
    const SpriteAnimation next = moment_ ? moment_->animation : TimerStateView(state_).sprite();
    if (character_->animation() != next)
        character_->setAnimation(next);
}

} // namespace kibu
