/*
 * Runs the screen mirror against a fake host that records what it is sent and replies with a
 * prepared answer. tick() calls send() directly, so no real time passes. The answer to one tick
 * steers the next: it sets the picture size, tells whether a cover is on show and can ask for a
 * whole picture, which is why many tests tick twice before looking. The tests go from whole
 * pictures through probing and pauses to patches, which are laid over the last whole picture and
 * compared with a fresh one.
 */
#include "core/await_sync.h"
#include "platform/method_channel.h"
#include "presentation/features/break_session/screen_mirror.h"
#include "support/events.h"
#include "support/fake_timer_source.h"
#include "support/log_capture.h"

#include <QLabel>
#include <QPainter>
#include <QVariantMap>
#include <functional>
#include <gtest/gtest.h>

namespace kibu::test {
namespace {

// A solid red screen of 1280 x 800 inside the mirror, and a host that keeps every picture.
class ScreenMirrorTest : public ::testing::Test {
protected:
    ScreenMirrorTest() {
        auto* child = new QWidget;
        child->setFixedSize(1280, 800);
        child->setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::red);
        child->setPalette(palette);
        // The callback supplies a background different from the page's red, so a test can tell
        // which of the two was sent.
        mirror = std::make_unique<ScreenMirror>(child, host, timers, [] { return 0x1E2033u; });
        mirror->resize(1280, 800);
        mirror->show();
        drainEvents();
        // Installed after the mirror has been shown and its events drained, so the list of
        // pictures starts empty. The handler reads answer and fail when it is called, and a test
        // can change them between ticks.
        host.setHandler(
            QStringLiteral("kibu/screens"), [this](MethodCall call) -> QCoro::Task<QVariant> {
                EXPECT_EQ(call.method, "updateMirror");
                pictures.push_back(call.arguments.toMap());
                // The picture is recorded before the throw, so failed sends count as well. Thrown
                // inside a coroutine, the error reaches whoever awaits the task.
                if (fail)
                    throw PlatformError(QStringLiteral("gone"), QStringLiteral("cover closed"));
                co_return answer;
            });
    }

    // Draining after the send lets posted repaints and follow-up work settle before the next tick.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            awaitSync(mirror->send());
            drainEvents();
        }
    }

    MethodChannelRegistry host;
    FakeTimerSource timers;
    // Declared after the host and the timers it is built from, so that it is destroyed before
    // them.
    std::unique_ptr<ScreenMirror> mirror;
    std::vector<QVariantMap> pictures;
    QVariantMap answer{{"width", 1280}, {"height", 800}, {"shown", true}};
    bool fail = false;
    LogCapture log;
};

TEST_F(ScreenMirrorTest, ShowingStartsTheHalfSecondTimer) {
    EXPECT_EQ(timers.activeIntervals(),
              std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(500)});
    // Destroying the mirror must also end its timer, or the tick would outlive the object it
    // calls.
    mirror.reset();
    EXPECT_EQ(timers.activeCount(), 0);
}

TEST_F(ScreenMirrorTest, SendsRgbaPixelsOfTheScreenAndTheBackground) {
    tick();
    ASSERT_EQ(pictures.size(), 1u);
    const QVariantMap& p = pictures[0];
    EXPECT_EQ(p["width"].toInt(), 1280);
    EXPECT_EQ(p["height"].toInt(), 800);
    EXPECT_EQ(p["background"].toLongLong(), 0xFF0000) << "the bands take the page's own colour";
    EXPECT_FALSE(p["video"].isValid());
    const QByteArray bytes = p["pixels"].toByteArray();
    ASSERT_EQ(bytes.size(), 1280 * 800 * 4);
    // R, G, B, A order.
    EXPECT_EQ(quint8(bytes[0]), 255);
    EXPECT_EQ(quint8(bytes[1]), 0);
    EXPECT_EQ(quint8(bytes[2]), 0);
    EXPECT_EQ(quint8(bytes[3]), 255);
}

TEST_F(ScreenMirrorTest, PicturesAtTheRatioTheHostAsksFor) {
    answer = {{"width", 2560}, {"height", 1440}, {"shown", true}};
    // The first picture goes out before any answer is known. The second fits 1280 x 800 into 2560
    // x 1440: the smaller of the ratios 2.0 and 1.8 wins, giving 2304 x 1440.
    tick(2);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[1]["width"].toInt(), 2304);
    EXPECT_EQ(pictures[1]["height"].toInt(), 1440);
    EXPECT_EQ(pictures[1]["pixels"].toByteArray().size(), 2304 * 1440 * 4);

    // One zero side makes the whole answer void, so the height of 5000 is not taken over either.
    answer = {{"width", 0}, {"height", 5000}, {"shown", true}};
    tick(2);
    EXPECT_EQ(mirror->targetSize(), QSize(2560, 1440)) << "a zero answer keeps the last size";

    // 100 / 1280 is about 0.08, which is raised to the floor of 0.5, and 1280 * 0.5 = 640.
    answer = {{"width", 100}, {"height", 100}, {"shown", true}};
    tick(2);
    EXPECT_EQ(pictures.back()["width"].toInt(), 640) << "never below half the layout size";
}

