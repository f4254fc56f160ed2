#include "presentation/common/exercise_frames.h"

#include "core/log.h"
#include "presentation/common/asset_manifest.h"
#include "presentation/common/png_reader.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace kibu {
namespace {

TimerSource& defaultTimers() {
    static QtTimerSource source;
    return source;
}

} // namespace

ExerciseFrames::ExerciseFrames(QString exerciseId, QWidget* fallback, int maxSide, QWidget* parent,
                               std::optional<Source> source)
    : QWidget(parent)
    , id_(std::move(exerciseId))
    , fallback_(fallback)
    , maxSide_(maxSide)
    , source_(std::move(source))
    , timers_(source_ && source_->timers ? source_->timers : &defaultTimers()) {
    if (fallback_) {
        fallback_->setParent(this);
        fallback_->hide();
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

ExerciseFrames::~ExerciseFrames() = default;

std::optional<ExerciseFrames::Strip> ExerciseFrames::findStrip(const QStringList& assets,
                                                               const QString& id) {
    // assets/exercises/frames/<id>_<frames>f.png
    const QString prefix = QStringLiteral("assets/exercises/frames/") + id + QLatin1Char('_');
    const QLatin1StringView suffix("f.png");
    for (const QString& path : assets) {
        if (!path.startsWith(prefix) || !path.endsWith(suffix))
            continue;
        const QStringView count =
            QStringView(path).sliced(prefix.size(), path.size() - prefix.size() - suffix.size());
        if (count.isEmpty() || !std::all_of(count.begin(), count.end(), [](QChar c) {
                return c.unicode() >= u'0' && c.unicode() <= u'9';
            }))
            continue;
        bool ok = false;
        const int frames = count.toInt(&ok); // a number too long to parse is no strip
        if (ok && frames > 0)
            return Strip{frames, path};
    }
    return std::nullopt;
}

void ExerciseFrames::load() {
    loaded_ = true;
    strip_ = findStrip(source_ ? source_->assets : embeddedAssets(), id_);
    ready_ = !strip_;
    if (strip_) {
        measure();
        if (strip_ && strip_->frames > 1)
            startTimer();
    }
    syncFallback();
    updateGeometry();
    update();
}

void ExerciseFrames::setMaxSide(int maxSide) {
    if (maxSide == maxSide_)
        return;
    maxSide_ = maxSide;
    updateGeometry();
    update();
}

void ExerciseFrames::measure() {
    QString error;
    QImage image = readPng((source_ ? source_->root : QStringLiteral(":/")) + strip_->path, &error);
    if (image.isNull() || image.height() <= 0 || image.width() < strip_->frames) {
        if (!image.isNull())
            error = QStringLiteral("the image is too small");
        logLine("ExerciseFrames", strip_->path + QStringLiteral(" cannot decode: ") + error);
        strip_.reset();
        ready_ = true;
        return;
    }
    image_ = std::move(image);
    aspect_ = (double(image_.width()) / strip_->frames) / image_.height();
    changes_ = changedParts(image_, strip_->frames);
    ready_ = true;
}

std::vector<QRect> ExerciseFrames::changedParts(const QImage& strip, int frames) {
    // Most of a figure stands still from one frame to the next: only what moves is repainted.
    const int width = strip.width() / frames;
    std::vector<QRect> out(frames);
    for (int k = 0; k < frames; ++k) {
        const int previous = (k + frames - 1) % frames;
        QRect changed;
        for (int y = 0; y < strip.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(strip.constScanLine(y));
            for (int x = 0; x < width; ++x)
                if (row[k * width + x] != row[previous * width + x])
                    changed |= QRect(x, y, 1, 1);
        }
        out[k] = changed;
    }
    return out;
}

void ExerciseFrames::startTimer() {
    timer_ = timers_->periodic(std::chrono::milliseconds(kFrameMs), [this] {
        frame_ = (frame_ + 1) % strip_->frames;
        // Only the part of the picture that moved is painted again, with a margin for the
        // smoothing of the scaled frame.
        const QRect part = frame_ < int(changes_.size()) ? changes_[frame_] : QRect();
        if (part.isEmpty() || image_.isNull())
            return;
        const QRectF box = frameBox();
        const qreal sx = box.width() * strip_->frames / image_.width();
        const qreal sy = box.height() / image_.height();
        const QRectF moved(box.left() + part.left() * sx, box.top() + part.top() * sy,
                           part.width() * sx, part.height() * sy);
        update(moved.toAlignedRect().adjusted(-3, -3, 3, 3) & box.toAlignedRect());
    });
}

void ExerciseFrames::setCornerRadius(qreal radius) {
    radius_ = radius;
    bandsFrame_ = -1;
    syncFallback();
    update();
}

QPainterPath ExerciseFrames::roundedOutline(QSizeF size, qreal scale) const {
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), size), radius_ * scale, radius_ * scale);
    return path;
}

