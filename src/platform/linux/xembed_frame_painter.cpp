#include "platform/linux/xembed_frame_painter.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QWidget>
#include <QWindow>

#include <xcb/render.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <utility>

namespace kibu {

struct XEmbedFramePainter::Shown {
    QIcon frame;
};

namespace {

// Qt's own tray icon window on X11.
constexpr char kTrayWindowName[] = "QSystemTrayIconSys";
// How long frames go through Qt before the window is looked for again when there was none.
constexpr int kSearchAgainMs = 10'000;

// An icon that draws whichever frame was shown last, so that a repaint by Qt draws what the
// screen shows.
class ShownFrameEngine final : public QIconEngine {
public:
    explicit ShownFrameEngine(std::shared_ptr<XEmbedFramePainter::Shown> shown)
        : shown_(std::move(shown)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        shown_->frame.paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return shown_->frame.pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return shown_->frame.actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return shown_->frame.availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new ShownFrameEngine(shown_); }
    QString key() const override { return QStringLiteral("KibuShownTrayFrame"); }
    bool isNull() override { return shown_->frame.isNull(); }

private:
    std::shared_ptr<XEmbedFramePainter::Shown> shown_;
};

xcb_connection_t* connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// 32 bits a pixel for `depth`, read in this machine's byte order: Qt's premultiplied 32-bit
// images can be sent as they are.
bool takesQtImages(xcb_connection_t* conn, std::uint8_t depth) {
    if constexpr (Q_BYTE_ORDER != Q_LITTLE_ENDIAN)
        return false;
    const xcb_setup_t* setup = xcb_get_setup(conn);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == depth)
            return f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    return false;
}

// What drawing frames onto a window needs from X Render.
struct RenderFormats {
    xcb_render_pictformat_t argb = 0;   // 32-bit premultiplied, as Qt's images are
    xcb_render_pictformat_t window = 0; // the window's visual
};

RenderFormats renderFormats(xcb_connection_t* conn, xcb_visualid_t visual) {
    RenderFormats found;
    const xcb_query_extension_reply_t* render = xcb_get_extension_data(conn, &xcb_render_id);
    if (!render || !render->present)
        return found;
    xcb_render_query_pict_formats_reply_t* reply =
        xcb_render_query_pict_formats_reply(conn, xcb_render_query_pict_formats(conn), nullptr);
    if (!reply)
        return found;
    for (auto f = xcb_render_query_pict_formats_formats_iterator(reply); f.rem;
         xcb_render_pictforminfo_next(&f)) {
        const xcb_render_pictforminfo_t& info = *f.data;
        const xcb_render_directformat_t& d = info.direct;
        if (info.type == XCB_RENDER_PICT_TYPE_DIRECT && info.depth == 32 && d.alpha_shift == 24 &&
            d.alpha_mask == 0xff && d.red_shift == 16 && d.red_mask == 0xff &&
            d.green_shift == 8 && d.green_mask == 0xff && d.blue_shift == 0 && d.blue_mask == 0xff)
            found.argb = info.id;
    }
    for (auto s = xcb_render_query_pict_formats_screens_iterator(reply); s.rem;
         xcb_render_pictscreen_next(&s))
        for (auto d = xcb_render_pictscreen_depths_iterator(s.data); d.rem;
             xcb_render_pictdepth_next(&d))
            for (auto v = xcb_render_pictdepth_visuals_iterator(d.data); v.rem;
                 xcb_render_pictvisual_next(&v))
                if (v.data->visual == visual)
                    found.window = v.data->format;
    std::free(reply);
    return found;
}

} // namespace

XEmbedFramePainter::XEmbedFramePainter(QSystemTrayIcon& icon)
    : icon_(icon)
    , shown_(std::make_shared<Shown>())
    , live_(new ShownFrameEngine(shown_)) {}

XEmbedFramePainter::~XEmbedFramePainter() {
    forgetWindow();
    if (xcb_connection_t* conn = connection(); conn && gc_)
        xcb_free_gc(conn, gc_);
}

bool XEmbedFramePainter::show(const QString& key, const QIcon& frame) {
    QWidget* widget = trayWindow();
    if (!widget || !prepare(*widget))
        return false;
    shown_->frame = frame;
    if (icon_.icon().cacheKey() != live_.cacheKey()) {
        // Qt paints this frame; from now on whatever it paints is the frame shown last.
        icon_.setIcon(live_);
        return true;
    }
    auto made = frames_.find(key);
    if (made == frames_.end()) {
        Frame drawn;
        if (!upload(*widget, drawn)) {
            widget->update(); // Qt paints it, with the icon that shows this frame
            return true;
        }
        made = frames_.insert(key, drawn);
    }
    xcb_connection_t* conn = connection_;
    const QSize pixels = size_ * widget->devicePixelRatio(); // as the frame was made
    const auto width = std::uint16_t(pixels.width());
    const auto height = std::uint16_t(pixels.height());
    if (mode_ == Mode::over) // the tray's background, which the window shows through
        xcb_clear_area(conn, 0, xcb_window_t(windowId_), 0, 0, width, height);
    xcb_render_composite(conn, mode_ == Mode::over ? XCB_RENDER_PICT_OP_OVER
                                                   : XCB_RENDER_PICT_OP_SRC,
                         made->picture, XCB_NONE, windowPicture_, 0, 0, 0, 0, 0, 0, width, height);
    xcb_flush(conn);
    return true;
}

