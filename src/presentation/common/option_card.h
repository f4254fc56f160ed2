#pragma once

#include "core/theme/custom_colors.h"

#include <QWidget>
#include <functional>
#include <optional>

class QLabel;

namespace kibu {

class Badge;
class Transition;

// A selectable card: a title line and a description, with an optional badge at the right end of
// the title line or under the description. Selected: accent fill and outline, text in onAccent.
// Fill, outline and text ease over 200 ms. A click (or Space/Enter) anywhere calls onTap.
class OptionCard : public QWidget {
    Q_OBJECT
public:
    static constexpr double kRadius = 16.0;

    OptionCard(const QString& title, const QString& description, bool selected,
               std::function<void()> onTap, std::optional<QString> badge = std::nullopt,
               bool badgeBelow = false, QWidget* parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    void finishAnimation();

    QLabel* titleLabel() const { return title_; }
    QLabel* descriptionLabel() const { return description_; }
    Badge* badge() const { return badge_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyColors();

    bool selected_;
    bool pressed_ = false;
    std::function<void()> onTap_;
    QLabel* title_;
    QLabel* description_;
    Badge* badge_ = nullptr;
    Transition* transition_;
    Argb labelColor_ = 0;        // the text colour last given to the labels
    bool keyboardFocus_ = false; // the ring shows only for focus reached by keyboard
};

} // namespace kibu
