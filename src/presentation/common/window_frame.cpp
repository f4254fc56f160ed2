/*
 * Builds a window's own title bar above its content and turns mouse input on it into window
 * operations. The title sits inside a TitleDragArea that fills the space between the back button
 * and the actions, and the area passes drags and double clicks to the WindowManager. Both classes
 * keep using that manager by reference, so it must outlive them.
 */
#include "presentation/common/window_frame.h"

#include "platform/window_manager.h"
#include "presentation/common/icon_button.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>

namespace kibu {

namespace {

// The bar itself: panel fill with a border line along its bottom.
class TitleBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        const AppPalette p = paletteOf(this);
        QPainter painter(this);
        painter.fillRect(rect(), qcolor(p.panel));
        // Drawn over the fill, so the line takes the bar's last pixel row.
        painter.fillRect(QRect(0, height() - 1, width(), 1), qcolor(p.border));
    }
};

} // namespace

TitleDragArea::TitleDragArea(WindowManager& windowManager, QWidget* parent)
    : QWidget(parent)
    , windowManager_(windowManager) {}

void TitleDragArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressedAt_ = event->position().toPoint();
    QWidget::mousePressEvent(event);
}

// The distance is the sum of both axes: 6 px across and 4 px down count as 10, enough when
// startDragDistance() is 10.
void TitleDragArea::mouseMoveEvent(QMouseEvent* event) {
    // A pan: once the pointer has moved a drag's distance with the button down, the system's
    // own move takes over.
    if (pressedAt_ && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - *pressedAt_).manhattanLength() >=
            QApplication::startDragDistance()) {
        // Forgotten before the handover, so that the moves that follow from the same press do not
        // ask for another drag.
        pressedAt_.reset();
        windowManager_.startDragging();
    }
    QWidget::mouseMoveEvent(event);
}

void TitleDragArea::mouseReleaseEvent(QMouseEvent* event) {
    pressedAt_.reset();
    QWidget::mouseReleaseEvent(event);
}

void TitleDragArea::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressedAt_.reset();
        // The state is asked for at each double click, so no copy is kept here that could go
        // stale.
        if (windowManager_.isMaximized())
            windowManager_.unmaximize();
        else
            windowManager_.maximize();
    }
    QWidget::mouseDoubleClickEvent(event);
}

// Widgets created without a parent get one when their layout takes them, and so do the caller's
// actions and child: they then belong to the frame's widget tree and are deleted with it.
WindowFrame::WindowFrame(WindowManager& windowManager, const QString& title, QWidget* child,
                         std::function<void()> onBack, const QList<QWidget*>& actions,
                         QWidget* parent)
    : QWidget(parent)
    , titleBar_(new TitleBar(this))
    , close_(new IconButton(IconButton::Icon::close, QCoreApplication::translate("Window", "Close")))
    , title_(makeLabel(title, TextStyle::label()))
    , dragArea_(new TitleDragArea(windowManager))
    , child_(child) {
    titleBar_->setFixedHeight(kTitleBarHeight);
    auto* bar = new QHBoxLayout(titleBar_);
    // The bottom line takes the last pixel; the row centres in the rest.
    bar->setContentsMargins(kEdge, 0, kEdge, 1);
    bar->setSpacing(0);
    if (onBack) {
        back_ = new IconButton(IconButton::Icon::back, QCoreApplication::translate("Window", "Back"));
        // The callback is copied into the connection, so it does not depend on the caller's
        // object. The tooltip goes first, as the callback may leave this screen.
        connect(back_, &QAbstractButton::clicked, this, [onBack] {
            QToolTip::hideText();
            onBack();
        });
        bar->addWidget(back_);
        bar->addSpacing(4);
    }
    auto* dragLine = new QHBoxLayout(dragArea_);
    dragLine->setContentsMargins(0, 0, 0, 0);
    dragLine->addWidget(title_);
    title_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Presses on the title text go through to the drag area, so the window can be dragged by its
    // title too.
    title_->setAttribute(Qt::WA_TransparentForMouseEvents);
    bar->addWidget(dragArea_, 1);
    for (QWidget* action : actions)
        bar->addWidget(action);
    connect(close_, &QAbstractButton::clicked, this, [&windowManager] {
        QToolTip::hideText();
        windowManager.close();
    });
    bar->addWidget(close_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(titleBar_);
    // Without a child, the stretch takes the remaining height and keeps the bar at the top.
    if (child_)
        column->addWidget(child_, 1);
    else
        column->addStretch(1);
}

} // namespace kibu
