#pragma once

#include <QAbstractButton>
#include <functional>

namespace kibu {

class Transition;

// A stadium-shaped choice chip. Selected: filled and outlined in accent, label in onAccent;
// otherwise surface, border and text. Fill, outline and label ease over 200 ms.
class PillChip : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kHeight = 36;
    static constexpr int kPaddingX = 16;

    PillChip(const QString& label, bool selected, std::function<void()> onTap,
             QWidget* parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    void setOnTap(std::function<void()> onTap) { onTap_ = std::move(onTap); }
    void finishAnimation();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool selected_;
    std::function<void()> onTap_;
    Transition* transition_;
    bool keyboardFocus_ = false; // the ring shows only for focus reached by keyboard
};

} // namespace kibu
