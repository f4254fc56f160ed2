#pragma once

#include <QDeadlineTimer>
#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>

class QSystemTrayIcon;
class QWidget;
class QWindow;
struct xcb_connection_t;

namespace kibu {

// Puts the tray animation's frames straight onto the window of an X11 (XEmbed) tray icon. For
// each new icon Qt repaints the icon's whole widget window (a backing store begun, painted,
// sent and drawn over the tray); four times a second all day, that was most of what an idle
// Kibu cost. Here Qt paints each frame once, into a pixmap kept by the X server, and showing
// the frame again is two small requests that draw that pixmap the way Qt draws its buffer.
//
// Qt still paints the icon whenever it has to (an expose, a resize): the icon it holds draws
// whichever frame was shown last, so what it paints matches the screen. Where there is no
// XEmbed icon window (a StatusNotifier tray, Wayland), no X Render, or pixels other than the
// usual 24- or 32-bit ones, show() says no and the caller sets the icon on Qt as before.
class XEmbedFramePainter final : public QObject {
public:
    explicit XEmbedFramePainter(QSystemTrayIcon& icon);
    ~XEmbedFramePainter() override;

    // Shows `frame`, named `key`, on the tray icon's window; false when it must go through Qt.
    bool show(const QString& key, const QIcon& frame);

    // The frame shown last, shared with the icon Qt holds.
    struct Shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Frame {
        std::uint32_t pixmap = 0;
        std::uint32_t picture = 0;
    };

    QWidget* trayWindow();
    bool prepare(QWidget& widget);
    bool upload(QWidget& widget, Frame& frame);
    void forgetFrames();
    void forgetWindow();

    QSystemTrayIcon& icon_;
    std::shared_ptr<Shown> shown_;
    QIcon live_;
    QPointer<QWidget> widget_;
    QDeadlineTimer nextSearch_; // expired: look now
    QPointer<QWindow> watched_;

    // How frames reach the window: copied over it (a window with alpha), or drawn over the tray's
    // background it shows through (Qt's way for a window without alpha). None: through Qt.
    enum class Mode { none, source, over };
    // The X window the frames were made for, and what drawing on it needs.
    quintptr windowId_ = 0;
    xcb_connection_t* connection_ = nullptr;
    Mode mode_ = Mode::none;
    std::uint32_t windowPicture_ = 0;
    std::uint32_t argbFormat_ = 0;
    std::uint32_t gc_ = 0;
    QSize size_;
    // Each frame shown so far, drawn once into a pixmap of the X server.
    QHash<QString, Frame> frames_;
};

} // namespace kibu
