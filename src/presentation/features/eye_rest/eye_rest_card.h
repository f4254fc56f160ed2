#pragma once

#include "core/stream.h"
#include "services/eye_rest_service.h"

#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;

namespace kibu {

class Clock;
class PixelCharacter;
class TimerHandle;
class TimerSource;

// The eye-rest card: the companion gazing into the distance, "Look at something far away" and
// the seconds left, then a thank-you. It never takes the focus; Skip or Escape ends the rest.
class EyeRestCard : public QWidget {
    Q_OBJECT
public:
    EyeRestCard(EyeRestService& rests, TimerSource& timers, const Clock& clock,
                QWidget* parent = nullptr);
    ~EyeRestCard() override;

    QLabel* titleLabel() const { return title_; }
    QLabel* countdownLabel() const { return countdown_; }
    QPushButton* skipButton() const { return skip_; }
    PixelCharacter* character() const { return character_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onPhase(EyeRestPhase phase);
    void showSecondsLeft();

    EyeRestService& rests_;
    TimerSource& timers_;
    const Clock& clock_;
    PixelCharacter* character_;
    QLabel* title_;
    QLabel* countdown_;
    QPushButton* skip_;
    // Runs only while the card counts down.
    std::unique_ptr<TimerHandle> second_;
    Subscription subscription_;
};

} // namespace kibu
