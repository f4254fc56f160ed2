#include "platform/linux/hidden_window_release.h"

#include <QEvent>

#include <malloc.h>

namespace kibu {
namespace {

// QWidget::destroy() is for subclasses; the windows released here are of several classes.
struct NativeWindowRelease : QWidget {
    static void destroyNativeWindow(QWidget& window) {
        constexpr auto destroy = &NativeWindowRelease::destroy;
        (window.*destroy)(true, true);
    }
};

} // namespace

HiddenWindowRelease::HiddenWindowRelease(QWidget& window, std::chrono::milliseconds after)
    : QObject(&window), window_(&window) {
    timer_.setSingleShot(true);
    timer_.setInterval(after);
    connect(&timer_, &QTimer::timeout, this, &HiddenWindowRelease::release);
    window.installEventFilter(this);
}

bool HiddenWindowRelease::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::Hide)
            timer_.start();
        else if (event->type() == QEvent::Show)
            timer_.stop();
    }
    return false;
}

void HiddenWindowRelease::release() {
    // Not Qt::WA_WState_Created: closing a window, or changing its kind (tool or normal) while
    // hidden, clears it but leaves the QWindow and its back buffer in place until shown again.
    if (!window_ || window_->isVisible() || (!window_->windowHandle() && !window_->backingStore()))
        return;
    NativeWindowRelease::destroyNativeWindow(*window_);
    // The buffers were large blocks in the middle of the heap: hand their pages back too.
    malloc_trim(0);
}

} // namespace kibu
