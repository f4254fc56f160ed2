/*
 * Builds window frames without showing them and checks where their parts sit, which colours they
 * paint and which calls they pass on. Layout is settled by rendering the frame before geometry is
 * read, and clicks and mouse events are delivered synchronously, so results can be checked on the
 * next line. Requests to close, drag or maximise end in the fake window manager, whose counters
 * show how often each one arrived.
 */
#include "presentation/common/icon_button.h"
#include "presentation/common/window_frame.h"
#include "presentation/theme/app_theme.h"
#include "support/fake_window_manager.h"
#include "ui/pixels.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace kibu {
namespace {

using test::hex;
using test::near;

class WindowFrameTest : public ::testing::Test {
protected:
    // The pixel checks compare against the light palette, so that theme has to be installed before
    // a frame is built.
    void SetUp() override { AppTheme::light().install(); }

    // Gives the child's rectangle in frame coordinates, however deeply it is nested, so parts with
    // different parents can be compared.
    static QRect in(const QWidget& frame, const QWidget* child) {
        return QRect(child->mapTo(&frame, QPoint(0, 0)), child->size());
    }

    // The left button is the one that changed in every event, while `buttons` is what is still
    // held: left during a press or move, none on release.
    static void send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    test::FakeWindowManager wm;
};

TEST_F(WindowFrameTest, WithoutBackTheTitleStartsEightFromTheLeft) {
    WindowFrame frame(wm, QStringLiteral("Kibu"), new QWidget);
    frame.resize(360, 300);
    const QImage image = test::picture(frame);
    EXPECT_EQ(frame.backButton(), nullptr);
    EXPECT_EQ(frame.titleBar()->height(), 44);
    EXPECT_EQ(in(frame, frame.titleLabel()).left(), 8);
    // QRect::right() is the last pixel inside, so a button ending 8 px before a 360 px edge has
    // right() at 351.
    EXPECT_EQ(in(frame, frame.closeButton()).right(), 360 - 8 - 1);
    EXPECT_EQ(frame.closeButton()->toolTip(), QStringLiteral("Close"));
    // The bar in panel colour with a border line as its last row; the content below.
    EXPECT_TRUE(near(image.pixel(200, 4), AppPalette::light.panel)) << hex(image.pixel(200, 4));
    EXPECT_TRUE(near(image.pixel(200, 43), AppPalette::light.border)) << hex(image.pixel(200, 43));
    EXPECT_TRUE(near(image.pixel(200, 60), AppPalette::light.surface)) << hex(image.pixel(200, 60));
    // The title is drawn where the label is: dark ink on the left of the bar.
    bool ink = false;
    // One matching pixel along the middle row is enough, which keeps the check independent of
    // glyph shapes.
    for (int x = 8; x < 40; ++x)
        ink = ink || near(image.pixel(x, 22), AppPalette::light.text, 60);
    EXPECT_TRUE(ink);
}

TEST_F(WindowFrameTest, BackButtonComesFirstAndTheTitleFourAfterIt) {
    int backs = 0;
    auto* action = new QWidget;
    action->setFixedSize(30, 30);
    WindowFrame frame(wm, QStringLiteral("Settings"), new QWidget, [&] { ++backs; }, {action});
    frame.resize(360, 300);
    // The frame is never shown, so rendering it is what makes the layout place its children before
    // they are measured.
    frame.grab();
    ASSERT_NE(frame.backButton(), nullptr);
    const QRect back = in(frame, frame.backButton());
    EXPECT_EQ(back.left(), 8);
    EXPECT_EQ(frame.backButton()->toolTip(), QStringLiteral("Back"));
    EXPECT_EQ(in(frame, frame.titleLabel()).left(), back.right() + 1 + 4);
    // The caller's actions sit just before the close button.
    EXPECT_EQ(in(frame, action).right() + 1, in(frame, frame.closeButton()).left());
    frame.backButton()->click();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(wm.closeCalls, 0);
}

TEST_F(WindowFrameTest, CloseAsksTheWindowManager) {
    WindowFrame frame(wm, QStringLiteral("Stats"), new QWidget);
    frame.closeButton()->click();
    EXPECT_EQ(wm.closeCalls, 1);
}

TEST_F(WindowFrameTest, DragAreaMovesAndMaximisesThroughTheWindowManager) {
    WindowFrame frame(wm, QStringLiteral("Stats"), new QWidget);
    frame.resize(360, 300);
    frame.grab();
    QWidget* area = frame.dragArea();
    const QPoint start(40, 20);
    send(area, QEvent::MouseButtonPress, start, Qt::LeftButton);
    send(area, QEvent::MouseMove, start + QPoint(1, 0), Qt::LeftButton);
    EXPECT_EQ(wm.dragStarts, 0) << "a twitch is not a drag";
    send(area, QEvent::MouseMove, start + QPoint(30, 4), Qt::LeftButton);
    // A second long move under the same press must not start another drag.
    send(area, QEvent::MouseMove, start + QPoint(60, 4), Qt::LeftButton);
    EXPECT_EQ(wm.dragStarts, 1) << "one system move per press";
    send(area, QEvent::MouseButtonRelease, start, Qt::NoButton);

    // The two double-clicks toggle: the first maximises, the second restores, with one call each.
    send(area, QEvent::MouseButtonDblClick, start, Qt::LeftButton);
    EXPECT_TRUE(wm.maximized);
    send(area, QEvent::MouseButtonDblClick, start, Qt::LeftButton);
    EXPECT_FALSE(wm.maximized);
    EXPECT_EQ(wm.maximizeCalls, 1);
    EXPECT_EQ(wm.unmaximizeCalls, 1);
}

} // namespace
} // namespace kibu
