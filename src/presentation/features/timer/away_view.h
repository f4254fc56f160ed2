#pragma once

#include "core/timer/timer_state.h"

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace kibu {

class PixelCharacter;
class TimerSource;

// A rounded panel in the palette's panel colour, holding one child in its centre.
class CharacterPanel : public QWidget {
    Q_OBJECT
public:
    explicit CharacterPanel(QWidget* child, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// What the timer page shows while the user has stepped away: the character with its lunchbox,
// the time left and a way back.
class AwayView : public QWidget {
    Q_OBJECT
public:
    AwayView(const TimerState& state, std::function<void()> backEarly, TimerSource& timers,
             QWidget* parent = nullptr);

    void setState(const TimerState& state);

    PixelCharacter* character() const { return character_; }
    QLabel* clock() const { return clock_; }
    QPushButton* backButton() const { return back_; }

private:
    PixelCharacter* character_;
    QLabel* clock_;
    QPushButton* back_;
};

} // namespace kibu
