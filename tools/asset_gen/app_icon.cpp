#include "app_icon.h"

#include "tray_icons.h"

namespace kibu::art {

QImage drawAppIcon(int size) {
    int art = size;
    if (size > 32)
        art = size % 32 == 0 ? 32 : 24;
    if (size % art != 0)
        art = size; // no whole factor: draw it at its own size
    const QImage face = drawTrayIcon(TrayAnimation::base, 0, art);
    QImage out =
        art == size ? face : face.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    out = out.convertToFormat(QImage::Format_ARGB32);
    // A fixed resolution, so the bytes do not depend on the building machine's screen.
    out.setDotsPerMeterX(3780);
    out.setDotsPerMeterY(3780);
    return out;
}

} // namespace kibu::art
