/*
 * Shows a timed pill-shaped message over a host widget and announces it to assistive tools. post
 * finds or creates the message for a widget, and showMessage then fills, sizes, places and raises
 * it and starts the timer that hides it. While it is visible, an event filter on the host keeps it
 * in place and on top. A custom accessible interface, installed once, exposes the text as the name
 * of an alert.
 */
#include "presentation/common/transient_message.h"

#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace kibu {

namespace {

// An alert whose name is the message: screen readers speak it when it appears.
class MessageAccessible : public QAccessibleWidget {
public:
    explicit MessageAccessible(TransientMessage* message)
        : QAccessibleWidget(message, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text t) const override {
        // Read from the widget at each query, so the name follows the message showing now.
        if (t == QAccessible::Name)
            return static_cast<TransientMessage*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    // Reporting no children keeps the inner label out of the accessible tree, so the text is not
    // offered twice.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
};

// A null result for other objects leaves them to Qt's remaining factories.
QAccessibleInterface* messageFactory(const QString&, QObject* object) {
    if (auto* message = qobject_cast<TransientMessage*>(object))
        return new MessageAccessible(message);
    return nullptr;
}

// The widget above w, also across a scaled box (whose content sits in a scene, not in a parent).
QWidget* above(QWidget* w) {
    if (QWidget* parent = w->parentWidget())
        return parent;
    if (QGraphicsProxyWidget* proxy = w->graphicsProxyWidget())
        if (proxy->scene() && !proxy->scene()->views().isEmpty())
            return proxy->scene()->views().constFirst();
    return nullptr;
}

} // namespace

TransientMessage::TransientMessage(QWidget* host)
    : QWidget(host)
    , label_(new QLabel(this))
    , timer_(new QTimer(this)) {
    // A function-local static runs its initialiser once, so further messages do not install the
    // factory again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(messageFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("transientMessage"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 10, 20, 10);
    row->addWidget(label_);
    label_->setAlignment(Qt::AlignCenter);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &QWidget::hide);
    // The host's resizes and new children are seen only through this filter.
    host->installEventFilter(this);
    hide();
}

QString TransientMessage::text() const {
    return label_->text();
}

// The text and style come before the sizing because the size hint depends on them. Starting a
// timer that is still running restarts it, so a replacing message gets its full duration.
void TransientMessage::showMessage(const QString& text, int durationMs) {
    // Inverted colours of the palette: light text on dark in the light look and the reverse.
    const AppPalette p = paletteOf(this);
    TextStyle style = TextStyle::label();
    style.color = qcolor(p.background);
    applyTextStyle(label_, style);
    label_->setText(text);
    setAccessibleName(text);
    adjustSize();
    place();
    show();
    raise();
    timer_->start(durationMs);
    QAccessibleEvent shown(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&shown);
}

// The search starts at from itself and climbs through above, looking at direct children only, so a
// message belonging to some neighbouring subtree is not picked up. If none is found, top is the
// outermost widget reached, and a later post along the same path finds the message made there.
// from must not be null.
TransientMessage* TransientMessage::post(QWidget* from, const QString& text, int durationMs) {
    TransientMessage* message = nullptr;
    QWidget* top = from;
    for (QWidget* w = from; w && !message; w = above(w)) {
        message = w->findChild<TransientMessage*>(QString(), Qt::FindDirectChildrenOnly);
        top = w;
    }
    if (!message)
        message = new TransientMessage(top->window());
    message->showMessage(text, durationMs);
    return message;
}

void TransientMessage::place() {
    const QWidget* host = parentWidget();
    // At most 32 px narrower than the host: in a host 400 px wide the pill gets up to 368 px,
    // which leaves 16 px on each side. The height limit is too large to matter.
    const QSize hint = sizeHint().boundedTo(QSize(host->width() - 32, 1 << 20));
    resize(hint);
    move((host->width() - hint.width()) / 2, host->height() - hint.height() - kBottomGap);
}

bool TransientMessage::eventFilter(QObject* watched, QEvent* event) {
    // A hidden message can wait, since showMessage places it anew.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        place();
    if (watched == parentWidget() && event->type() == QEvent::ChildAdded && isVisible())
        raise(); // a screen shown after the message stays under it
    return QWidget::eventFilter(watched, event);
}

void TransientMessage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(qcolor(paletteOf(this).text));
    const QRectF shape = QRectF(rect());
    painter.drawRoundedRect(shape, shape.height() / 2, shape.height() / 2);
}

} // namespace kibu