void ExerciseFrames::syncFallback() {
    if (!fallback_)
        return;
    fallback_->setGeometry(rect());
    fallback_->setVisible(showsFallback());
    if (radius_ > 0 && !size().isEmpty())
        fallback_->setMask(QRegion(roundedOutline(size(), 1).toFillPolygon().toPolygon()));
}

QRectF ExerciseFrames::frameBox() const {
    if (!strip_ || aspect_ <= 0)
        return {};
    // At most maxSide high and maxSide * min(aspect, 1) wide, and never larger than the widget.
    qreal h = maxSide_;
    qreal w = h * aspect_;
    if (w > maxSide_) {
        w = maxSide_;
        h = w / aspect_;
    }
    const qreal fit = std::min({1.0, width() / w, height() / h});
    w *= fit;
    h *= fit;
    return {(width() - w) / 2, (height() - h) / 2, w, h};
}

QSize ExerciseFrames::sizeHint() const {
    if (showsFallback())
        return fallback_->sizeHint();
    if (!strip_ || aspect_ <= 0)
        return {0, 0};
    const int h = aspect_ > 1 ? int(maxSide_ / aspect_) : maxSide_;
    const int w = aspect_ > 1 ? maxSide_ : int(maxSide_ * aspect_);
    return {w, h};
}

void ExerciseFrames::paintEvent(QPaintEvent* event) {
    if (!strip_ || image_.isNull())
        return;
    const QRectF box = frameBox();
    if (!box.intersects(QRectF(event->rect())))
        return;
    QPainter p(this);
    const QTransform toDevice = p.deviceTransform();
    if (toDevice.type() > QTransform::TxScale) {
        // Turned or sheared (never on a break screen): the strip drawn straight, as it comes.
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.setClipRect(box);
        p.drawImage(QRectF(box.left() - frame_ * box.width(), box.top(),
                           strip_->frames * box.width(), box.height()),
                    image_);
        return;
    }
    // The frame is scaled once to the pixels it covers on screen and then only copied.
    const QSize pixels = toDevice.mapRect(box).size().toSize();
    if (pixels.isEmpty())
        return;
    if (bandsFrame_ != frame_ || bandsSize_ != pixels) {
        // From the frame before, only the part that moved is scaled again.
        const int frames = strip_->frames;
        const bool next = bandsSize_ == pixels && bandsFrame_ == (frame_ + frames - 1) % frames &&
                          frame_ < int(changes_.size());
        scaleBands(pixels, next ? std::optional(movedPixels(changes_[frame_], pixels))
                                : std::nullopt);
        bandsFrame_ = frame_;
        bandsSize_ = pixels;
    }
    const qreal unit = box.height() / pixels.height();
    int top = 0;
    const QRectF dirty(event->rect());
    for (const QImage& band : bands_) {
        const QRectF place(box.left(), box.top() + top * unit, box.width(), band.height() * unit);
        if (place.intersects(dirty))
            p.drawImage(place, band);
        top += band.height();
    }
}

