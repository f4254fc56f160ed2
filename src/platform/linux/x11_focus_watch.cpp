/*
 * Turns X focus-out events of one window into a delayed look at where the focus went. The event
 * filter only starts the timer; check runs when it fires, asks the X server and calls the
 * callback. The filter returns false on each path, so Qt still handles the event.
 */
#include "platform/linux/x11_focus_watch.h"

#include <QApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <xcb/xcb.h>

namespace kibu {
namespace {

xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

X11FocusWatch::X11FocusWatch(QWidget& window, std::function<void()> lost)
    : QObject(&window)
    , window_(&window)
    , lost_(std::move(lost)) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &X11FocusWatch::check);
    if (x11Connection())
        qApp->installNativeEventFilter(this);
}

X11FocusWatch::~X11FocusWatch() {
    if (qApp)
        qApp->removeNativeEventFilter(this);
}

bool X11FocusWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || !window_)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks events sent by another client, so it is masked off.
    if ((event->response_type & 0x7F) != XCB_FOCUS_OUT)
        return false;
    const auto* out = static_cast<const xcb_focus_out_event_t*>(message);
    // Into a child of the window, or only the pointer's focus: the window keeps the focus.
    if (out->detail == XCB_NOTIFY_DETAIL_INFERIOR || out->detail == XCB_NOTIFY_DETAIL_POINTER)
        return false;
    // internalWinId does not create a native window, as winId would.
    if (!window_->testAttribute(Qt::WA_WState_Created) || out->event != window_->internalWinId())
        return false;
    // Starting again while it runs begins the 400 ms anew, so a burst of events leads to one
    // check.
    settle_.start();
    return false;
}

void X11FocusWatch::check() {
    xcb_connection_t* conn = x11Connection();
    if (!conn || !window_ || !window_->isVisible())
        return;
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(conn, xcb_get_input_focus(conn), nullptr);
    if (!reply)
        return;
    // This may also be 0 (no focus) or 1 (focus follows the pointer's root), which match no window
    // and count as lost.
    const xcb_window_t focus = reply->focus;
    std::free(reply);
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->testAttribute(Qt::WA_WState_Created) &&
            w->internalWinId() == focus)
            return;
    if (lost_)
        lost_();
}

} // namespace kibu
