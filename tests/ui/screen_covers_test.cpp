/*
 * Drives the screen covers through the method channel, the way the rest of the app reaches them,
 * and checks both the answers and the picture held. The fixture registers a handler for one
 * window, and call() sends a method and waits for its result or exception. Whole pictures and
 * patches share the updateMirror method, where patches build on the picture sent before. The last
 * tests use a single cover directly, without the channel.
 */
#include "core/await_sync.h"
#include "platform/linux/screen_covers.h"
#include "platform/method_channel.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QScreen>
#include <QVariantMap>
#include <gtest/gtest.h>

namespace kibu::test {
namespace {

class ScreenCoversTest : public ::testing::Test {
protected:
    ScreenCoversTest()
        : covers(std::make_shared<ScreenCovers>(window)) {
        registerScreensHandler(host, covers);
    }
    // Blocks until the handler's task has finished and lets its exception through, which the
    // EXPECT_THROW checks rely on. The temporary channel lives until the end of the full
    // expression, so it outlasts the wait.
    QVariant call(const char* method, QVariant args = {}) {
        return awaitSync(MethodChannel(host, QStringLiteral("kibu/screens"))
                             .invokeMethod(QString::fromLatin1(method), args));
    }
    // The byte count is given apart from the size, so a test can send a buffer that does not match
    // its width and height.
    static QVariantMap picture(int w, int h, qsizetype bytes) {
        return {{"pixels", QByteArray(bytes, char(0x7F))},
                {"width", w},
                {"height", h},
                {"background", 0x1E2033},
                {"video", QVariant()}};
    }

    // Declared before covers, which is built from it and must be destroyed first.
    QWidget window;
    MethodChannelRegistry host;
    std::shared_ptr<ScreenCovers> covers;
};

TEST_F(ScreenCoversTest, UpdateMirrorChecksThePixelCount) {
    for (qsizetype bytes :
         {qsizetype(0), qsizetype(4 * 4 * 3 * 4 - 1), qsizetype(4 * 4 * 3 * 4 + 4)})
        EXPECT_THROW(call("updateMirror", picture(4 * 4, 3 * 4, bytes)), PlatformError) << bytes;
    // -2 * -2 * 4 is 16, so the byte count agrees with the product. The signs of the sides have to
    // be checked on their own.
    EXPECT_THROW(call("updateMirror", picture(-2, -2, 16)), PlatformError);
    EXPECT_THROW(call("updateMirror", QVariant()), PlatformError);

    const QVariantMap ok = call("updateMirror", picture(16, 12, 16 * 12 * 4)).toMap();
    // One screen here: no cover, so the picture is not on show.
    EXPECT_EQ(ok["shown"], QVariant(false));
    EXPECT_EQ(ok["width"].toInt(), 0);
}

// Patches change their part of the picture and nothing else; patches that do not fit the
// picture held are refused before any of them is laid on it.
TEST_F(ScreenCoversTest, PatchesChangeOnlyTheirPartOfThePicture) {
    const auto patch = [](int x, int y, int w, int h, qsizetype bytes) {
        return QVariantMap{{"x", x}, {"y", y}, {"width", w}, {"height", h},
                           {"pixels", QByteArray(bytes, char(0x20))}};
    };
    // Width and height here name the full picture that the patches belong to, not the size of a
    // patch.
    const auto patches = [](int w, int h, QVariantList list) {
        return QVariantMap{{"patches", list}, {"width", w}, {"height", h},
                           {"background", 0x1E2033}, {"video", QVariant()}};
    };
    EXPECT_EQ(call("updateMirror", patches(16, 12, {})).toMap()["whole"], QVariant(true))
        << "nothing to patch yet";
    call("updateMirror", picture(16, 12, 16 * 12 * 4));
    EXPECT_EQ(call("updateMirror", patches(32, 24, {})).toMap()["whole"], QVariant(true))
        << "a picture of another size";

    // The first patch covers x 2 to 5 and y 3 to 4. The second is the last pixel of the picture,
    // so a patch that just touches the far edges must be accepted.
    const QVariantMap answer =
        call("updateMirror", patches(16, 12, {patch(2, 3, 4, 2, 4 * 2 * 4),
                                              patch(15, 11, 1, 1, 4)})).toMap();
    EXPECT_FALSE(answer.contains("whole"));
    EXPECT_EQ(answer["shown"], QVariant(false));
    const QImage& shown = covers->picture();
    ASSERT_EQ(shown.size(), QSize(16, 12));
    // The four bytes of a pixel are equal, so the comparison does not depend on channel order.
    const QColor patched = QColor::fromRgba(qRgba(0x20, 0x20, 0x20, 0x20));
    const QColor kept = QColor::fromRgba(qRgba(0x7F, 0x7F, 0x7F, 0x7F));
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool inside = QRect(2, 3, 4, 2).contains(x, y) || (x == 15 && y == 11);
            ASSERT_EQ(shown.pixelColor(x, y).rgba(), (inside ? patched : kept).rgba())
                << x << "," << y;
        }