QRegion ExerciseFrames::movedPixels(QRect part, QSize pixels) const {
    const qreal sx = qreal(pixels.width()) * strip_->frames / image_.width();
    const qreal sy = qreal(pixels.height()) / image_.height();
    // Smoothing reaches a source pixel further each way, at the frame's sides into the frames
    // beside it in the strip: those columns change with every frame.
    const int margin = int(std::ceil(std::max(sx, sy))) + 2;
    QRegion out(0, 0, margin, pixels.height());
    out += QRect(pixels.width() - margin, 0, margin, pixels.height());
    if (!part.isEmpty()) {
        const QRectF moved(part.left() * sx, part.top() * sy, part.width() * sx,
                           part.height() * sy);
        out += moved.toAlignedRect().adjusted(-margin, -margin, margin, margin);
    }
    return out & QRect(QPoint(0, 0), pixels);
}

void ExerciseFrames::scaleBands(QSize pixels, const std::optional<QRegion>& only) {
    // Qt's raster engine hands a picture of more than about 96 rows to its thread pool in
    // pieces: for one small frame three times a second, waking the pool's threads costs more
    // than the drawing. Bands of fewer rows are drawn and copied on this thread alone.
    // The bands of the last frame are painted over when their size is the same: a new set at
    // every frame would leave the heap a little larger each time.
    if (bandsSize_ != pixels)
        bands_.clear();
    const QRectF whole(-frame_ * pixels.width(), 0, strip_->frames * pixels.width(),
                       pixels.height());
    // The corners are those of the widget, which may reach beyond the frame; each is cut by a
    // small mask of its own (a path over the whole frame would go to the pool again).
    const qreal scale = pixels.height() / frameBox().height();
    const QRect widget(QPoint(qRound(-frameBox().left() * scale), qRound(-frameBox().top() * scale)),
                       (QSizeF(size()) * scale).toSize());
    const int r = std::min({qRound(radius_ * scale), widget.width() / 2, widget.height() / 2});
    QImage corners[4];
    QPoint cornerAt[4];
    if (r > 0) {
        corners[0] = QImage(r, r, QImage::Format_ARGB32_Premultiplied);
        corners[0].fill(Qt::transparent);
        QPainter corner(&corners[0]);
        corner.setRenderHint(QPainter::Antialiasing, true);
        QPainterPath round;
        round.addRoundedRect(QRectF(0, 0, 4 * r, 4 * r), r, r);
        corner.fillPath(round, Qt::black);
        corner.end();
        corners[1] = corners[0].mirrored(true, false);
        corners[2] = corners[0].mirrored(false, true);
        corners[3] = corners[0].mirrored(true, true);
        cornerAt[0] = widget.topLeft();
        cornerAt[1] = QPoint(widget.left() + widget.width() - r, widget.top());
        cornerAt[2] = QPoint(widget.left(), widget.top() + widget.height() - r);
        cornerAt[3] = QPoint(widget.left() + widget.width() - r, widget.top() + widget.height() - r);
    }
    for (int top = 0, i = 0; top < pixels.height(); top += kBandRows, ++i) {
        if (std::size_t(i) == bands_.size())
            bands_.emplace_back(pixels.width(), std::min(kBandRows, pixels.height() - top),
                                QImage::Format_ARGB32_Premultiplied);
        QImage& band = bands_[i];
        const QRegion area = only ? only->translated(0, -top) & band.rect() : QRegion(band.rect());
        if (area.isEmpty())
            continue;
        QPainter painter(&band);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // One rectangle at a time: under a clip of several, the engine hands the scaling to its
        // thread pool again.
        for (const QRect& part : area) {
            painter.setClipRect(part);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(part, Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.drawImage(whole.translated(0, -top), image_);
            if (r <= 0)
                continue;
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            for (int c = 0; c < 4; ++c) {
                const QRect corner(cornerAt[c] - QPoint(0, top), QSize(r, r));
                if (corner.intersects(part))
                    painter.drawImage(corner.topLeft(), corners[c]);
            }
        }
        painter.end();
    }
}

void ExerciseFrames::resizeEvent(QResizeEvent*) {
    syncFallback();
}

void ExerciseFrames::showEvent(QShowEvent*) {
    if (!loaded_)
        load();
    else if (strip_ && strip_->frames > 1 && !timer_)
        startTimer();
}

void ExerciseFrames::hideEvent(QHideEvent*) {
    timer_.reset();
}

} // namespace kibu
