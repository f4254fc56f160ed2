#pragma once

#include <QWidget>

namespace kibu {

// A small outlined pill with a bold caption, e.g. "Recommended" on an option card. Outline and
// text share one colour: onAccent on a selected card, the text colour otherwise.
class Badge : public QWidget {
    Q_OBJECT
public:
    static constexpr double kOutline = 1.5;

    Badge(const QString& text, bool selected, QWidget* parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    const QString& text() const { return text_; }
    // While the card eases, the badge takes the card's colour fraction.
    void setBlend(double t);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    bool selected_;
    double blend_ = 1.0;
};

} // namespace kibu
