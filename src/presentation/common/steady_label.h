#pragma once

#include <QLabel>
#include <QStaticText>

namespace kibu {

// A label for a clock that changes every second. A label that takes a new text asks the
// layouts around it for room again, and every widget up to the window is then laid out anew;
// this one keeps the size of its text with each digit read as the widest digit, so that a new
// second repaints the label alone. It is sized again only when the text's shape changes (another
// digit count or word) or its font does. A word-wrapped one keeps the width it is given with
// setFixedWidth and takes the height the widest text needs at that width.
class SteadyLabel : public QLabel {
    Q_OBJECT
public:
    explicit SteadyLabel(QWidget* parent = nullptr);

    void setSteadyText(const QString& text);

protected:
    void changeEvent(QEvent* event) override;
    // A one-line text is drawn from a laid-out copy kept until the text or the font changes, not
    // laid out and shaped again at every paint.
    void paintEvent(QPaintEvent* event) override;

private:
    QString shapeOf(const QString& text) const;
    void holdSize();

    QString shape_;
    bool holding_ = false;
    QStaticText laidOut_;
    QFont laidOutFont_;
};

} // namespace kibu
