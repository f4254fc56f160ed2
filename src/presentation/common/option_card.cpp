/*
 * Draws a clickable card by hand, while two child labels and an optional badge hold its content. A
 * click or key press only calls onTap_; the selection changes when the owner calls setSelected,
 * which flips selected_ and starts the transition. Fill, outline and text are then blended from
 * the look of !selected_ to that of selected_ by the transition's value: paintEvent does this for
 * fill and outline, applyColors for the labels. Hover, press and keyboard focus are separate
 * states that alter just what paintEvent draws.
 */
#include "presentation/common/option_card.h"

#include "core/theme/app_css.h"
#include "presentation/common/accessibility.h"
#include "presentation/common/badge.h"
#include "presentation/common/transition.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace kibu {

OptionCard::OptionCard(const QString& title, const QString& description, bool selected,
                       std::function<void()> onTap, std::optional<QString> badge, bool badgeBelow,
                       QWidget* parent)
    : QWidget(parent)
    , selected_(selected)
    , onTap_(std::move(onTap))
    , title_(makeLabel(title, TextStyle::cardTitle()))
    , description_(makeLabel(description, TextStyle::body()))
    , transition_(new Transition(this, [this] { applyColors(); })) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleRole(this, QAccessible::Button);
    setAttribute(Qt::WA_Hover);
    title_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Both texts wrap in a narrow card, which then grows to hold them (height for width);
    // wrapping marks the labels' size policies for that, so it comes after setting one.
    title_->setWordWrap(true);
    description_->setWordWrap(true);
    title_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 14, 18, 16);
    column->setSpacing(4);
    auto* titleLine = new QHBoxLayout;
    titleLine->setSpacing(10);
    titleLine->addWidget(title_, 1);
    // The title label was made without a parent; adding its row to the column makes it a child of
    // the card.
    column->addLayout(titleLine);
    column->addWidget(description_);
    if (badge) {
        badge_ = new Badge(*badge, selected, this);
        if (badgeBelow) {
            column->addSpacing(6);
            column->addWidget(badge_, 0, Qt::AlignLeft);
        } else {
            titleLine->addWidget(badge_, 0, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // A card stretched to its neighbours' height keeps its texts at the top, so that titles
    // side by side stand on one line.
    column->addStretch(1);
    applyColors();
}

void OptionCard::setSelected(bool selected) {
    if (selected == selected_)
        return;
    selected_ = selected;
    if (badge_)
        badge_->setSelected(selected);
    transition_->start();
    QAccessible::State changed;
    // The event names which flags changed and not their new value, so checked is true when
    // deselecting too.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void OptionCard::finishAnimation() {
    transition_->finish();
}

void OptionCard::applyColors() {
    const AppPalette p = paletteOf(this);
    auto textOf = [&](bool on) { return on ? fixed_colors::onAccent : p.text; };
    // On selecting, the text goes from p.text at value 0 to onAccent at value 1; on deselecting
    // the two ends swap.
    const Argb text = lerpArgb(textOf(!selected_), textOf(selected_), transition_->value());
    // A style sheet of their own: the app's style sheet re-polishes labels on a theme change and
    // would put back a palette set on them.
    if (text != labelColor_) {
        // Setting a style sheet restyles the label, so it is done just when the blended colour
        // differs from the one last given.
        labelColor_ = text;
        const QString css = QStringLiteral("color: %1;").arg(cssColor(text));
        title_->setStyleSheet(css);
        description_->setStyleSheet(css);
    }
    if (badge_)
        badge_->setBlend(transition_->value());
}

void OptionCard::changeEvent(QEvent* event) {
    // A new theme reaches the card as a palette change: recolour the texts.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::ParentChange)
        applyColors();
    QWidget::changeEvent(event);
}

void OptionCard::paintEvent(QPaintEvent*) {
    using namespace fixed_colors;
    const AppPalette p = paletteOf(this);
    const double t = transition_->value();
    const bool hover = underMouse();
    auto fillOf = [&](bool on) {
        if (on)
            return pressed_ ? lerpArgb(accent, onAccent, 0.10) : accent;
        if (pressed_)
            return pressTint(p);
        return hover ? hoverTint(p) : p.surface;
    };
    auto borderOf = [&](bool on) {
        if (on)
            return accent;
        return hover ? lerpArgb(p.border, p.text, 0.25) : p.border;
    };
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1 px pen wholly inside the widget: on a 200 px wide card its
    // centre runs from 0.5 to 199.5.
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(qcolor(lerpArgb(borderOf(!selected_), borderOf(selected_), t)), 1.0));
    painter.setBrush(qcolor(lerpArgb(fillOf(!selected_), fillOf(selected_), t)));
    painter.drawRoundedRect(shape, kRadius, kRadius);
    if (hasFocus() && keyboardFocus_) {
        QColor ring = qcolor(selected_ ? onAccent : accentDeep);
        ring.setAlphaF(selected_ ? 0.55f : 1.0f);
        painter.setPen(QPen(ring, 2.0));
        painter.setBrush(Qt::NoBrush);
        // The ring's centre lies 3 px from the edge, so its 2 px pen covers 2 to 4 and leaves a 1
        // px gap to the outline. The radius shrinks by the same 2.5, to 13.5, which keeps the
        // corners concentric.
        painter.drawRoundedRect(shape.adjusted(2.5, 2.5, -2.5, -2.5), kRadius - 2.5, kRadius - 2.5);
    }
}

void OptionCard::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        update();
    }
}

void OptionCard::mouseReleaseEvent(QMouseEvent* event) {
    // The press ends whichever button is released and wherever the pointer is, so releasing
    // outside the card cancels the tap. The callback comes last, after pressed_ is cleared.
    const bool wasPressed = std::exchange(pressed_, false);
    update();
    if (event->button() == Qt::LeftButton && wasPressed &&
        rect().contains(event->position().toPoint()) && onTap_)
        onTap_();
}

void OptionCard::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
         event->key() == Qt::Key_Enter) &&
        onTap_) {
        onTap_();
        return;
    }
    // Other keys, and these too when there is no callback, go to the base class, which leaves them
    // for the parent widget.
    QWidget::keyPressEvent(event);
}

void OptionCard::enterEvent(QEnterEvent* event) {
    // paintEvent reads underMouse(), so entering and leaving must each ask for a repaint.
    update();
    QWidget::enterEvent(event);
}

void OptionCard::leaveEvent(QEvent* event) {
    update();
    QWidget::leaveEvent(event);
}

void OptionCard::focusInEvent(QFocusEvent* event) {
    // A click also gives focus under StrongFocus, but with another reason, so it leaves the ring
    // off.
    keyboardFocus_ =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    update();
    QWidget::focusInEvent(event);
}

void OptionCard::focusOutEvent(QFocusEvent* event) {
    keyboardFocus_ = false;
    update();
    QWidget::focusOutEvent(event);
}

} // namespace kibu
