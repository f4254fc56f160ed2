/*
 * Checks which widget TransientMessage::post uses and how the message looks, announces itself and
 * goes. The posts come from a deeply nested widget, from a window that has no message yet and from
 * inside a scaled box. The window's existing message must be used, or one made and then reused.
 * Timers here are real, so lifetimes are a few dozen milliseconds.
 */
#include "presentation/common/scaled_box.h"
#include "presentation/common/transient_message.h"
#include "presentation/theme/app_theme.h"

#include <QAccessible>
#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace kibu {
namespace {

// An accessibility observer that records alerts.
std::vector<QString> alerts;
// The handler is a plain function pointer and can capture nothing, which is why the alerts are
// kept at file level and cleared by the test.
void recordAlerts(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Alert)
        if (QAccessibleInterface* i = event->accessibleInterface())
            alerts.push_back(i->text(QAccessible::Name));
}

// Runs an event loop instead of sleeping, since the message's own timer fires only while events
// are handled.
void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(TransientMessageTest, AnyScreenReachesTheFramesOneMessageWhichAnnouncesItselfAndGoes) {
    AppTheme::light().install();
    QWidget frame;
    frame.resize(360, 600);
    auto* message = new TransientMessage(&frame);
    auto* screen = new QWidget(&frame);
    // Two levels below the screen, with an unnamed widget between, so post has to climb to find
    // the frame's message.
    auto* deep = new QWidget(new QWidget(screen));
    frame.show();

    alerts.clear();
    QAccessible::installUpdateHandler(recordAlerts);
    QAccessible::setActive(true);
    TransientMessage* used = TransientMessage::post(deep, QStringLiteral("Link copied"), 80);
    // Taken out right after the post: only an alert sent during the call itself is recorded.
    QAccessible::installUpdateHandler(nullptr);

    EXPECT_EQ(used, message);
    EXPECT_EQ(frame.findChildren<TransientMessage*>().size(), 1);
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->text(), QStringLiteral("Link copied"));
    // Centred at the bottom, over the screen, letting clicks through.
    const QRect at = message->geometry();
    // QRect::bottom() is top + height - 1, hence the extra 1.
    EXPECT_EQ(at.bottom(), 600 - TransientMessage::kBottomGap - 1);
    // Half of the 360 wide frame, give or take a pixel for rounding.
    EXPECT_NEAR(at.center().x(), 180, 1);
    EXPECT_TRUE(message->testAttribute(Qt::WA_TransparentForMouseEvents));
    // childAt passes over widgets that are transparent for the mouse, so it finds what lies
    // beneath.
    EXPECT_NE(frame.childAt(at.center()), message);
    // Screen readers get it as an alert.
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(message);
    EXPECT_EQ(i->role(), QAccessible::AlertMessage);
    EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("Link copied"));
    EXPECT_EQ(alerts, std::vector<QString>{QStringLiteral("Link copied")});

    // A resize keeps it at the bottom; then it goes by itself.
    frame.resize(500, 400);
    QApplication::processEvents();
    EXPECT_EQ(message->geometry().bottom(), 400 - TransientMessage::kBottomGap - 1);
    // Well past the 80 ms given to the post.
    wait(200);
    EXPECT_FALSE(message->isVisible());
}

TEST(TransientMessageTest, AWidgetOutsideAnyFrameGetsOneOnItsWindow) {
    QWidget window;
    window.resize(300, 200);
    auto* child = new QWidget(&window);
    window.show();
    TransientMessage* made = TransientMessage::post(child, QStringLiteral("Saved"), 50);
    EXPECT_EQ(made->parentWidget(), &window);
    EXPECT_EQ(TransientMessage::post(child, QStringLiteral("Again"), 50), made) << "reused";
    EXPECT_EQ(made->text(), QStringLiteral("Again"));
}

TEST(TransientMessageTest, AMessageFromInsideAScaledBoxGoesToTheFramesOne) {
    QWidget frame;
    auto* message = new TransientMessage(&frame);
    auto* content = new QWidget;
    auto* button = new QPushButton(QStringLiteral("Share"), content);
    // The content was made without a parent and is handed to the box, so the button's way to the
    // frame leads through the box.
    auto* box = new ScaledToScreen(content, &frame);
    box->resize(1920, 1080);
    frame.show();
    EXPECT_EQ(TransientMessage::post(button, QStringLiteral("Link copied"), 50), message);
}

} // namespace
} // namespace kibu
