#include "presentation/common/steady_label.h"

#include <QEvent>
#include <QFontMetricsF>

namespace kibu {

SteadyLabel::SteadyLabel(QWidget* parent)
    : QLabel(parent) {}

void SteadyLabel::setSteadyText(const QString& text) {
    if (text == this->text())
        return;
    if (const QString shape = shapeOf(text); shape != shape_) {
        shape_ = shape;
        holdSize();
    }
    setText(text);
}

QString SteadyLabel::shapeOf(const QString& text) const {
    const QFontMetricsF metrics(font());
    QChar widest = u'0';
    for (char16_t d = u'1'; d <= u'9'; ++d)
        if (metrics.horizontalAdvance(QChar(d)) > metrics.horizontalAdvance(widest))
            widest = QChar(d);
    QString shape = text;
    for (QChar& c : shape)
        if (c >= u'0' && c <= u'9')
            c = widest;
    return shape;
}

// The label measures its shape itself (margins, indent and style included), then shows its
// own text again at that size.
void SteadyLabel::holdSize() {
    holding_ = true;
    const QString shown = text();
    const bool wraps = wordWrap();
    const int width = maximumWidth();
    setMinimumSize(0, 0);
    setMaximumSize(wraps ? width : QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setText(shape_);
    if (wraps)
        setFixedSize(width, heightForWidth(width));
    else
        setFixedSize(sizeHint());
    setText(shown);
    holding_ = false;
}

void SteadyLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (holding_ || (event->type() != QEvent::FontChange && event->type() != QEvent::StyleChange))
        return;
    if (!shape_.isEmpty()) {
        shape_ = shapeOf(text());
        holdSize();
    }
}

} // namespace kibu
