#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QDeadlineTimer>
#include <QThread>

namespace kibu::test {

// Delivers everything queued on the event loop (stream events, posted calls).
inline void drainEvents() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Runs the event loop until done() holds or timeoutMs pass; whether it held.
template <typename Done>
bool processEventsUntil(Done done, int timeoutMs = 2000) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(2);
    }
    return true;
}

// Counts the events of one type that reach the objects it is installed on (or the whole
// application, installed on qApp).
struct EventCount : QObject {
    explicit EventCount(QEvent::Type counted)
        : type(counted) {}
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == type;
        return false;
    }
    QEvent::Type type;
    int count = 0;
};

} // namespace kibu::test
