#pragma once

#include "presentation/common/icons.h"

#include <QAbstractButton>

namespace kibu {

// A compact round button with one of the app's line icons drawn in the text colour, a soft
// circle under the pointer, and a tooltip that is also its accessible name. Title-bar buttons
// stay out of the tab chain (the default); screens that want it in call setFocusPolicy
// (Qt::StrongFocus), and a ring then shows while it has keyboard focus. The icon grows with the
// button, so a magnified screen may simply resize it.
class IconButton : public QAbstractButton {
    Q_OBJECT
public:
    using Icon = kibu::Icon;
    static constexpr int kSize = 32;
    static constexpr int kIconSize = 22;

    IconButton(Icon icon, const QString& tooltip, QWidget* parent = nullptr);

    Icon icon() const { return icon_; }
    void setIcon(Icon icon);
    QSize sizeHint() const override { return {kSize, kSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Icon icon_;
    bool keyboardFocus_ = false; // the ring shows only for focus reached by keyboard
};

} // namespace kibu