bool XEmbedFramePainter::upload(QWidget& widget, Frame& frame) {
    xcb_connection_t* conn = connection();
    // Painted by Qt's own paint of the icon window, so the pixels are the ones it would draw.
    const QImage image =
        widget.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Four bytes a pixel in rows without padding; one request must hold the whole image.
    if (!conn || image.size() != widget.size() * widget.devicePixelRatio() ||
        image.bytesPerLine() != image.width() * 4 ||
        image.sizeInBytes() + 64 > qsizetype(xcb_get_maximum_request_length(conn)) * 4)
        return false;
    const auto width = std::uint16_t(image.width());
    const auto height = std::uint16_t(image.height());
    frame.pixmap = xcb_generate_id(conn);
    xcb_create_pixmap(conn, 32, frame.pixmap, xcb_window_t(windowId_), width, height);
    if (!gc_) { // one for all pixmaps of this depth on this screen
        gc_ = xcb_generate_id(conn);
        xcb_create_gc(conn, gc_, frame.pixmap, 0, nullptr);
    }
    xcb_put_image(conn, XCB_IMAGE_FORMAT_Z_PIXMAP, frame.pixmap, gc_, width, height, 0, 0, 0, 32,
                  std::uint32_t(image.sizeInBytes()), image.constBits());
    frame.picture = xcb_generate_id(conn);
    xcb_render_create_picture(conn, frame.picture, frame.pixmap, argbFormat_, 0, nullptr);
    return true;
}

QWidget* XEmbedFramePainter::trayWindow() {
    if (widget_)
        return widget_;
    // The search walks every widget of the program: with none found (a StatusNotifier tray), it
    // is not repeated for each frame.
    if (!nextSearch_.hasExpired())
        return nullptr;
    // Only when there is exactly one: nothing tells which of two would be this icon's.
    QWidget* found = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() != QLatin1String(kTrayWindowName))
            continue;
        if (found) {
            found = nullptr;
            break;
        }
        found = widget;
    }
    widget_ = found;
    if (!found)
        nextSearch_.setRemainingTime(kSearchAgainMs);
    return found;
}

bool XEmbedFramePainter::prepare(QWidget& widget) {
    const WId id = widget.internalWinId();
    if (!id || !widget.isVisible())
        return false;
    if (id != windowId_) {
        forgetWindow();
        windowId_ = id;
        xcb_connection_t* conn = connection();
        connection_ = conn; // asking Qt for it costs more than drawing a frame
        if (!conn || !takesQtImages(conn, 32))
            return false;
        const auto geometryCookie = xcb_get_geometry(conn, xcb_window_t(id));
        const auto attributesCookie = xcb_get_window_attributes(conn, xcb_window_t(id));
        xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(conn, geometryCookie, nullptr);
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(conn, attributesCookie, nullptr);
        const std::uint8_t depth = geometry ? geometry->depth : 0;
        const xcb_visualid_t visual = attributes ? attributes->visual : 0;
        std::free(geometry);
        std::free(attributes);
        const RenderFormats formats = renderFormats(conn, visual);
        // Qt draws its buffer over a window of depth 24 with X Render and copies it to one of
        // depth 32; anything else it does its own way.
        if ((depth != 24 && depth != 32) || !formats.argb || !formats.window)
            return false;
        argbFormat_ = formats.argb;
        windowPicture_ = xcb_generate_id(conn);
        xcb_render_create_picture(conn, windowPicture_, xcb_window_t(id), formats.window, 0,
                                  nullptr);
        mode_ = depth == 32 ? Mode::source : Mode::over;
    }
    // A new native window comes with a new QWindow: watch its exposes.
    if (widget.windowHandle() != watched_) {
        if (watched_)
            watched_->removeEventFilter(this);
        watched_ = widget.windowHandle();
        if (watched_)
            watched_->installEventFilter(this);
    }
    if (widget.size() != size_) {
        forgetFrames();
        size_ = widget.size();
    }
    return mode_ != Mode::none;
}

void XEmbedFramePainter::forgetFrames() {
    xcb_connection_t* conn = connection();
    for (const Frame& frame : std::as_const(frames_)) {
        if (!conn)
            break;
        xcb_render_free_picture(conn, frame.picture);
        xcb_free_pixmap(conn, frame.pixmap);
    }
    frames_.clear();
}

void XEmbedFramePainter::forgetWindow() {
    forgetFrames();
    if (xcb_connection_t* conn = connection(); conn && windowPicture_)
        xcb_render_free_picture(conn, windowPicture_);
    windowPicture_ = 0;
    windowId_ = 0;
    mode_ = Mode::none;
}

bool XEmbedFramePainter::eventFilter(QObject* watched, QEvent* event) {
    // Qt answers an expose from its buffer, which holds the frame it painted last, not the one
    // on screen: have it paint again first.
    if (event->type() == QEvent::Expose && watched == watched_ && widget_ &&
        icon_.icon().cacheKey() == live_.cacheKey())
        widget_->update();
    return QObject::eventFilter(watched, event);
}

} // namespace kibu
