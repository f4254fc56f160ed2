#pragma once

#include <QIcon>
#include <QString>

namespace kibu {

// An icon for one frame of the tray animation, read from an icon file with several sizes. The
// image for the size the tray asks for is scaled once and kept, so each repaint (four a second
// while the timer runs) only draws it: Qt's own file icons build a cache key and look it up on
// every paint. The file is read when a size is first asked for.
QIcon trayFrameIcon(const QString& file);

} // namespace kibu
