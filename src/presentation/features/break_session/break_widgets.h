#pragma once

#include "core/constants/break_rules.h"
#include "core/local_date_time.h"
#include "core/theme/custom_colors.h"

#include <QPushButton>
#include <QWidget>
#include <functional>

namespace kibu {

class SteadyLabel;

// "4:05": whole minutes, a colon, two-digit seconds; negative time reads as 0:00.
QString breakClock(Duration d);

// A button of the break screen and the cards: it acts on a click, or on Space or Enter pressed
// and released while it has the keyboard focus. Outlined unless `filled`.
class BreakButton : public QPushButton {
    Q_OBJECT
public:
    BreakButton(const QString& text, bool filled, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

// The two-tap emergency skip: the first tap arms it, the second calls `confirmed`.
class EmergencySkipButton : public BreakButton {
    Q_OBJECT
public:
    EmergencySkipButton(int skipsLeft, std::function<void()> confirmed, QWidget* parent = nullptr);
    bool isArmed() const { return armed_; }

private:
    void onTap();
    std::function<void()> confirmed_;
    bool armed_ = false;
};

// The skip that is still locked: a dashed box with a lock, the time until it unlocks and a bar
// that fills towards the unlock.
class LockedSkip : public QWidget {
    Q_OBJECT
public:
    explicit LockedSkip(QWidget* parent = nullptr);
    void setPermissions(const BreakPermissions& permissions);
    QString text() const;
    double progress() const { return progress_; }

    // 60 high, taller when the text takes two lines.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF barRect() const;

    SteadyLabel* label_;
    double progress_ = 0;
};

// A rounded label with a soft shadow: the celebration's facts.
class Chip : public QWidget {
    Q_OBJECT
public:
    // No border when `border` is invalid.
    Chip(QWidget* content, QColor background, QColor border, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_;
    QColor border_;
};

// Eleven fixed squares of colour behind the celebration.
class Confetti : public QWidget {
    Q_OBJECT
public:
    explicit Confetti(QWidget* parent = nullptr);

    // The navy pieces' colour: navy, lifted towards the text colour on the dark palette, where
    // plain navy would vanish into the backdrop.
    static Argb navyPiece();

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Two flat clouds and a strip of ground.
void paintScenery(QPainter& painter, const QSizeF& size, const QColor& colour);

} // namespace kibu
