/*
 * Keeps a clamped fraction and draws it as a ring behind an optional centred child. The drawing
 * values are rebuilt by painterFor() on each paint, so a change needs only a new progress_ and a
 * repaint.
 */
#include "presentation/common/progress_ring.h"

#include "presentation/theme/app_theme.h"

#include <QPainter>
#include <QVBoxLayout>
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
    // Centred by a layout, so that the child keeps centred when its own size changes.
    auto* centre = new QVBoxLayout(this);
    centre->setContentsMargins(0, 0, 0, 0);
    if (child_)
        centre->addWidget(child_, 0, Qt::AlignCenter);
}

void ProgressRing::setProgress(double progress) {
    // Taken before progress_ changes, so the two states can be compared: going from 1.0 to 1.2
    // clamps to 1.0 and asks for no repaint.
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

} // namespace kibu