TEST_F(ScreenMirrorTest, ThePictureIsTheWholeScreenScaled) {
    // A blue right half on the red screen; a host that wants half the size.
    auto* right = new QWidget(mirror->child());
    right->setGeometry(640, 0, 640, 800);
    right->setAutoFillBackground(true);
    QPalette blue;
    blue.setColor(QPalette::Window, Qt::blue);
    right->setPalette(blue);
    right->show();
    answer = {{"width", 640}, {"height", 400}, {"shown", true}};
    tick(2);
    const QVariantMap& p = pictures.back();
    ASSERT_EQ(p["width"].toInt(), 640);
    // The image reads the bytes in place without owning them. They stay valid because the recorded
    // map still shares the same buffer.
    const QImage image(reinterpret_cast<const uchar*>(p["pixels"].toByteArray().constData()), 640,
                       400, 640 * 4, QImage::Format_RGBA8888);
    EXPECT_EQ(image.pixelColor(100, 200), QColor(Qt::red));
    // At half size the colours meet at x = 320, so 300 and 340 lie 20 px to either side, clear of
    // any blending from the scaling.
    EXPECT_EQ(image.pixelColor(300, 200), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(340, 200), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(600, 390), QColor(Qt::blue));
}

TEST_F(ScreenMirrorTest, WhileNothingIsShownProbesEveryFifthTickWithOnePixel) {
    answer["shown"] = false;
    tick(10);
    ASSERT_EQ(pictures.size(), 2u) << "ticks 1 and 6 send; 2-5 and 7-10 pass";
    EXPECT_EQ(pictures[0]["width"].toInt(), 1280) << "the first tick does not know yet";
    // The probe paints nothing: one pixel in the page's own edge colour.
    EXPECT_EQ(pictures[1]["width"].toInt(), 1);
    EXPECT_EQ(pictures[1]["height"].toInt(), 1);
    // The length is given because the pixel contains zero bytes, which would otherwise end the
    // string early.
    EXPECT_EQ(pictures[1]["pixels"].toByteArray(), QByteArray("\xFF\x00\x00\xFF", 4));
    EXPECT_EQ(pictures[1]["background"].toLongLong(), 0xFF0000);

    // A cover comes up: the probe hears of it and the next tick sends the whole picture.
    answer["shown"] = true;
    // This is tick 11, the next probe after tick 6. It still carries one pixel, because the
    // changed answer is heard only once it has been sent.
    tick();
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[2]["width"].toInt(), 1);
    tick();
    ASSERT_EQ(pictures.size(), 4u);
    EXPECT_EQ(pictures[3]["width"].toInt(), 1280);
    EXPECT_EQ(pictures[3]["pixels"].toByteArray().size(), 1280 * 800 * 4);
    EXPECT_FALSE(mirror->isHidden());
}

