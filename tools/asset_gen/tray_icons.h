#pragma once

#include "core/assets/tray_assets.h"

#include <QByteArray>
#include <QImage>

namespace kibu::art {

// One frame of a tray icon at `size` x `size` pixels: a round amber face that stays legible
// at 16 px on light and dark panels.
QImage drawTrayIcon(TrayAnimation animation, int frame, int size);

// A Windows icon container holding the images (32-bit with alpha), largest last.
QByteArray icoFile(const std::vector<QImage>& images);

} // namespace kibu::art
