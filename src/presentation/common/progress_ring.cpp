#include "presentation/common/progress_ring.h"

#include "presentation/theme/app_theme.h"

#include <QPainter>
#include <algorithm>

namespace kibu {

ProgressRing::ProgressRing(double progress, QWidget* child, int size, double strokeWidth,
                           QWidget* parent)
    : QWidget(parent)
    , progress_(std::clamp(progress, 0.0, 1.0))
    , child_(child)
    , size_(size)
    , strokeWidth_(strokeWidth) {
    setFixedSize(size, size);
    if (child_)
        child_->setParent(this);
}

void ProgressRing::setProgress(double progress) {
    const RingPainter old = painterFor();
    progress_ = std::clamp(progress, 0.0, 1.0);
    if (painterFor().shouldRepaint(old))
        update();
}

RingPainter ProgressRing::painterFor() const {
    QColor track = QColor::fromRgba(fixed_colors::accent);
    track.setAlphaF(0.25f);
    return {progress_, strokeWidth_, track};
}

void ProgressRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painterFor().paint(painter, QSizeF(size()));
}

void ProgressRing::resizeEvent(QResizeEvent*) {
    if (!child_)
        return;
    const QSize hint = child_->sizeHint().boundedTo(size());
    child_->setGeometry(
        QRect(QPoint((width() - hint.width()) / 2, (height() - hint.height()) / 2), hint));
}

} // namespace kibu
