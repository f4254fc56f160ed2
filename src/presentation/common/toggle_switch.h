#pragma once

#include <QAbstractButton>
#include <QColor>

namespace kibu {

class Transition;

// An on/off switch: a white thumb on a track in accent when on, in border when off, without a
// track outline. Its colours come from the app's style sheet. A click does not flip it: it asks
// through changeRequested, and the screen sets the new value once its view-model has it.
class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QColor trackOnColor MEMBER trackOn_ WRITE setTrackOnColor)
    Q_PROPERTY(QColor trackOffColor MEMBER trackOff_ WRITE setTrackOffColor)
    Q_PROPERTY(QColor thumbColor MEMBER thumb_ WRITE setThumbColor)
public:
    static constexpr int kWidth = 44;
    static constexpr int kHeight = 24;

    explicit ToggleSwitch(bool on = false, QWidget* parent = nullptr);

    void setTrackOnColor(const QColor& color);
    void setTrackOffColor(const QColor& color);
    void setThumbColor(const QColor& color);
    void finishAnimation();

    QSize sizeHint() const override { return {kWidth, kHeight}; }

Q_SIGNALS:
    void changeRequested(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void nextCheckState() override { Q_EMIT changeRequested(!isChecked()); }

private:
    QColor trackOn_;
    QColor trackOff_;
    QColor thumb_;
    Transition* transition_;
};

} // namespace kibu
