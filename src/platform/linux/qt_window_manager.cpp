#include "platform/linux/qt_window_manager.h"

#include "platform/linux/hidden_window_release.h"
#include "platform/linux/wayland_support.h"
#include "platform/linux/x11_focus_watch.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>

namespace kibu {
namespace {

constexpr QSize kMinimumResizable{320, 200};
constexpr const char* kAccessibleWindowProperty = "kibuAccessibleWindow";
// How far inside the frameless window's border a press starts a resize.
constexpr double kResizeMargin = 6;

// Kibu's own top-level windows read as windows to a screen reader, not as fillers. Answers for
// the most-derived class only, before any default for a plain widget.
QAccessibleInterface* windowAccessible(const QString& classname, QObject* object) {
    if (!object || !object->isWidgetType() ||
        !object->property(kAccessibleWindowProperty).toBool() ||
        classname != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

} // namespace

void markAccessibleWindow(QWidget& window) {
    static const bool installed = [] {
        QAccessible::installFactory(windowAccessible);
        return true;
    }();
    (void)installed;
    window.setProperty(kAccessibleWindowProperty, true);
}

QtWindowManager::QtWindowManager(QWidget& window)
    : window_(&window) {
    markAccessibleWindow(window);
    // Skip-taskbar is a tool window on X11; no title bar from the system, ever.
    flags_ = Qt::Window | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint;
    window.setWindowFlags(flags_);
    window.installEventFilter(this);
    // The filter paints every pixel of the window in an opaque colour before its content: Qt
    // need not fill it with the palette as well (on a break, each repaint filled twice).
    window.setAttribute(Qt::WA_OpaquePaintEvent);
    new HiddenWindowRelease(window);
    new X11FocusWatch(window, [this] { focusLost(); });
    if (WaylandSupport* wayland = qtWaylandSupport(); wayland && wayland->layerShellAvailable())
        layerCard_ = wayland->createLayerCard(window);
}

QtWindowManager::~QtWindowManager() {
    if (watchedHandle_)
        watchedHandle_->removeEventFilter(this);
    if (window_)
        window_->removeEventFilter(this);
}

void QtWindowManager::startDragging() {
    if (window_ && window_->windowHandle())
        window_->windowHandle()->startSystemMove();
}

bool QtWindowManager::isMaximized() const {
    return window_ && window_->isMaximized();
}
void QtWindowManager::maximize() {
    window_->showMaximized();
}
void QtWindowManager::unmaximize() {
    window_->showNormal();
}
void QtWindowManager::close() {
    window_->close();
}

void QtWindowManager::addListener(WindowListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void QtWindowManager::removeListener(WindowListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void QtWindowManager::prepare(const WindowOptions& options) {
    buttonsVisible_ = options.windowButtonsVisible;
    window_->setWindowState(Qt::WindowNoState);
    setSkipTaskbar(options.skipTaskbar);
    setSize(options.size);
    setBackgroundColor(options.background);
}

void QtWindowManager::applyFlags(Qt::WindowFlags flags) {
    if (flags == flags_)
        return;
    const bool kindChanged = (flags & Qt::WindowType_Mask) != (flags_ & Qt::WindowType_Mask);
    flags_ = flags;
    if (kindChanged && !window_->isVisible()) {
        window_->setWindowFlags(flags);
        return;
    }
    if (kindChanged) {
        // A window manager reads a window's kind (tool or normal, in the taskbar or not) when
        // the window is mapped: map it again as the new kind, where it was. The focus does not
        // leave the window for that, so the listeners hear of no blur.
        const QRect geometry = window_->geometry();
        const bool active = window_->isActiveWindow();
        remapping_ = true;
        window_->setWindowFlags(flags);
        window_->setGeometry(geometry);
        window_->show();
        remapping_ = false;
        watchHandle();
        if (active) {
            window_->raise();
            window_->activateWindow();
            // Hiding took the active window from the widgets, but the system's focus stays on
            // the same native window, so no activation comes back to restore it: without this
            // the page shows no focus and its fields no caret.
            if (QGuiApplication::focusWindow() == window_->windowHandle() &&
                !window_->isActiveWindow())
                QApplication::setActiveWindow(window_);
        }
        return;
    }
    if (QWindow* handle = window_->windowHandle()) {
        // Changed in place: QWidget::setWindowFlags would hide a shown window.
        window_->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        window_->setWindowFlags(flags);
    }
}

void QtWindowManager::setResizable(bool on) {
    resizable_ = on;
    if (on) {
        window_->setMinimumSize(std::min(kMinimumResizable.width(), window_->width()),
                                std::min(kMinimumResizable.height(), window_->height()));
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (!fullScreen_) {
        window_->setFixedSize(window_->size());
    }
}

void QtWindowManager::setAlwaysOnTop(bool on) {
    Qt::WindowFlags next = flags_;
    applyFlags(next.setFlag(Qt::WindowStaysOnTopHint, on));
}

void QtWindowManager::setSize(QSizeF size) {
    const QSize s = size.toSize();
    if (resizable_) {
        window_->setMinimumSize(std::min(kMinimumResizable.width(), s.width()),
                                std::min(kMinimumResizable.height(), s.height()));
        window_->resize(s);
    } else {
        window_->setFixedSize(s);
    }
}

void QtWindowManager::setPosition(QPointF position) {
    topRight_ = false;
    window_->move(position.toPoint());
}

void QtWindowManager::setBounds(QRectF bounds) {
    topRight_ = false;
    setSize(bounds.size());
    window_->move(bounds.topLeft().toPoint());
}

QRectF QtWindowManager::bounds() const {
    return QRectF(window_->geometry());
}

QRect QtWindowManager::workArea() const {
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
}

void QtWindowManager::center() {
    topRight_ = false;
    const QRect area = workArea();
    const QSize size = window_->size();
    window_->move(area.x() + (area.width() - size.width()) / 2,
                  area.y() + (area.height() - size.height()) / 2);
}

void QtWindowManager::alignTopRight() {
    const QRect area = workArea();
    window_->move(area.x() + area.width() - window_->width() - kCornerMargin,
                  area.y() + kCornerMargin);
    topRight_ = true;
}

bool QtWindowManager::isLayerCard() const {
    return layerCard_ && layerCard_->isActive();
}

void QtWindowManager::show(bool activate) {
    // Under Wayland a client cannot place its windows: a corner card becomes a layer surface
    // where the compositor offers layer-shell. A window changes between that and an ordinary
    // one only while hidden.
    const bool layered = layerCard_ && !activate && topRight_;
    if (window_->isVisible() && layered != isLayerCard()) {
        if (layerCard_)
            layerCard_->release();
        window_->hide();
    }
    // A card shown without activation refuses the focus outright, so that a window manager
    // falling back to its last focused window does not hand it the focus either. A main page
    // given back without activation still takes the focus when the user turns to it.
    Qt::WindowFlags next = flags_;
    next.setFlag(Qt::WindowDoesNotAcceptFocus, !activate && !buttonsVisible_);
    applyFlags(next.setFlag(Qt::BypassWindowManagerHint, layered));
    window_->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    if (!window_->isVisible() && !(layered && layerCard_->show())) {
        if (layered) // no layer surface after all: an ordinary window, where the system puts it
            applyFlags(flags_ & ~Qt::BypassWindowManagerHint);
        window_->show();
    }
    watchHandle();
    if (activate) {
        window_->raise();
        window_->activateWindow();
    }
}

void QtWindowManager::hide() {
    if (layerCard_)
        layerCard_->release();
    window_->hide();
}

void QtWindowManager::focus() {
    Qt::WindowFlags next = flags_;
    applyFlags(next.setFlag(Qt::WindowDoesNotAcceptFocus, false));
    window_->raise();
    window_->activateWindow();
}

bool QtWindowManager::ownWindowActive() const {
    // The widgets' active window is already the one taking the focus when this one hears of
    // losing it.
    const QWidget* next = QApplication::activeWindow();
    return next && next != window_ && next->parentWidget() &&
           next->parentWidget()->window() == window_;
}

void QtWindowManager::setWindowButtonsVisible(bool visible) {
    buttonsVisible_ = visible;
    // Only a card refuses the focus: a main page that a card handed back takes it again.
    if (visible && flags_.testFlag(Qt::WindowDoesNotAcceptFocus)) {
        Qt::WindowFlags next = flags_;
        applyFlags(next.setFlag(Qt::WindowDoesNotAcceptFocus, false));
        window_->setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
}

bool QtWindowManager::isVisible() const {
    return window_->isVisible();
}
bool QtWindowManager::isFocused() const {
    return window_->isActiveWindow();
}
bool QtWindowManager::isFullScreen() const {
    return fullScreen_;
}

void QtWindowManager::setFullScreen(bool on) {
    if (on == fullScreen_)
        return;
    fullScreen_ = on;
    if (on) {
        // Some window managers refuse the full-screen state to a tool window: it then still
        // covers its whole screen, frameless and on top.
        QScreen* screen = QGuiApplication::screenAt(window_->geometry().center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (screen)
            window_->setGeometry(screen->geometry());
        window_->showFullScreen();
        return;
    }
    window_->showNormal();
    // Told once the change has settled, as a window manager would.
    QTimer::singleShot(0, this, [this] { notifyLeaveFullScreen(); });
}

void QtWindowManager::watchHandle() {
    QWindow* handle = window_->windowHandle();
    if (handle && handle != watchedHandle_) {
        if (watchedHandle_)
            watchedHandle_->removeEventFilter(this);
        watchedHandle_ = handle;
        handle->installEventFilter(this);
    }
}

Qt::Edges QtWindowManager::edgesAt(QPointF position) const {
    if (!resizable_ || fullScreen_ || window_->isMaximized())
        return {};
    const QRectF area(QPointF(0, 0), QSizeF(window_->size()));
    Qt::Edges edges;
    if (position.x() < kResizeMargin)
        edges |= Qt::LeftEdge;
    if (position.x() >= area.width() - kResizeMargin)
        edges |= Qt::RightEdge;
    if (position.y() < kResizeMargin)
        edges |= Qt::TopEdge;
    if (position.y() >= area.height() - kResizeMargin)
        edges |= Qt::BottomEdge;
    return edges;
}

bool QtWindowManager::handleWindowEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove: {
        // The resize cursor over the edges and corners that a press would drag.
        const auto* move = static_cast<QMouseEvent*>(event);
        if (move->buttons() != Qt::NoButton)
            break;
        const Qt::Edges edges = edgesAt(move->position());
        if (edges == resizeCursorEdges_)
            break;
        resizeCursorEdges_ = edges;
        if (!edges) {
            window_->unsetCursor();
            break;
        }
        const bool horizontal = edges == Qt::LeftEdge || edges == Qt::RightEdge;
        const bool vertical = edges == Qt::TopEdge || edges == Qt::BottomEdge;
        const bool falling =
            edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge);
        window_->setCursor(horizontal ? Qt::SizeHorCursor
                           : vertical ? Qt::SizeVerCursor
                           : falling  ? Qt::SizeFDiagCursor
                                      : Qt::SizeBDiagCursor);
        break;
    }
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        // A card shown without activation refuses the focus only until the user clicks into it.
        if (flags_.testFlag(Qt::WindowDoesNotAcceptFocus)) {
            Qt::WindowFlags next = flags_;
            applyFlags(next.setFlag(Qt::WindowDoesNotAcceptFocus, false));
            window_->setAttribute(Qt::WA_ShowWithoutActivating, false);
            window_->activateWindow();
        }
        if (press->button() != Qt::LeftButton)
            break;
        const Qt::Edges edges = edgesAt(press->position());
        if (edges && watchedHandle_ && watchedHandle_->startSystemResize(edges))
            return true; // the window system drags the edge until release
        break;
    }
    default:
        break;
    }
    return false;
}

void QtWindowManager::notifyLeaveFullScreen() {
    const auto listeners = listeners_;
    for (WindowListener* listener : listeners)
        listener->onWindowLeaveFullScreen();
}

void QtWindowManager::setBackgroundColor(std::uint32_t rgb) {
    background_ = QColor::fromRgb(QRgb(rgb | 0xFF000000u));
    window_->update();
}

void QtWindowManager::setSkipTaskbar(bool on) {
    // Qt::Tool spans several bits of the window type: swap the whole type, never clear bits
    // that Qt::Window shares with it.
    applyFlags((flags_ & ~Qt::WindowType_Mask) | (on ? Qt::Tool : Qt::Window));
}

double QtWindowManager::firstScreenHeight() const {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return screens.isEmpty() ? 0.0 : screens.first()->geometry().height();
}

QRectF QtWindowManager::screenGeometryAt(QPointF point) const {
    QScreen* screen = QGuiApplication::screenAt(point.toPoint());
    return screen ? QRectF(screen->geometry()) : QRectF();
}

void QtWindowManager::focusLost() {
    if (!window_ || remapping_)
        return;
    // Qt still holding the window active hears of it, and its deactivation tells the listeners;
    // otherwise they are told here.
    if (window_->isActiveWindow()) {
        QApplication::setActiveWindow(nullptr);
        return;
    }
    const auto listeners = listeners_; // a handler may remove itself
    for (WindowListener* listener : listeners)
        listener->onWindowBlur();
}

bool QtWindowManager::eventFilter(QObject* watched, QEvent* event) {
    if (watchedHandle_ && watched == watchedHandle_)
        return handleWindowEvent(event);
    if (watched != window_)
        return false;
    const auto notify = [this](void (WindowListener::*handler)()) {
        const auto listeners = listeners_; // a handler may remove itself
        for (WindowListener* listener : listeners)
            (listener->*handler)();
    };
    switch (event->type()) {
    case QEvent::WindowDeactivate:
        if (!remapping_ && !ownWindowActive())
            notify(&WindowListener::onWindowBlur);
        break;
    case QEvent::Close:
        if (preventClose_) {
            event->ignore();
            notify(&WindowListener::onWindowClose);
            return true;
        }
        break;
    case QEvent::KeyPress:
        // Escape, when nothing inside the window took it, does what the close control does.
        // The break screen is not closed that way.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
            static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier && preventClose_ &&
            !fullScreen_) {
            notify(&WindowListener::onWindowClose);
            return true;
        }
        break;
    case QEvent::WindowStateChange: {
        // The window manager (or the user through it) ended full screen.
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if (fullScreen_ && change->oldState().testFlag(Qt::WindowFullScreen) &&
            !window_->isFullScreen()) {
            fullScreen_ = false;
            QTimer::singleShot(0, this, [this] { notifyLeaveFullScreen(); });
        }
        break;
    }
    case QEvent::Paint: {
        // The window's own background under the screens, seen while they are being built.
        QPainter painter(window_);
        painter.fillRect(window_->rect(), background_);
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace kibu
