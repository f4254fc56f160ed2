#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace kibu {

// Some window managers take the focus away through a grab that Qt's X11 back end never reports
// as a deactivation (under openbox, a click on the desktop or on another program's window, when
// it comes soon after the window was shown): Qt then keeps the window active, and the popover
// never hears that the user turned away. When X tells the window that it lost the focus, this
// asks X a moment later where the focus went, and if it is on none of the program's visible
// windows, calls lost. Does nothing off X11.
class X11FocusWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    X11FocusWatch(QWidget& window, std::function<void()> lost);
    ~X11FocusWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // How long after the focus left the window X is asked where it went: a focus that comes
    // straight back (the window mapped again as another kind) is no loss.
    static constexpr int kSettleMs = 400;

private:
    void check();

    QPointer<QWidget> window_;
    std::function<void()> lost_;
    QTimer settle_;
};

} // namespace kibu
