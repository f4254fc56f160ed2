#include "presentation/common/scaled_box.h"

#include "presentation/theme/app_theme.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace kibu {

namespace {

// The widget the scene holds; the content lives in it. A class of its own so that its
// accessible interface can name the box as its parent (a proxied widget has no parent widget).
class ScaledHolder : public QWidget {
public:
    explicit ScaledHolder(ScaledBox* box)
        : box_(box) {}
    ScaledBox* box() const { return box_; }

private:
    QPointer<ScaledBox> box_;
};

// The box's window onto the scene. With an opaque content (its viewport marked opaque) it paints,
// as its background, the device pixels right of and below the content that the content does not
// wholly cover, so that every pixel of the view is painted on each repaint.
class ScaledView : public QGraphicsView {
public:
    ScaledView(QGraphicsScene* scene, QWidget* parent)
        : QGraphicsView(scene, parent) {}

    QWidget* holder = nullptr;

protected:
    void drawBackground(QPainter* painter, const QRectF& exposed) override {
        if (!holder || !viewport()->testAttribute(Qt::WA_OpaquePaintEvent))
            return;
        const QTransform toDevice = painter->transform();
        const QRect area = toDevice.mapRect(exposed).toAlignedRect();
        const QPointF edge = toDevice.map(QPointF(holder->width(), holder->height()));
        const int right = int(std::floor(edge.x()));
        const int bottom = int(std::floor(edge.y()));
        if (area.right() < right && area.bottom() < bottom)
            return;
        const QColor colour = qcolor(paletteOf(this).background);
        painter->save();
        painter->resetTransform();
        painter->setRenderHint(QPainter::Antialiasing, false);
        if (area.right() >= right)
            painter->fillRect(QRect(QPoint(right, area.top()), area.bottomRight()), colour);
        if (area.bottom() >= bottom)
            painter->fillRect(QRect(QPoint(area.left(), bottom), area.bottomRight()), colour);
        painter->restore();
    }
};

// The box shows the content as its one child (not the view that draws it).
class ScaledBoxAccessible : public QAccessibleWidget {
public:
    explicit ScaledBoxAccessible(ScaledBox* box)
        : QAccessibleWidget(box, QAccessible::Grouping) {}
    int childCount() const override { return holder() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && holder() ? QAccessible::queryAccessibleInterface(holder()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && holder() && child->object() == holder() ? 0 : -1;
    }

private:
    QWidget* holder() const {
        auto* box = static_cast<ScaledBox*>(widget());
        return box->content() ? box->content()->parentWidget() : nullptr;
    }
};

class ScaledHolderAccessible : public QAccessibleWidget {
public:
    explicit ScaledHolderAccessible(ScaledHolder* holder)
        : QAccessibleWidget(holder, QAccessible::Grouping) {}
    QAccessibleInterface* parent() const override {
        auto* box = static_cast<ScaledHolder*>(widget())->box();
        return box ? QAccessible::queryAccessibleInterface(box) : QAccessibleWidget::parent();
    }
};

// A control inside a box, as Qt's own interface presents it, but with the place and size it
// has on screen: Qt reports a widget's own size, not the magnified one a reader's highlight or
// a magnifier must follow.
class ScaledContentAccessible : public QAccessibleInterface {
public:
    ScaledContentAccessible(QWidget* widget, QAccessibleInterface* stock)
        : widget_(widget)
        , stock_(QAccessible::uniqueId(stock)) {}
    ~ScaledContentAccessible() override { QAccessible::deleteAccessibleInterface(stock_); }

    bool isValid() const override { return widget_ && stock() && stock()->isValid(); }
    QObject* object() const override { return widget_; }
    QWindow* window() const override { return stock()->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        return stock()->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return stock()->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return stock()->childAt(x, y); }
    QAccessibleInterface* parent() const override { return stock()->parent(); }
    QAccessibleInterface* child(int index) const override { return stock()->child(index); }
    int childCount() const override { return stock()->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return stock()->indexOfChild(child);
    }
    QString text(QAccessible::Text t) const override { return stock()->text(t); }
    void setText(QAccessible::Text t, const QString& text) override { stock()->setText(t, text); }
    QAccessible::Role role() const override { return stock()->role(); }
    QAccessible::State state() const override { return stock()->state(); }
    QColor foregroundColor() const override { return stock()->foregroundColor(); }
    QColor backgroundColor() const override { return stock()->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return stock()->interface_cast(type);
    }
    QRect rect() const override {
        if (!widget_ || !widget_->isVisible())
            return {};
        const QPointF topLeft = widget_->mapToGlobal(QPointF(0, 0));
        const QPointF bottomRight =
            widget_->mapToGlobal(QPointF(widget_->width(), widget_->height()));
        return QRectF(topLeft, bottomRight).toAlignedRect();
    }

private:
    QAccessibleInterface* stock() const { return QAccessible::accessibleInterface(stock_); }

