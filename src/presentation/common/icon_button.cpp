#include "presentation/common/icon_button.h"

#include "presentation/theme/app_theme.h"

#include <QPainter>
#include <QPainterPath>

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

void IconButton::enterEvent(QEnterEvent* event) {
    update();
    QAbstractButton::enterEvent(event);
}

void IconButton::leaveEvent(QEvent* event) {
    update();
    QAbstractButton::leaveEvent(event);
}

void IconButton::paintEvent(QPaintEvent*) {
    const AppPalette p = paletteOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (underMouse() || isDown()) {
        QColor wash = qcolor(p.text);
        wash.setAlphaF(isDown() ? 0.14f : 0.08f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(wash);
        painter.drawEllipse(QRectF(rect()));
    }
    // The icon on a 22 px grid centred in the button, stroked like a rounded line icon.
    const double s = kIconSize / 24.0;
    painter.translate((width() - kIconSize) / 2.0, (height() - kIconSize) / 2.0);
    painter.scale(s, s);
    painter.setPen(QPen(qcolor(p.text), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    if (icon_ == Icon::back) {
        path.moveTo(19, 12);
        path.lineTo(5.5, 12);
        path.moveTo(11.5, 6);
        path.lineTo(5.5, 12);
        path.lineTo(11.5, 18);
    } else {
        path.moveTo(6.5, 6.5);
        path.lineTo(17.5, 17.5);
        path.moveTo(17.5, 6.5);
        path.lineTo(6.5, 17.5);
    }
    painter.drawPath(path);
}

} // namespace kibu
