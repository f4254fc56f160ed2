#include "presentation/features/break_session/screen_mirror.h"

#include "core/log.h"
#include "core/timer_source.h"
#include "platform/method_channel.h"

#include <QApplication>
#include <QImage>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QVariantMap>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace kibu {
namespace {

// Beyond this many separate patches a tick sends their bounding rectangle.
constexpr int kMostPatches = 8;

} // namespace

ScreenMirror::ScreenMirror(QWidget* child, MethodChannelRegistry& host, TimerSource& timers,
                           std::function<std::uint32_t()> background, QWidget* parent)
    : QWidget(parent)
    , host_(host)
    , timers_(timers)
    , background_(std::move(background))
    , boundary_(new QWidget(this))
    , child_(child) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(boundary_);
    auto* inner = new QVBoxLayout(boundary_);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(child_);
    // What the page paints tells what changed; the page's widgets come and go as it runs, so
    // the paint events are read on their way to any widget.
    qApp->installEventFilter(this);
}

ScreenMirror::~ScreenMirror() {
    *alive_ = false;
    qApp->removeEventFilter(this);
}

bool ScreenMirror::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::Paint && type != QEvent::Move && type != QEvent::Resize) || rendering_ ||
        !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget == boundary_ || !boundary_->isAncestorOf(widget))
        return false; // the boundary's own size is checked at each tick
    // Kept a few rectangles long: while no cover is up, or none can be, nothing takes them.
    if (dirty_.rectCount() > 4 * kMostPatches)
        dirty_ = dirty_.boundingRect();
    if (type == QEvent::Paint) {
        dirty_ += static_cast<QPaintEvent*>(event)->region().translated(
            widget->mapTo(boundary_, QPoint(0, 0)));
        return false;
    }
    // A moved opaque widget may have its pixels moved on screen without being painted again.
    const QPoint origin = widget->parentWidget()->mapTo(boundary_, QPoint(0, 0));
    if (type == QEvent::Move) {
        const auto* move = static_cast<QMoveEvent*>(event);
        dirty_ += QRect(move->oldPos() + origin, widget->size());
        dirty_ += QRect(move->pos() + origin, widget->size());
    } else {
        const auto* resize = static_cast<QResizeEvent*>(event);
        dirty_ += QRect(widget->pos() + origin, resize->oldSize().expandedTo(resize->size()));
    }
    return false;
}

void ScreenMirror::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!ticker_)
        ticker_ = timers_.periodic(std::chrono::milliseconds(kTickMs), [this] { send(); });
}

QCoro::Task<void> ScreenMirror::send() {
    if (sending_)
        co_return;
    if (skipTicks_ > 0) {
        --skipTicks_;
        co_return;
    }
    const QSize layout = boundary_->size();
    if (layout.isEmpty() || !boundary_->testAttribute(Qt::WA_WState_Created))
        co_return; // not laid out yet
    sending_ = true;
    const bool whole = !whole_ || *whole_ != std::pair(layout, pictureSize(layout)) ||
                       ++sinceWhole_ >= kWholeEvery ||
                       2 * qint64(dirty_.boundingRect().width()) * dirty_.boundingRect().height() >
                           qint64(layout.width()) * layout.height();
    if (hidden_)
        dirty_ = QRegion(); // the cover that comes up gets a whole picture
    QVariantMap arguments = hidden_ ? probe() : whole ? picture(layout) : patches();
    if (arguments.isEmpty()) {
        sending_ = false;
        co_return;
    }
    std::shared_ptr<bool> alive = alive_;
    try {
        const QVariant answer = co_await MethodChannel(host_, QStringLiteral("kibu/screens"))
                                    .invokeMethod(QStringLiteral("updateMirror"), arguments);
        if (!*alive)
            co_return;
        const QVariantMap map = answer.toMap();
        const double w = map.value(QStringLiteral("width")).toDouble();
        const double h = map.value(QStringLiteral("height")).toDouble();
        if (w > 0 && h > 0)
            targetSize_ = QSize(qRound(w), qRound(h));
        hidden_ = map.value(QStringLiteral("shown")) != QVariant(true);
        if (hidden_ || map.value(QStringLiteral("whole")) == QVariant(true))
            whole_.reset(); // a cover that comes up gets a whole picture
        if (hidden_)
            skipTicks_ = kHiddenSkip;
        else if (arguments.value(QStringLiteral("width")).toInt() == 1)
            skipTicks_ = 0; // a cover came up: its picture goes at the next tick
    } catch (const NoHandlerError&) {
        if (!*alive)
            co_return;
        skipTicks_ = kNoHandlerSkip; // nobody covers the other screens: stop for this break
        whole_.reset();
    } catch (const PlatformError& error) {
        logText(QStringLiteral("Break screen mirror failed: ") + QString::fromUtf8(error.what()));
        if (!*alive)
            co_return;
        skipTicks_ = kErrorSkip;
        whole_.reset();
    } catch (...) {
        if (*alive)
            sending_ = false;
        throw;
    }
    sending_ = false;
}

