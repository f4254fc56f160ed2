/*
 * Paints a round button by hand from the hover and pressed state Qt keeps, plus a flag for how
 * focus arrived. The enter and leave handlers request a repaint and the focus handlers set the
 * flag; each then passes its event to the base class. Colours are looked up at each paint, so none
 * are stored.
 */
#include "presentation/common/icon_button.h"

#include "presentation/theme/app_theme.h"

#include <QFocusEvent>
#include <QPainter>
#include <algorithm>

namespace kibu {

IconButton::IconButton(Icon icon, const QString& tooltip, QWidget* parent)
    : QAbstractButton(parent)
    , icon_(icon) {
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setFixedSize(kSize, kSize);
    setCursor(Qt::PointingHandCursor);
    // Title-bar buttons stay out of the tab chain, as window buttons do.
    setFocusPolicy(Qt::NoFocus);
}

// The tooltip and accessible name stay as they were, so a caller giving the button a new meaning
// must change those too.
void IconButton::setIcon(Icon icon) {
    icon_ = icon;
    update();
}

void IconButton::enterEvent(QEnterEvent* event) {
    update();
    QAbstractButton::enterEvent(event);
}

void IconButton::leaveEvent(QEvent* event) {
    update();
    QAbstractButton::leaveEvent(event);
}

void IconButton::focusInEvent(QFocusEvent* event) {
    // Focus from a click, or from the window becoming active again, clears the flag and so shows
    // no ring.
    keyboardFocus_ =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
}

void IconButton::focusOutEvent(QFocusEvent* event) {
    keyboardFocus_ = false;
    QAbstractButton::focusOutEvent(event);
}

void IconButton::paintEvent(QPaintEvent*) {
    const AppPalette p = paletteOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset makes room for the ring, whose 2-wide pen reaches 1 pixel beyond the circle.
    const QRectF circle = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (underMouse() || isDown()) {
        QColor wash = qcolor(p.text);
        wash.setAlphaF(isDown() ? 0.14f : 0.08f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(wash);
        painter.drawEllipse(circle);
    }
    if (hasFocus() && keyboardFocus_) {
        painter.setPen(QPen(qcolor(fixed_colors::accentDeep), 2.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle);
    }
    // The icon keeps its 22/32 share of the button at any size.
    const double side = std::min(width(), height()) * double(kIconSize) / kSize;
    // A 64-pixel square button gets a side of 44, set 10 in from each edge.
    paintIcon(painter, icon_, QRectF((width() - side) / 2, (height() - side) / 2, side, side),
              qcolor(p.text));
}

} // namespace kibu
