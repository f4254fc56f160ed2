#pragma once

#include "core/assets/sprite_assets.h"
#include "core/timer/timer_state.h"

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;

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

// The column of the catch-up and welcome-back cards: the character on its panel, a centred
// title and a muted message, then buttons added one under the other.
struct PromptCard {
    // Lays the card out on `page`.
    PromptCard(QWidget* page, SpriteAnimation animation, TimerSource& timers, QLabel* title);
    // A 40-point button under the ones before; filled for the card's main action.
    QPushButton* addButton(const QString& text, bool filled, std::function<void()> onClick);
    // Ends the column: the content stays centred.
    void finish();

    QWidget* page;
    QVBoxLayout* column;
    QLabel* message;
    int buttons = 0;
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