QVariantMap ScreenMirror::probe() const {
    // While no cover is up a picture of the page would be thrown away, and painting a whole
    // screen into an image costs more than the rest of the break together: one pixel in the
    // page's edge colour asks whether a cover has come up meanwhile.
    const std::uint32_t background = (edge_ ? *edge_ : background_()) & 0xFFFFFF;
    const char pixel[4] = {char(background >> 16), char(background >> 8), char(background),
                           char(0xFF)};
    return {
        {QStringLiteral("pixels"), QByteArray(pixel, 4)},
        {QStringLiteral("width"), 1},
        {QStringLiteral("height"), 1},
        {QStringLiteral("background"), qlonglong(background)},
        {QStringLiteral("video"), QVariant()},
    };
}

QSize ScreenMirror::pictureSize(QSize layout) const {
    const double ratio = std::clamp(std::min(double(targetSize_.width()) / layout.width(),
                                             double(targetSize_.height()) / layout.height()),
                                    0.5, 3.0);
    return {qRound(layout.width() * ratio), qRound(layout.height() * ratio)};
}

void ScreenMirror::renderInto(QImage& image, QRect pixels, QSize picture, QSize layout) {
    // The part of the page that covers every pixel of the patch whole, so that each of them
    // comes out as in a picture of the whole page.
    const double sx = double(picture.width()) / layout.width();
    const double sy = double(picture.height()) / layout.height();
    const QRect source = QRectF(pixels.x() / sx, pixels.y() / sy, pixels.width() / sx,
                                pixels.height() / sy)
                             .toAlignedRect() &
                         QRect(QPoint(0, 0), layout);
    image.fill(Qt::transparent);
    rendering_ = true;
    {
        // Scaled by the painter: render() keeps to logical pixels on an image's own ratio.
        QPainter painter(&image);
        painter.translate(-pixels.topLeft());
        painter.scale(sx, sy);
        boundary_->render(&painter, source.topLeft(), QRegion(source),
                          QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    rendering_ = false;
}

void ScreenMirror::noteEdge(const QImage& image, QPoint at) {
    // The bands beside the picture on a screen of another shape take the colour the page
    // itself paints at its edge; the theme's background only when the page paints none there.
    const QColor edge = image.pixelColor(at);
    if (edge.alpha() == 255)
        edge_ = std::uint32_t(edge.rgb() & 0xFFFFFF);
}

QVariantMap ScreenMirror::picture(QSize layout) {
    const QSize size = pictureSize(layout);
    QImage image(size, QImage::Format_RGBA8888);
    dirty_ = QRegion();
    renderInto(image, QRect(QPoint(0, 0), size), size, layout);
    const int width = image.width();
    const int height = image.height();
    edge_.reset();
    noteEdge(image, QPoint(0, height / 2));
    const std::uint32_t background = edge_ ? *edge_ : background_();
    // Rows of RGBA8888 are exactly width * 4 bytes: no padding to strip.
    QByteArray pixels(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    image = QImage();
    if (pixels.isEmpty())
        return {};
    whole_ = std::pair(layout, size);
    sinceWhole_ = 0;
    return {
        {QStringLiteral("pixels"), pixels},
        {QStringLiteral("width"), width},
        {QStringLiteral("height"), height},
        {QStringLiteral("background"), qlonglong(background & 0xFFFFFF)},
        {QStringLiteral("video"), QVariant()},
    };
}

QVariantMap ScreenMirror::patches() {
    const auto [layout, size] = *whole_;
    const QRegion dirty = std::exchange(dirty_, QRegion()) & QRect(QPoint(0, 0), layout);
    const double sx = double(size.width()) / layout.width();
    const double sy = double(size.height()) / layout.height();
    // In the picture's pixels, a pixel wider on each side for the smoothing of a scaled page.
    QRegion pixels;
    for (const QRect& rect : dirty)
        pixels += QRectF(rect.x() * sx, rect.y() * sy, rect.width() * sx, rect.height() * sy)
                      .toAlignedRect()
                      .adjusted(-1, -1, 1, 1) &
                  QRect(QPoint(0, 0), size);
    if (pixels.rectCount() > kMostPatches)
        pixels = pixels.boundingRect();
    const QPoint edgeAt(0, size.height() / 2);
    QVariantList list;
    for (const QRect& rect : pixels) {
        QImage image(rect.size(), QImage::Format_RGBA8888);
        renderInto(image, rect, size, layout);
        if (rect.contains(edgeAt))
            noteEdge(image, edgeAt - rect.topLeft());
        list.push_back(QVariantMap{
            {QStringLiteral("x"), rect.x()},
            {QStringLiteral("y"), rect.y()},
            {QStringLiteral("width"), rect.width()},
            {QStringLiteral("height"), rect.height()},
            {QStringLiteral("pixels"),
             QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes())},
        });
    }
    // Nothing painted still asks the host, which answers whether a cover is up and its size.
    return {
        {QStringLiteral("patches"), list},
        {QStringLiteral("width"), size.width()},
        {QStringLiteral("height"), size.height()},
        {QStringLiteral("background"), qlonglong((edge_ ? *edge_ : background_()) & 0xFFFFFF)},
        {QStringLiteral("video"), QVariant()},
    };
}

} // namespace kibu