    // A deep copy, since shown may refer to the live picture and would then change along with it.
    const QImage before = shown.copy();
    // In turn: 14 + 4 passes the width of 16, x is negative, the buffer is one byte short, and the
    // width is zero. A valid patch goes first in each call, so laying patches down while still
    // checking would show at (0, 0).
    for (const QVariantMap& bad : {patch(14, 0, 4, 2, 4 * 2 * 4), patch(-1, 0, 1, 1, 4),
                                   patch(0, 0, 2, 2, 2 * 2 * 4 - 1), patch(0, 0, 0, 1, 0)})
        EXPECT_THROW(call("updateMirror", patches(16, 12, {patch(0, 0, 1, 1, 4), bad})),
                     PlatformError);
    EXPECT_EQ(covers->picture(), before) << "a refused call changes nothing";
}

TEST_F(ScreenCoversTest, ClampPullsTheWindowIntoTheWorkArea) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The window starts 149 px past the right edge and 79 px past the bottom. Clamping moves it
    // and keeps its size.
    window.setGeometry(area.right() - 50, area.bottom() - 20, 200, 100);
    call("clampToScreen");
    EXPECT_EQ(window.geometry(), QRect(area.right() + 1 - 200, area.bottom() + 1 - 100, 200, 100));
}

TEST_F(ScreenCoversTest, OtherMethodsAnswerAndUnknownOnesHaveNoHandler) {
    EXPECT_EQ(call("trayYCorrection").toDouble(), 0.0);
    call("coverOtherScreens");
    // One screen gets no cover, so a machine with a single screen expects an empty list.
    EXPECT_EQ(covers->covers().size(), size_t(QGuiApplication::screens().size() - 1));
    call("uncoverScreens");
    EXPECT_TRUE(covers->covers().empty());
    EXPECT_THROW(call("explode"), NoHandlerError);
}

TEST(ScreenCoverTest, NeverTakesTheFocus) {
    ScreenCover cover(QGuiApplication::primaryScreen());
    EXPECT_TRUE(cover.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(cover.testAttribute(Qt::WA_ShowWithoutActivating));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&cover);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Window) << "read as a window, not a filler";
}

TEST(ScreenCoverTest, PaintsThePictureFittedOverTheBackground) {
    ScreenCover cover(QGuiApplication::primaryScreen());
    cover.resize(400, 100);
    QImage red(100, 100, QImage::Format_RGBA8888);
    red.fill(Qt::red);
    cover.setPicture(red, QColor(0x1E2033));
    const QImage shot = cover.grab().toImage();
    // The 100 px square already fits the height of the 400 x 100 cover, so it sits at x 150 to
    // 249. x = 10 falls in the band beside it.
    EXPECT_EQ(shot.pixelColor(200, 50), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(10, 50), QColor(0x1E2033));
}

} // namespace
} // namespace kibu::test
