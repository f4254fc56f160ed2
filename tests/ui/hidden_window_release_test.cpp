#include "platform/linux/hidden_window_release.h"

#include "support/events.h"

#include <QElapsedTimer>
#include <QLabel>
#include <functional>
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

// Every way a window is put away gives its buffer back: hidden; closed; hidden and then turned
// into another kind of window (a window of its own put away goes back to being a tool window,
// which Qt does by making its native window anew); and turned while shown, then hidden.
TEST(HiddenWindowReleaseTest, EveryWayOfPuttingAWindowAwayGivesItsBufferBack) {
    struct Way {
        const char* name;
        std::function<void(QWidget&)> putAway;
    };
    const auto turn = [](QWidget& window) {
        const bool tool = (window.windowFlags() & Qt::WindowType_Mask) == Qt::Tool;
        window.setWindowFlags((window.windowFlags() & ~Qt::WindowType_Mask) |
                              (tool ? Qt::Window : Qt::Tool));
    };
    const Way ways[] = {
        {"hidden", [](QWidget& window) { window.hide(); }},
        {"closed", [](QWidget& window) { window.close(); }},
        {"hidden, then turned", [&](QWidget& window) {
             window.hide();
             turn(window);
         }},
        {"turned while shown, then hidden", [&](QWidget& window) {
             turn(window);
             window.show();
             test::drainEvents();
             window.hide();
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        QWidget window;
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window.resize(840, 640);
        auto* label = new QLabel(QStringLiteral("Stretch"), &window);
        new HiddenWindowRelease(window, 30ms);
        window.show();
        test::drainEvents();
        ASSERT_NE(window.backingStore(), nullptr);

        way.putAway(window);
        runFor(80ms);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.backingStore(), nullptr);
        EXPECT_EQ(window.windowHandle(), nullptr);

        window.show();
        test::drainEvents();
        ASSERT_NE(window.windowHandle(), nullptr);
        EXPECT_TRUE(window.windowHandle()->isVisible());
        EXPECT_EQ(window.size(), QSize(840, 640));
        EXPECT_TRUE(label->isVisible());
        EXPECT_NE(window.backingStore(), nullptr);
    }
}

} // namespace
} // namespace kibu
