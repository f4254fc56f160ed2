#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <array>

class QPainter;

namespace kibu {

// The app's line icons, drawn in code on a 24-unit grid with 2-unit rounded strokes, so they
// stay crisp at any size and device pixel ratio and take any palette's colour.
enum class Icon {
    back,
    close,
    stats,
    settings,
    more,
    flame,
    lock,
    check,
    coffee,
    lunch,
    sun,
    clock,
    undo
};

inline constexpr std::array kAllIcons{
    Icon::back,  Icon::close,  Icon::stats, Icon::settings, Icon::more,  Icon::flame, Icon::lock,
    Icon::check, Icon::coffee, Icon::lunch, Icon::sun,      Icon::clock, Icon::undo};

// The icon's short name ("back", "coffee", ...), for tests and the gallery.
QString iconName(Icon icon);

// Paints icon into box (a square fits best) in color.
void paintIcon(QPainter& painter, Icon icon, const QRectF& box, const QColor& color);

// icon as a size x size (logical pixels) pixmap at the device pixel ratio, for labels and menus.
QPixmap iconPixmap(Icon icon, int size, const QColor& color, qreal devicePixelRatio = 1.0);

} // namespace kibu
