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
    QVariant call(const char* method, QVariant args = {}) {
        return awaitSync(MethodChannel(host, QStringLiteral("kibu/screens"))
                             .invokeMethod(QString::fromLatin1(method), args));
    }
    static QVariantMap picture(int w, int h, qsizetype bytes) {
        return {{"pixels", QByteArray(bytes, char(0x7F))},
                {"width", w},
                {"height", h},
                {"background", 0x1E2033},
                {"video", QVariant()}};
    }

    QWidget window;
    MethodChannelRegistry host;
    std::shared_ptr<ScreenCovers> covers;
};

TEST_F(ScreenCoversTest, UpdateMirrorChecksThePixelCount) {
    for (qsizetype bytes :
         {qsizetype(0), qsizetype(4 * 4 * 3 * 4 - 1), qsizetype(4 * 4 * 3 * 4 + 4)})
        EXPECT_THROW(call("updateMirror", picture(4 * 4, 3 * 4, bytes)), PlatformError) << bytes;
    EXPECT_THROW(call("updateMirror", picture(-2, -2, 16)), PlatformError);
    EXPECT_THROW(call("updateMirror", QVariant()), PlatformError);

    const QVariantMap ok = call("updateMirror", picture(16, 12, 16 * 12 * 4)).toMap();
    // One screen here: no cover, so the picture is not on show.
    EXPECT_EQ(ok["shown"], QVariant(false));
    EXPECT_EQ(ok["width"].toInt(), 0);
}

TEST_F(ScreenCoversTest, ClampPullsTheWindowIntoTheWorkArea) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    window.setGeometry(area.right() - 50, area.bottom() - 20, 200, 100);
    call("clampToScreen");
    EXPECT_EQ(window.geometry(), QRect(area.right() + 1 - 200, area.bottom() + 1 - 100, 200, 100));
}

TEST_F(ScreenCoversTest, OtherMethodsAnswerAndUnknownOnesHaveNoHandler) {
    EXPECT_EQ(call("trayYCorrection").toDouble(), 0.0);
    call("coverOtherScreens");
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
    EXPECT_EQ(shot.pixelColor(200, 50), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(10, 50), QColor(0x1E2033));
}

} // namespace
} // namespace kibu::test
