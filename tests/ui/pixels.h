#pragma once

#include "core/theme/custom_colors.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <string>

namespace kibu::test {

// Whether a pixel matches a colour within a small tolerance per channel (antialiasing).
inline bool near(QRgb pixel, Argb expected, int tolerance = 6) {
    return std::abs(qRed(pixel) - int((expected >> 16) & 0xFF)) <= tolerance &&
           std::abs(qGreen(pixel) - int((expected >> 8) & 0xFF)) <= tolerance &&
           std::abs(qBlue(pixel) - int(expected & 0xFF)) <= tolerance;
}

// color drawn with the given opacity over an opaque background.
inline Argb over(Argb color, double opacity, Argb background) {
    return lerpArgb(background, color | 0xFF000000u, opacity);
}

inline std::string hex(QRgb pixel) {
    return QColor::fromRgba(pixel).name(QColor::HexArgb).toStdString();
}

// The widget drawn at its current size, as a top-level window would show it.
inline QImage picture(QWidget& widget) {
    return widget.grab().toImage();
}

} // namespace kibu::test
