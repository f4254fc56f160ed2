/*
 * Pairs a QSlider with a text label and keeps both on whole steps counted from the minimum. Each
 * change of the slider passes through snapped, and moved is emitted only for a new step that did
 * not come from setValue.
 */
#include "presentation/common/value_slider.h"

#include "presentation/theme/text_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <algorithm>

namespace kibu {

ValueSlider::ValueSlider(int min, int max, int step, int value, std::function<QString(int)> format,
                         const QString& accessibleName, QWidget* parent)
    : QWidget(parent)
    , slider_(new QSlider(Qt::Horizontal, this))
    , label_(makeLabel(QString(), TextStyle::label(), false, this))
    , format_(std::move(format))
    , min_(min)
    , step_(std::max(1, step)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(slider_, 1);
    row->addWidget(label_);
    // A maximum below the minimum gives a range of one value.
    slider_->setRange(min, std::max(min, max));
    slider_->setSingleStep(step_);
    slider_->setPageStep(step_);
    slider_->setAccessibleName(accessibleName);
    slider_->setCursor(Qt::PointingHandCursor);
    // The label is wide enough for the widest text, so the slider does not shift as it moves.
    int widest = 0;
    for (int v : {min, max})
        widest = std::max(widest, label_->fontMetrics().horizontalAdvance(format_(v)));
    label_->setMinimumWidth(widest + 2);
    label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFocusProxy(slider_);
    reported_ = snapped(value);
    // Runs before the connection below, so setValue has to fill the label itself.
    setValue(value);
    connect(slider_, &QSlider::valueChanged, this, [this](int raw) {
        const int v = snapped(raw);
        if (v != raw) {
            slider_->setValue(v); // comes back here with the step's value
            return;
        }
        label_->setText(format_(v));
        slider_->setAccessibleDescription(label_->text());
        if (!settingValue_ && v != reported_) {
            reported_ = v;
            Q_EMIT moved(v);
        }
    });
}

// Adding half a step before the division rounds to the nearest one: with minimum 0 and step 5, 12
// gives 14 / 5 = 2 steps, so 10, while 13 gives 15. A maximum of 13 would cap that at 13.
int ValueSlider::snapped(int value) const {
    const int clamped = std::clamp(value, slider_->minimum(), slider_->maximum());
    const int steps = (clamped - min_ + step_ / 2) / step_;
    return std::min(min_ + steps * step_, slider_->maximum());
}

int ValueSlider::value() const {
    return slider_->value();
}

// reported_ takes the new value too, so the next user move is compared with what the screen set.
// The label is written here as well, because the slider emits nothing when its value stays the
// same.
void ValueSlider::setValue(int value) {
    settingValue_ = true;
    const int v = snapped(value);
    reported_ = v;
    slider_->setValue(v);
    label_->setText(format_(v));
    slider_->setAccessibleDescription(label_->text());
    settingValue_ = false;
}

} // namespace kibu
