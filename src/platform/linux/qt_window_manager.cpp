#include "platform/linux/qt_window_manager.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>

namespace kibu {
namespace {

constexpr QSize kMinimumResizable{320, 200};

} // namespace

QtWindowManager::QtWindowManager(QWidget& window)
    : window_(&window) {
    // Skip-taskbar is a tool window on X11; no title bar from the system, ever.
    flags_ = Qt::Window | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint;
    window.setWindowFlags(flags_);
    window.installEventFilter(this);
}

QtWindowManager::~QtWindowManager() {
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
    flags_ = flags;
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
    window_->move(position.toPoint());
}

void QtWindowManager::setBounds(QRectF bounds) {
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
    const QRect area = workArea();
    const QSize size = window_->size();
    window_->move(area.x() + (area.width() - size.width()) / 2,
                  area.y() + (area.height() - size.height()) / 2);
}

void QtWindowManager::alignTopRight() {
    const QRect area = workArea();
    window_->move(area.x() + area.width() - window_->width(), area.y());
}

void QtWindowManager::show(bool activate) {
    // A card shown without activation refuses the focus outright, so that a window manager
    // falling back to its last focused window does not hand it the focus either.
    Qt::WindowFlags next = flags_;
    applyFlags(next.setFlag(Qt::WindowDoesNotAcceptFocus, !activate));
    window_->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    if (!window_->isVisible())
        window_->show();
    if (activate) {
        window_->raise();
        window_->activateWindow();
    }
}

void QtWindowManager::hide() {
    window_->hide();
}

void QtWindowManager::focus() {
    Qt::WindowFlags next = flags_;
    applyFlags(next.setFlag(Qt::WindowDoesNotAcceptFocus, false));
    window_->raise();
    window_->activateWindow();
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
    Qt::WindowFlags next = flags_;
    applyFlags(next.setFlag(Qt::Tool, on));
}

double QtWindowManager::firstScreenHeight() const {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return screens.isEmpty() ? 0.0 : screens.first()->geometry().height();
}

bool QtWindowManager::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_)
        return false;
    const auto notify = [this](void (WindowListener::*handler)()) {
        const auto listeners = listeners_; // a handler may remove itself
        for (WindowListener* listener : listeners)
            (listener->*handler)();
    };
    switch (event->type()) {
    case QEvent::WindowDeactivate:
        notify(&WindowListener::onWindowBlur);
        break;
    case QEvent::Close:
        if (preventClose_) {
            event->ignore();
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
