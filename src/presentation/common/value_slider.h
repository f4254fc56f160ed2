#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QSlider;

namespace kibu {

// A horizontal slider with its value written to its right ("60%"). It moves in whole steps
// from min to max, also when dragged, and reports each new step through moved while the user
// drags or presses keys; setValue from the screen does not report.
class ValueSlider : public QWidget {
    Q_OBJECT
public:
    // format turns a value into the label's text; accessibleName names the slider.
    ValueSlider(int min, int max, int step, int value, std::function<QString(int)> format,
                const QString& accessibleName, QWidget* parent = nullptr);

    int value() const;
    void setValue(int value);

    QSlider* slider() const { return slider_; }
    QLabel* valueLabel() const { return label_; }

Q_SIGNALS:
    void moved(int value);

private:
    int snapped(int value) const;

    QSlider* slider_;
    QLabel* label_;
    std::function<QString(int)> format_;
    int min_;
    int step_;
    int reported_;
    bool settingValue_ = false;
};

} // namespace kibu