TEST_F(ScreenMirrorTest, StopsForTheBreakWithoutAHandler) {
    host.setHandler(QStringLiteral("kibu/screens"), {});
    tick();
    // At two ticks a second this many skips last about 17 years, so the mirror is in effect off. A
    // host without a handler is no error, hence the empty log.
    EXPECT_EQ(mirror->skipTicks(), 1 << 30);
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(ScreenMirrorTest, PausesThirtyTicksAfterAHostError) {
    fail = true;
    tick();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(log.lines(), QStringList{"Break screen mirror failed: gone: cover closed"});
    fail = false;
    // These 30 ticks are passed over even though the host works again, and the 31st sends.
    tick(30);
    EXPECT_EQ(pictures.size(), 1u);
    tick();
    EXPECT_EQ(pictures.size(), 2u);
}

// Works for whole pictures and patches alike, since both carry pixels, width and height. The copy
// is needed because QImage only wraps the bytes, which may be gone once the local array is.
QImage imageOf(const QVariantMap& p) {
    const QByteArray bytes = p["pixels"].toByteArray();
    return QImage(reinterpret_cast<const uchar*>(bytes.constData()), p["width"].toInt(),
                  p["height"].toInt(), p["width"].toInt() * 4, QImage::Format_RGBA8888)
        .copy();
}

// After a whole picture the mirror sends patches of what the page painted, nothing when it
// painted nothing, and again a whole picture when most of the page changed or when the host
// asks for it. Laid over the last whole picture, the patches give the same pixels as a whole
// picture of the page taken then, on a page scaled by 1.25.
TEST_F(ScreenMirrorTest, SendsWhatThePagePaintedAndThePatchesAddUpToTheWholePicture) {
    auto* countdown = new QLabel(QStringLiteral("0:10"), mirror->child());
    // The odd coordinates put edges between picture pixels: 501 * 1.25 = 626.25. A patch that did
    // not cover the partly touched pixels would leave a seam in the comparison.
    countdown->setGeometry(501, 301, 203, 61);
    QFont font = countdown->font();
    font.setPixelSize(40);
    countdown->setFont(font);
    countdown->show();
    auto* square = new QWidget(mirror->child());
    square->setAutoFillBackground(true);
    QPalette blue;
    blue.setColor(QPalette::Window, Qt::blue);
    square->setPalette(blue);
    square->setGeometry(101, 103, 41, 37);
    square->show();
    answer = {{"width", 1600}, {"height", 1000}, {"shown", true}};
    drainEvents();
    // The first tick sends the old size and learns of 1600 x 1000. The second sends the whole
    // picture that later patches build on.
    tick(2);
    ASSERT_EQ(pictures.size(), 2u);
    ASSERT_EQ(pictures[1]["width"].toInt(), 1600);
    QImage held = imageOf(pictures[1]);
    ASSERT_EQ(held.size(), QSize(1600, 1000));

    tick();
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_FALSE(pictures[2].contains("pixels"));
    EXPECT_TRUE(pictures[2]["patches"].toList().isEmpty()) << "nothing painted, nothing sent";
    EXPECT_EQ(pictures[2]["width"].toInt(), 1600);
    EXPECT_EQ(pictures[2]["background"].toLongLong(), 0xFF0000);

    // A step that alters the page, with whole telling whether it should lead to a full picture
    // instead of patches.
    struct Change {
        const char* name;
        std::function<void()> make;
        bool whole;
    };
    const Change changes[] = {
        {"a new text", [&] { countdown->setText(QStringLiteral("0:09")); }, false},
        {"moved", [&] { square->move(300, 507); }, false},
        {"hidden", [&] { square->hide(); }, false},
        {"all of the page", [&] {
             QPalette green;
             green.setColor(QPalette::Window, Qt::green);
             mirror->child()->setPalette(green);
         }, true},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.make();
        // The change has to be painted before the tick, since patches come from what the page
        // painted.
        drainEvents();
        tick();
        // A reference into pictures, which further ticks may reallocate, so it is used only before
        // the next tick.
        const QVariantMap& sent = pictures.back();
        if (change.whole) {
            EXPECT_TRUE(sent.contains("pixels"));
            EXPECT_EQ(sent["background"].toLongLong(), 0x00FF00);
            held = imageOf(sent);
            continue;
        }
        ASSERT_TRUE(sent.contains("patches"));
        const QVariantList patches = sent["patches"].toList();
        ASSERT_FALSE(patches.isEmpty());
        qint64 area = 0;
        for (const QVariant& item : patches) {
            const QVariantMap patch = item.toMap();
            const QImage part = imageOf(patch);
            area += qint64(part.width()) * part.height();
            QPainter painter(&held);
            // Source mode replaces the pixels under the patch instead of blending with them, alpha
            // included.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(patch["x"].toInt(), patch["y"].toInt(), part);
        }
        // The limit is 80,000 pixels, a twentieth of the page. The label's area is about 254 x 76,
        // or some 19,000.
        EXPECT_LT(area, 1600 * 1000 / 20) << "a small part of the page";

        // The request travels in the answer to the first tick, and the second tick obeys it. The
        // flag is removed in between, so that the ticks after it can send patches again.
        answer["whole"] = true;
        tick();
        answer.remove("whole");
        tick();
        ASSERT_TRUE(pictures.back().contains("pixels"));
        const QImage whole = imageOf(pictures.back());
        EXPECT_EQ(held, whole);
        held = whole;
    }

    int wholes = 0;
    // The page is left alone during these ticks, so the one whole picture comes from the mirror's
    // regular refresh and not from painting.
    for (int i = 0; i < ScreenMirror::kWholeEvery; ++i) {
        tick();
        wholes += pictures.back().contains("pixels") ? 1 : 0;
    }
    EXPECT_EQ(wholes, 1) << "a whole picture now and then";
}

} // namespace
} // namespace kibu::test
