#include "presentation/features/break_session/screen_mirror.h"

#include "core/log.h"
#include "core/timer_source.h"
#include "platform/method_channel.h"

#include <QImage>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantMap>
#include <algorithm>
#include <chrono>

namespace kibu {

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
}

ScreenMirror::~ScreenMirror() {
    *alive_ = false;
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
    QVariantMap arguments = hidden_ ? probe() : picture(layout);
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
        if (hidden_)
            skipTicks_ = kHiddenSkip;
        else if (arguments.value(QStringLiteral("width")).toInt() == 1)
            skipTicks_ = 0; // a cover came up: its picture goes at the next tick
    } catch (const NoHandlerError&) {
        if (!*alive)
            co_return;
        skipTicks_ = kNoHandlerSkip; // nobody covers the other screens: stop for this break
    } catch (const PlatformError& error) {
        logText(QStringLiteral("Break screen mirror failed: ") + QString::fromUtf8(error.what()));
        if (!*alive)
            co_return;
        skipTicks_ = kErrorSkip;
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

QVariantMap ScreenMirror::picture(QSize layout) {
    const double ratio = std::clamp(std::min(double(targetSize_.width()) / layout.width(),
                                             double(targetSize_.height()) / layout.height()),
                                    0.5, 3.0);
    QImage image(qRound(layout.width() * ratio), qRound(layout.height() * ratio),
                 QImage::Format_RGBA8888);
    image.fill(Qt::transparent);
    {
        // Scaled by the painter: render() keeps to logical pixels on an image's own ratio.
        QPainter painter(&image);
        painter.scale(double(image.width()) / layout.width(),
                      double(image.height()) / layout.height());
        boundary_->render(&painter, QPoint(), QRegion(),
                          QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    const int width = image.width();
    const int height = image.height();
    // The bands beside the picture on a screen of another shape take the colour the page
    // itself paints at its edge; the theme's background only when the page paints none there.
    const QColor edge = image.pixelColor(0, height / 2);
    const std::uint32_t background =
        edge.alpha() == 255 ? std::uint32_t(edge.rgb() & 0xFFFFFF) : background_();
    if (edge.alpha() == 255)
        edge_ = background;
    // Rows of RGBA8888 are exactly width * 4 bytes: no padding to strip.
    QByteArray pixels(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    image = QImage();
    if (pixels.isEmpty())
        return {};
    return {
        {QStringLiteral("pixels"), pixels},
        {QStringLiteral("width"), width},
        {QStringLiteral("height"), height},
        {QStringLiteral("background"), qlonglong(background & 0xFFFFFF)},
        {QStringLiteral("video"), QVariant()},
    };
}

} // namespace kibu
