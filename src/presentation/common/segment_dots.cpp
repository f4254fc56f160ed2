/*
 * Draws a row of pill dots and eases it from one step to the next. set() stores the dots as they
 * look now in from_ and starts the transition; dots() blends from_ towards the target dots by the
 * transition's value. Both sizeHint() and paintEvent() take their widths from dots(), so the space
 * asked for matches what is drawn while the widths move.
 */
#include "presentation/common/segment_dots.h"

#include "presentation/common/transition.h"
#include "presentation/theme/app_theme.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kibu {

SegmentDots::SegmentDots(int count, int current, QWidget* parent)
    : QWidget(parent)
    , count_(std::max(count, 0))
    , current_(current)
    , transition_(new Transition(this, [this] { updateGeometry(); })) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// A current equal to the count makes all dots done; a negative one leaves them all pending.
SegmentDots::Dot SegmentDots::targetDot(int index, int current, Argb doneColor, Argb pendingColor) {
    using namespace fixed_colors;
    if (index < current)
        return {double(kDotWidth), doneColor};
    if (index == current)
        return {double(kCurrentWidth), accent};
    return {double(kDotWidth), pendingColor};
}

Argb SegmentDots::doneColor() const {
    const auto theme = AppTheme::installed();
    if (theme && theme->brightness == Brightness::dark)
        return lerpArgb(fixed_colors::navy, theme->palette.text, 0.45);
    return fixed_colors::navy;
}

Argb SegmentDots::pendingColor() const {
    // Sand is light: on the dark surface it would outshine the done dots.
    const auto theme = AppTheme::installed();
    if (theme && theme->brightness == Brightness::dark)
        return lerpArgb(theme->palette.surface, theme->palette.text, 0.18);
    return fixed_colors::sand;
}

std::vector<SegmentDots::Dot> SegmentDots::dots() const {
    const Argb done = doneColor();
    const Argb pending = pendingColor();
    const double t = transition_->value();
    std::vector<Dot> out;
    out.reserve(count_);
    for (int i = 0; i < count_; ++i) {
        const Dot to = targetDot(i, current_, done, pending);
        // A dot that did not exist before grows from its final colour at the small width.
        const Dot from = i < int(from_.size()) ? from_[i] : Dot{double(kDotWidth), to.color};
        // Halfway through, a dot growing from 10 to 26 is 18 wide.
        out.push_back(
            {from.width + (to.width - from.width) * t, lerpArgb(from.color, to.color, t)});
    }
    return out;
}

void SegmentDots::set(int count, int current) {
    count = std::max(count, 0);
    if (count == count_ && current == current_)
        return;
    // Must come before the new values and the restart, since dots() reads count_, current_ and the
    // transition: a change made in mid-animation then goes on from the widths on screen instead of
    // jumping.
    from_ = dots();
    count_ = count;
    current_ = current;
    transition_->start();
    updateGeometry();
}

void SegmentDots::finishAnimation() {
    transition_->finish();
}

QSize SegmentDots::sizeHint() const {
    double width = 0;
    for (const Dot& dot : dots())
        width += dot.width;
    // Without the check an empty row would get a width of -6. Three dots at rest with one current
    // need 10 + 26 + 10 + 2 * 6 = 58.
    if (count_ > 0)
        width += kGap * (count_ - 1);
    return {int(std::ceil(width)), kHeight};
}

void SegmentDots::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    double x = 0;
    for (const Dot& dot : dots()) {
        painter.setBrush(QColor::fromRgba(dot.color));
        painter.drawRoundedRect(QRectF(x, 0, dot.width, kHeight), kHeight / 2.0, kHeight / 2.0);
        x += dot.width + kGap;
    }
}

} // namespace kibu
