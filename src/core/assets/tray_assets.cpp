/*
 * Finds a tray animation's row and builds its icon path and frame time from that row.
 */
#include "core/assets/tray_assets.h"

namespace kibu {

const TrayInfo& trayInfo(TrayAnimation animation) {
    // The index is not checked, so the rows of kTrayAnimations must stay in enum order.
    return kTrayAnimations[static_cast<std::size_t>(animation)];
}

QString toName(TrayAnimation animation) { return QString::fromLatin1(trayInfo(animation).stem); }

QString trayFrameFileName(TrayAnimation animation, int n) {
    // File numbers start at 1: frame 0 of typing is typing_1.ico.
    return QStringLiteral("%1_%2.ico").arg(QLatin1String(trayInfo(animation).stem)).arg(n + 1);
}

QString trayFrame(TrayAnimation animation, int n) {
    return QStringLiteral("assets/tray/") + trayFrameFileName(animation, n);
}

std::chrono::milliseconds trayFramePeriod(TrayAnimation animation) {
    const int fps = trayInfo(animation).fps;
    return std::chrono::milliseconds(fps > 0 ? 1000 / fps : 0);
}

} // namespace kibu
