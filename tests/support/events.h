#pragma once

#include <QCoreApplication>

namespace kibu::test {

// Delivers everything queued on the event loop (stream events, posted calls).
inline void drainEvents() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace kibu::test
