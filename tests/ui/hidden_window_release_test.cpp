#include "platform/linux/hidden_window_release.h"

#include "support/events.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QThread>
#include <QWindow>
#include <gtest/gtest.h>

namespace kibu {
namespace {

using namespace std::chrono_literals;

void runFor(std::chrono::milliseconds span) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < span.count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
}

// A window that stays hidden gives back its native window and its back buffer; a window
// shown again before then keeps them, and a released one comes back as it was.
TEST(HiddenWindowReleaseTest, AWindowThatStaysHiddenGivesBackItsBufferAndComesBackWhole) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Card"));
    window.resize(300, 200);
    auto* label = new QLabel(QStringLiteral("Stretch"), &window);
    new HiddenWindowRelease(window, 30ms);
    window.show();
    test::drainEvents();
    ASSERT_NE(window.backingStore(), nullptr);
    QWindow* handle = window.windowHandle();

    window.hide();
    runFor(10ms);
    window.show();
    runFor(80ms);
    EXPECT_EQ(window.windowHandle(), handle) << "released while on screen";
    EXPECT_NE(window.backingStore(), nullptr);

    window.hide();
    runFor(80ms);
    EXPECT_EQ(window.windowHandle(), nullptr);
    EXPECT_EQ(window.backingStore(), nullptr);

    window.show();
    test::drainEvents();
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_TRUE(window.windowHandle()->isVisible());
    EXPECT_EQ(window.size(), QSize(300, 200));
    EXPECT_EQ(window.windowHandle()->title(), QStringLiteral("Card"));
    EXPECT_TRUE(label->isVisible());
    EXPECT_NE(window.backingStore(), nullptr);
}

} // namespace
} // namespace kibu
