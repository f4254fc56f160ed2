// Checks the tray icon's frames on a real X11 tray: `kibu_tray_frames_probe`. Once each frame
// has been shown, showing it again must not repaint Qt's tray window; each frame must give its
// own picture, and after an expose (which Qt answers by drawing the window itself) the window
// must still show the same picture. Prints what it saw and exits 1 on a fault, 2 when no tray
// icon window appears.
#include "core/assets/tray_assets.h"
#include "platform/linux/qt_tray_icon.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QSystemTrayIcon>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace kibu;

void wait(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

QWidget* trayWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("QSystemTrayIconSys") && widget->isVisible())
            return widget;
    return nullptr;
}

xcb_connection_t* connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The window's pixels as the X server has them, with the padding byte of depth 24 cleared.
std::vector<std::uint32_t> pixelsOf(QWidget& widget) {
    xcb_connection_t* conn = connection();
    const auto window = xcb_window_t(widget.winId());
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        conn,
        xcb_get_image(conn, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                      std::uint16_t(widget.width()), std::uint16_t(widget.height()), ~0u),
        nullptr);
    std::vector<std::uint32_t> pixels;
    if (!reply)
        return pixels;
    const auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(reply));
    pixels.assign(data, data + xcb_get_image_data_length(reply) / 4);
    if (reply->depth != 32)
        for (std::uint32_t& pixel : pixels)
            pixel &= 0xffffff;
    std::free(reply);
    return pixels;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const std::vector<QString> frames{
        trayFrame(TrayAnimation::base, 0), trayFrame(TrayAnimation::typing, 0),
        trayFrame(TrayAnimation::typing, 1), trayFrame(TrayAnimation::stretch, 0)};

    QtTrayIcon tray;
    tray.setIcon(frames[0]);
    QElapsedTimer docking;
    docking.start();
    while ((!trayWindow() || tray.systemTrayIcon()->geometry().isEmpty()) && docking.elapsed() < 15000)
        wait(100);
    QWidget* window = trayWindow();
    if (!window) {
        std::printf("no tray icon window\n");
        return 2;
    }
    wait(500);
    // Each frame twice (the first change hands the icon to the frame painter), then the first.
    for (int round = 0; round < 2; ++round)
        for (const QString& frame : frames) {
            tray.setIcon(frame);
            wait(200);
        }
    tray.setIcon(frames[0]);
    wait(200);

    PaintCounter counter;
    window->installEventFilter(&counter);
    std::vector<std::vector<std::uint32_t>> shown(frames.size());
    for (int round = 0; round < 3; ++round)
        for (std::size_t i = 1; i <= frames.size(); ++i) {
            const std::size_t n = i % frames.size();
            tray.setIcon(frames[n]);
            wait(100);
            shown[n] = pixelsOf(*window);
        }
    const int changes = 3 * int(frames.size());
    std::printf("Qt repaints of the tray window over %d frame changes: %d\n", changes,
                counter.paints);
    int faults = counter.paints == 0 ? 0 : 1;

    int distinct = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        bool seen = false;
        for (std::size_t j = 0; j < i; ++j)
            seen = seen || shown[i] == shown[j];
        distinct += seen ? 0 : 1;
    }
    std::printf("distinct pictures on the window: %d of %zu frames\n", distinct, frames.size());
    if (distinct < 3)
        ++faults;

    // An expose has Qt draw the window itself: the same picture, still the frame shown last.
    for (std::size_t n = 0; n < frames.size(); ++n) {
        tray.setIcon(frames[n]);
        wait(100);
        xcb_clear_area(connection(), 1, xcb_window_t(window->winId()), 0, 0, 0, 0);
        xcb_flush(connection());
        wait(300);
        const bool same = !shown[n].empty() && pixelsOf(*window) == shown[n];
        std::printf("%s after an expose: %s\n", qPrintable(frames[n]),
                    same ? "the same picture" : "another picture");
        if (!same)
            ++faults;
    }
    return faults == 0 ? 0 : 1;
}
