#include "presentation/common/exercise_frames.h"

#include "core/log.h"
#include "presentation/common/asset_manifest.h"

#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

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
    const QRegularExpression pattern(QStringLiteral("^assets/exercises/frames/") +
                                     QRegularExpression::escape(id) +
                                     QStringLiteral("_(\\d+)f\\.png$"));
    for (const QString& path : assets) {
        const QRegularExpressionMatch match = pattern.match(path);
        if (!match.hasMatch())
            continue;
        bool ok = false;
        const int frames = match.captured(1).toInt(&ok); // a number too long to parse is no strip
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
    QImageReader reader((source_ ? source_->root : QStringLiteral(":/")) + strip_->path);
    QImage image = reader.read();
    if (image.isNull() || image.height() <= 0 || image.width() < strip_->frames) {
        const QString error =
            image.isNull() ? reader.errorString() : QStringLiteral("the image is too small");
        logLine("ExerciseFrames", strip_->path + QStringLiteral(" cannot decode: ") + error);
        strip_.reset();
        ready_ = true;
        return;
    }
    image_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    aspect_ = (double(image_.width()) / strip_->frames) / image_.height();
    ready_ = true;
}

void ExerciseFrames::startTimer() {
    timer_ = timers_->periodic(std::chrono::milliseconds(kFrameMs), [this] {
        frame_ = (frame_ + 1) % strip_->frames;
        update();
    });
}

void ExerciseFrames::syncFallback() {
    if (!fallback_)
        return;
    fallback_->setGeometry(rect());
    fallback_->setVisible(showsFallback());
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

void ExerciseFrames::paintEvent(QPaintEvent*) {
    if (!strip_ || image_.isNull())
        return;
    const QRectF box = frameBox();
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setClipRect(box);
    const QRectF whole(box.left() - frame_ * box.width(), box.top(), strip_->frames * box.width(),
                       box.height());
    p.drawImage(whole, image_);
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
