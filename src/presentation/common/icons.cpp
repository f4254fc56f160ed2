/*
 * Draws the line icons as vector shapes on a 24 by 24 grid, so one set of coordinates serves any
 * size. strokePath builds the outline for an icon, and paintIcon maps the grid onto the target box
 * and strokes that outline in the given colour. iconPixmap runs the same painting into a
 * transparent pixmap for callers that need an image. An icon thus needs a case in strokePath, or
 * its own branch in paintIcon as the dots have, and a name in iconName.
 */
#include "presentation/common/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace kibu {

namespace {

// Measures from the grid's centre (12, 12). As y grows downwards, angles run clockwise on screen:
// 0 points right and 90 points down.
QPointF polar(double radius, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return {12 + radius * std::cos(a), 12 + radius * std::sin(a)};
}

// The stroked outline of icon on the 24-unit grid.
QPainterPath strokePath(Icon icon) {
    // Each moveTo starts a separate stroke. Outlines stay inside the grid's edge because the pen
    // adds 1 unit on either side of the path.
    QPainterPath p;
    switch (icon) {
    case Icon::back:
        p.moveTo(19, 12);
        p.lineTo(5.5, 12);
        p.moveTo(11.5, 6);
        p.lineTo(5.5, 12);
        p.lineTo(11.5, 18);
        break;
    case Icon::close:
        p.moveTo(6.5, 6.5);
        p.lineTo(17.5, 17.5);
        p.moveTo(17.5, 6.5);
        p.lineTo(6.5, 17.5);
        break;
    case Icon::stats:
        p.moveTo(4, 20);
        p.lineTo(20, 20);
        p.moveTo(7, 16.5);
        p.lineTo(7, 12);
        p.moveTo(12, 16.5);
        p.lineTo(12, 5);
        p.moveTo(17, 16.5);
        p.lineTo(17, 9);
        break;
    case Icon::settings: {
        // A gear of eight teeth round a hub.
        for (int i = 0; i < 8; ++i) {
            // The offset centres the first tooth on 0 degrees: with a = -22.5 its points lie at
            // -15.5, -7.5, 7.5 and 15.5. The next tooth starts at 29.5, and the lineTo that
            // reaches it draws the 14-degree gap between them.
            const double a = i * 45.0 - 22.5;
            const QPointF points[] = {polar(6.6, a + 7), polar(9.2, a + 15), polar(9.2, a + 30),
                                      polar(6.6, a + 38)};
            if (i == 0)
                p.moveTo(points[0]);
            else
                p.lineTo(points[0]);
            for (int k = 1; k < 4; ++k)
                p.lineTo(points[k]);
        }
        // Joins the last tooth to the first; the hub that follows is a subpath of its own.
        p.closeSubpath();
        p.addEllipse(QPointF(12, 12), 2.8, 2.8);
        break;
    }
    case Icon::more:
        break; // dots only: filled below
    case Icon::flame:
        p.moveTo(12, 21);
        p.cubicTo(8.5, 21, 6, 18.5, 6, 15);
        p.cubicTo(6, 11, 9.5, 9, 10.5, 3.5);
        p.cubicTo(12.5, 5.5, 13.5, 8, 13, 10.5);
        p.cubicTo(14.2, 9.8, 15, 8.6, 15.2, 7.5);
        p.cubicTo(17, 9.5, 18, 12.3, 18, 15);
        p.cubicTo(18, 18.5, 15.5, 21, 12, 21);
        p.closeSubpath();
        break;
    case Icon::lock:
        p.addRoundedRect(QRectF(5, 11, 14, 10), 2, 2);
        p.moveTo(8, 11);
        p.lineTo(8, 8);
        // Qt counts arc angles anticlockwise, so a sweep of -180 from the left goes over the top.
        // The arc starts at (8, 8), where the line ended, and finishes at (16, 8), so the shackle
        // has no stray joining line.
        p.arcTo(QRectF(8, 4, 8, 8), 180, -180);
        p.lineTo(16, 11);
        p.moveTo(12, 15);
        p.lineTo(12, 17);
        break;
    case Icon::check:
        p.moveTo(5, 12.5);
        p.lineTo(10, 17.5);
        p.lineTo(19, 7);
        break;
    case Icon::coffee:
        p.moveTo(4.5, 10);
        p.lineTo(15.5, 10);
        p.lineTo(15.5, 15.5);
        p.quadTo(15.5, 20, 11, 20);
        p.lineTo(9, 20);
        p.quadTo(4.5, 20, 4.5, 15.5);
        // Closes the cup along its rim; the handle and the two wisps of steam are separate open
        // strokes.
        p.closeSubpath();
        p.moveTo(15.5, 11.5);
        p.lineTo(17.5, 11.5);
        p.quadTo(20, 11.5, 20, 14);
        p.quadTo(20, 16.5, 17.5, 16.5);
        p.lineTo(15.5, 16.5);
        p.moveTo(8, 3.5);
        p.quadTo(6.8, 5, 8, 6.5);
        p.moveTo(12, 3.5);
        p.quadTo(10.8, 5, 12, 6.5);
        break;
    case Icon::lunch:
        // A plate between a fork and a knife.
        p.addEllipse(QPointF(12, 12), 6, 6);
        p.addEllipse(QPointF(12, 12), 2.8, 2.8);
        p.moveTo(2.5, 4);
        p.lineTo(2.5, 8.5);
        p.quadTo(2.5, 10, 3.25, 10);
        p.quadTo(4, 10, 4, 8.5);
        p.lineTo(4, 4);
        p.moveTo(3.25, 10);
        p.lineTo(3.25, 20);
        p.moveTo(21, 20);
        p.lineTo(21, 4);
        p.quadTo(19.5, 6, 19.5, 11);
        p.lineTo(21, 11);
        break;
    case Icon::sun:
        p.addEllipse(QPointF(12, 12), 4, 4);
        for (int i = 0; i < 8; ++i) {
            // Rays start at 7 so that a gap remains: with the pen's half width the disc reaches 5
            // and the rounded ray ends begin at 6.
            p.moveTo(polar(7, i * 45.0));
            p.lineTo(polar(9.5, i * 45.0));
        }
        break;
    case Icon::clock:
        p.addEllipse(QPointF(12, 12), 9, 9);
        p.moveTo(12, 7);
        p.lineTo(12, 12);
        p.lineTo(15.5, 14);
        break;
    case Icon::undo:
        p.moveTo(9, 14);
        p.lineTo(4, 9);
        p.lineTo(9, 4);
        p.moveTo(4, 9);
        p.lineTo(14, 9);
        p.quadTo(20, 9, 20, 14.5);
        p.quadTo(20, 20, 14, 20);
        p.lineTo(11, 20);
        break;
    }
    return p;
}

} // namespace