    QPointer<QWidget> widget_;
    QAccessible::Id stock_;
};

bool creatingStock = false;

QAccessibleInterface* accessibleFactory(const QString&, QObject* object) {
    if (creatingStock)
        return nullptr;
    if (auto* box = qobject_cast<ScaledBox*>(object))
        return new ScaledBoxAccessible(box);
    if (auto* holder = dynamic_cast<ScaledHolder*>(object))
        return new ScaledHolderAccessible(holder);
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !dynamic_cast<ScaledHolder*>(widget->window()))
        return nullptr;
    // Qt's own interface for it, made by the other factories; ours then takes its place as the
    // one Qt hands out for the widget and keeps the stock one by its id.
    creatingStock = true;
    QAccessibleInterface* stock = QAccessible::queryAccessibleInterface(widget);
    creatingStock = false;
    return stock ? new ScaledContentAccessible(widget, stock) : nullptr;
}

} // namespace

ScaledBox::ScaledBox(QWidget* content, QWidget* parent)
    : QWidget(parent)
    , content_(content)
    , scene_(new QGraphicsScene(this))
    , view_(new ScaledView(scene_, this)) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    auto* holder = new ScaledHolder(this);
    holder->setAttribute(Qt::WA_TranslucentBackground);
    auto* inner = new QVBoxLayout(holder);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(content_);
    proxy_ = scene_->addWidget(holder);
    static_cast<ScaledView*>(view_)->holder = holder;
    // Shown with the box (showEvent), not before.
    proxy_->hide();
    content_->installEventFilter(this);
    adopt(content_);
    // A content without a layout of its own (a label) asks for a new size through its parent.
    holder->installEventFilter(this);

    // A bare, transparent window onto the scene: no frame, no scroll bars, the top-left corner
    // fixed. Pixmaps are not smoothed, so pixel art stays sharp when magnified.
    view_->setFrameShape(QFrame::NoFrame);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view_->setTransformationAnchor(QGraphicsView::NoAnchor);
    view_->setResizeAnchor(QGraphicsView::NoAnchor);
    view_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    view_->setStyleSheet(
        QStringLiteral("QGraphicsView { background: transparent; border: none; }"));
    view_->viewport()->setAutoFillBackground(false);
    view_->setBackgroundBrush(Qt::NoBrush);
    setFocusProxy(view_);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(view_);
}

ScaledBox::~ScaledBox() {
    content_->removeEventFilter(this);
    if (QWidget* holder = content_->parentWidget())
        holder->removeEventFilter(this);
}

void ScaledBox::setOpaqueContent() {
    view_->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScaledBox::relayout() {
    const QSize available = size();
    if (available.isEmpty() || relayingOut_)
        return;
    relayingOut_ = true;
    scale_ = scaleFor(available);
    const QSizeF laidOut(available.width() / scale_, available.height() / scale_);
    proxy_->setGeometry(QRectF(QPointF(0, 0), laidOut));
    scene_->setSceneRect(QRectF(QPointF(0, 0), laidOut));
    view_->setTransform(QTransform::fromScale(scale_, scale_));
    view_->setSceneRect(QRectF(QPointF(0, 0), laidOut));
    relayingOut_ = false;
}

void ScaledBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

// The content sits in the scene's own window, which stays visible when the box's window is
// hidden: without these, its animations would go on ticking and painting off screen.
void ScaledBox::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    proxy_->show();
}

void ScaledBox::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    proxy_->hide();
}

// Qt may already hold its own interfaces for the widgets (made while they were built, outside
// the box): drop them, so that readers get the ones that know the magnified size. Widgets added
// later (a screen's next state, new buttons) are adopted when they arrive.
void ScaledBox::adopt(QWidget* root) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(w);
            cached && !dynamic_cast<ScaledContentAccessible*>(cached))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
        w->removeEventFilter(this);
        w->installEventFilter(this);
    }
}

bool ScaledBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildAdded)
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            adopt(child);
    // The content asks for another size: the box's own hint and the factor may change.
    if ((watched == content_ || watched == content_->parentWidget()) &&
        event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        relayout();
    }
    return QWidget::eventFilter(watched, event);
}

FitBox::FitBox(QWidget* content, QWidget* parent)
    : ScaledBox(content, parent) {}

QSize FitBox::sizeHint() const {
    return content()->sizeHint().expandedTo(content()->minimumSizeHint());
}

double FitBox::fitScale(QSize available, QSize natural) {
    if (natural.width() <= 0 || natural.height() <= 0 || available.isEmpty())
        return 1.0;
    return std::min({1.0, double(available.width()) / natural.width(),
                     double(available.height()) / natural.height()});
}

double FitBox::scaleFor(QSize available) const {
    QSize natural = sizeHint();
    // Wrapping text grows taller as the width shrinks: ask for the height at the width given.
    if (content()->hasHeightForWidth())
        natural.setHeight(std::max(natural.height(), content()->heightForWidth(available.width())));
    return fitScale(available, natural);
}

ScaledToScreen::ScaledToScreen(QWidget* content, QWidget* parent)
    : ScaledBox(content, parent) {}

double ScaledToScreen::scaleForScreen(QSize available) {
    if (available.isEmpty())
        return 1.0;
    const double scale = std::min(double(available.width()) / kDesignSize.width(),
                                  double(available.height()) / kDesignSize.height());
    return std::clamp(scale, 1.0, 2.0);
}

} // namespace kibu
