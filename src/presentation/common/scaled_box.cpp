#include "presentation/common/scaled_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>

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

QAccessibleInterface* accessibleFactory(const QString&, QObject* object) {
    if (auto* box = qobject_cast<ScaledBox*>(object))
        return new ScaledBoxAccessible(box);
    if (auto* holder = dynamic_cast<ScaledHolder*>(object))
        return new ScaledHolderAccessible(holder);
    return nullptr;
}

} // namespace

ScaledBox::ScaledBox(QWidget* content, QWidget* parent)
    : QWidget(parent)
    , content_(content)
    , scene_(new QGraphicsScene(this))
    , view_(new QGraphicsView(scene_, this)) {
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
    content_->installEventFilter(this);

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

bool ScaledBox::eventFilter(QObject* watched, QEvent* event) {
    // The content asks for another size: the box's own hint and the factor may change.
    if (watched == content_ && event->type() == QEvent::LayoutRequest) {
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