QString iconName(Icon icon) {
    // There is no default case, so a compiler that checks enum switches can report an icon left
    // out.
    switch (icon) {
    case Icon::back:
        return QStringLiteral("back");
    case Icon::close:
        return QStringLiteral("close");
    case Icon::stats:
        return QStringLiteral("stats");
    case Icon::settings:
        return QStringLiteral("settings");
    case Icon::more:
        return QStringLiteral("more");
    case Icon::flame:
        return QStringLiteral("flame");
    case Icon::lock:
        return QStringLiteral("lock");
    case Icon::check:
        return QStringLiteral("check");
    case Icon::coffee:
        return QStringLiteral("coffee");
    case Icon::lunch:
        return QStringLiteral("lunch");
    case Icon::sun:
        return QStringLiteral("sun");
    case Icon::clock:
        return QStringLiteral("clock");
    case Icon::undo:
        return QStringLiteral("undo");
    }
    return {};
}

void paintIcon(QPainter& painter, Icon icon, const QRectF& box, const QColor& color) {
    // The pen, brush and transform set below are undone by the restore, so the caller's painter
    // state survives.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(box.width(), box.height());
    // The icon is fitted to the largest centred square: a box 40 wide and 24 high gives a side of
    // 24, starting 8 in from the left. Translation comes before scaling so that the offset is in
    // the caller's units, not grid units.
    painter.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    painter.scale(side / 24.0, side / 24.0);
    if (icon == Icon::more) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        for (double x : {5.5, 12.0, 18.5})
            painter.drawEllipse(QPointF(x, 12), 1.8, 1.8);
    } else {
        // The width is in grid units and scales with the icon: at a side of 48 the line is 4 wide.
        painter.setPen(QPen(color, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Without this, a brush set by the caller would fill the outlines, open ones included.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(strokePath(icon));
    }
    painter.restore();
}

QPixmap iconPixmap(Icon icon, int size, const QColor& color, qreal devicePixelRatio) {
    // size is in logical pixels: 20 at a ratio of 1.5 needs 30 device pixels.
    const int pixels = qRound(size * devicePixelRatio);
    QPixmap pixmap(pixels, pixels);
    // Must be set before the painter opens, so that it works in logical units and the box of size
    // by size below covers the whole pixmap.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap's contents are uninitialised, so it is cleared before the strokes go on.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintIcon(painter, icon, QRectF(0, 0, size, size), color);
    return pixmap;
}

} // namespace kibu
