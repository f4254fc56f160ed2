/*
 * Keeps a QLabel at a size that depends on its text's shape: the text with each digit replaced by
 * the font's widest one. setSteadyText measures again only when that shape changes, and
 * changeEvent does so for a new font or style; both go through holdSize. Painting skips QLabel for
 * plain one-line text and draws a cached static text instead.
 */
#include "presentation/common/steady_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

namespace kibu {

SteadyLabel::SteadyLabel(QWidget* parent)
    : QLabel(parent) {}

void SteadyLabel::setSteadyText(const QString& text) {
    if (text == this->text())
        return;
    // From "9:59" to "10:00" the shape gains a digit, so the size is taken again; from "10:00" to
    // "10:01" it stays equal and only the text is replaced.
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
    // Keeps changeEvent from measuring again while the temporary text and limits are in place.
    holding_ = true;
    const QString shown = text();
    const bool wraps = wordWrap();
    // setFixedWidth sets both limits, so the maximum still tells the width the owner gave.
    const int width = maximumWidth();
    // The size held so far is lifted first, so that it has no part in the new measurement.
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

// As QLabel draws a plain one-line text: the colour of its foreground role, placed in the
// contents rectangle by its alignment.
void SteadyLabel::paintEvent(QPaintEvent* event) {
    if (wordWrap() || textFormat() != Qt::PlainText || text().isEmpty() || !pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // Text and font together are the cache's key; a change of colour or alignment needs no new
    // layout.
    if (laidOut_.text() != text() || laidOutFont_ != font()) {
        laidOut_.setTextFormat(Qt::PlainText);
        laidOut_.setText(text());
        laidOut_.prepare(painter.transform(), font());
        laidOutFont_ = font();
    }
    const QRectF area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QSizeF size = laidOut_.size();
    // Mirrors left and right for right-to-left layouts, so the tests below can work on plain
    // sides.
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    qreal x = area.left();
    if (align & Qt::AlignRight)
        x = area.right() - size.width();
    else if (align & Qt::AlignHCenter)
        x = area.left() + (area.width() - size.width()) / 2;
    qreal y = area.top();
    if (align & Qt::AlignBottom)
        y = area.bottom() - size.height();
    else if (align & Qt::AlignVCenter)
        y = area.top() + (area.height() - size.height()) / 2;
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   foregroundRole()));
    painter.drawStaticText(QPointF(x, y), laidOut_);
}

} // namespace kibu
