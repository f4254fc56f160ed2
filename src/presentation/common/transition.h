#pragma once

#include <QObject>
#include <QVariantAnimation>
#include <functional>

class QWidget;

namespace kibu {

// The 200 ms ease of the controls' colour and size changes: a fraction that runs from 0 to 1
// after each start(), repainting its widget on every step. Before the first start it sits at 1,
// so a control shows its first state without motion.
class Transition : public QObject {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 200;

    explicit Transition(QWidget* widget, std::function<void()> onStep = {});

    void start();
    // Jumps to the end, e.g. before a picture of the control is taken.
    void finish();
    double value() const { return value_; }
    bool isRunning() const { return animation_.state() == QAbstractAnimation::Running; }

private:
    QWidget* widget_;
    std::function<void()> onStep_;
    QVariantAnimation animation_;
    double value_ = 1.0;
};

} // namespace kibu
