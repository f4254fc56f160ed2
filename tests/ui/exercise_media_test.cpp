/*
 * Checks what a user sees for an exercise: a strip of frames cycled by a timer, a fallback widget,
 * or a chosen video clip. Most tests write a PNG strip into a temporary folder and hand the view a
 * source made of the asset list, that folder and a fake timer source. They then size and show the
 * view, fire the timer by hand to move frame by frame, and compare the reported state or the drawn
 * pixels with numbers worked out from the strip. The rest call the static helpers directly or load
 * the program's own assets.
 */
#include "presentation/common/exercise_frames.h"
#include "presentation/common/exercise_video.h"
#include "support/fake_timer_source.h"
#include "support/log_capture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

namespace kibu {
namespace {

using namespace test;
using namespace std::chrono_literals;
using Strip = ExerciseFrames::Strip;

// The frame count comes from the file name, and the first usable entry in list order wins, not the
// one with most frames: of 0f, 6f and 8f the result is 6f. The 20-digit count does not fit in 64
// bits and must give no strip rather than a wrapped number.
TEST(ExerciseFramesTest, FindsTheFirstStripOfTheIdWithFramesAboveZero) {
    const QString dir = QStringLiteral("assets/exercises/frames/");
    struct Case {
        QStringList assets;
        QString id;
        std::optional<Strip> strip;
    };
    const Case cases[] = {
        {{dir + "neck_tilts_4f.png"}, "neck_tilts", Strip{4, dir + "neck_tilts_4f.png"}},
        {{dir + "neck_tilts_0f.png"}, "neck_tilts", std::nullopt},
        {{dir + "neck_tilts_0f.png", dir + "neck_tilts_6f.png", dir + "neck_tilts_8f.png"},
         "neck_tilts",
         Strip{6, dir + "neck_tilts_6f.png"}},
        {{dir + "neck_tilts_99999999999999999999f.png"}, "neck_tilts", std::nullopt},
        // Metacharacters of the id match only themselves.
        {{dir + "aXb_3f.png"}, "a.b", std::nullopt},
        {{dir + "a.b_3f.png"}, "a.b", Strip{3, dir + "a.b_3f.png"}},
        {{dir + "aab_3f.png"}, "a+b", std::nullopt},
        {{dir + "a+b_3f.png"}, "a+b", Strip{3, dir + "a+b_3f.png"}},
        // Case-sensitive, whole path, and only under the frames folder.
        {{dir + "Neck_tilts_4f.png"}, "neck_tilts", std::nullopt},
        {{"x/" + dir + "neck_tilts_4f.png"}, "neck_tilts", std::nullopt},
        {{dir + "neck_tilts_4f.png.bak"}, "neck_tilts", std::nullopt},
        {{"assets/exercises/neck_tilts_4f.png"}, "neck_tilts", std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.assets.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(ExerciseFrames::findStrip(k.assets, k.id), k.strip);
    }
}

// A strip of `frames` frames of w x h written to a folder, found under its asset path.
class StripFixture : public ::testing::Test {
protected:
    // Views hold a pointer to timers and read from dir. They are locals of the test bodies, so
    // they are destroyed before these members.
    QTemporaryDir dir;
    FakeTimerSource timers;
    LogCapture log;

    // Puts the frames side by side in one image and returns the path relative to the folder, which
    // is the form the asset list uses. Frame k is filled with red 40 * k, so one pixel tells which
    // frame was drawn. That works for up to 7 frames (red 0 to 240); an eighth would wrap past
    // 255.
    QString write(const QString& id, int frames, int w, int h) {
        const QString rel =
            QStringLiteral("assets/exercises/frames/%1_%2f.png").arg(id).arg(frames);
        QDir(dir.path()).mkpath(QStringLiteral("assets/exercises/frames"));
        QImage image(w * frames, h, QImage::Format_ARGB32);
        for (int k = 0; k < frames; ++k)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    image.setPixel(k * w + x, y, qRgb(40 * k, 200, 100));
        image.save(dir.filePath(rel));
        return rel;
    }
    // The caller owns the view, since it gets no parent. 360 is the longest side the frame box may
    // take, and the folder needs its trailing slash because asset paths are relative.
    ExerciseFrames* make(const QString& id, const QStringList& assets, QWidget* fallback) {
        return new ExerciseFrames(id, fallback, 360, nullptr,
                                  ExerciseFrames::Source{assets, dir.path() + "/", &timers});
    }
};

TEST_F(StripFixture, AStripIsMeasuredAndCyclesEveryThirdOfASecond) {
    const QString rel = write(QStringLiteral("neck_tilts"), 4, 200, 300);
    auto* fallback = new QWidget;
    std::unique_ptr<ExerciseFrames> frames(make(QStringLiteral("neck_tilts"), {rel}, fallback));
    frames->resize(640, 400);
    frames->show();
    ASSERT_TRUE(frames->isReady());
    EXPECT_FALSE(frames->showsFallback());
    EXPECT_FALSE(fallback->isVisible());
    EXPECT_NEAR(frames->aspect(), 200.0 / 300.0, 1e-9);
    // The height reaches the 360 limit before the room's 400, and 360 * 200 / 300 gives the width
    // of 240.
    EXPECT_EQ(frames->frameBox().size(), QSizeF(240, 360));
    EXPECT_EQ(timers.activeIntervals(), std::vector<std::chrono::milliseconds>{333ms});
    // Ends with 0 to prove that the last frame wraps to the first.
    for (int k : {1, 2, 3, 0}) {
        timers.fire(333ms);
        EXPECT_EQ(frames->frame(), k);
    }
    // Drawn: the frame on show fills its box (frame 1 is red 40).
    timers.fire(333ms);
    const QImage shot = frames->grab().toImage();
    // The middle of the 640 x 400 view lies inside the box. Frame 0 would give red 0 here and
    // frame 2 red 80.
    EXPECT_EQ(qRed(shot.pixel(320, 200)), 40);
    // Off screen nothing moves.
    frames->hide();
    EXPECT_EQ(timers.activeCount(), 0);
}

TEST(ExerciseFramesTest, EachFrameKnowsThePartThatDiffersFromTheFrameBefore) {
    // Three frames of 4 x 3: frame 1 moves one pixel, frame 2 two apart, and going back to
    // frame 0 undoes both.
    QImage strip(12, 3, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::white);
    strip.setPixel(4 + 1, 1, qRgb(0, 0, 0));
    strip.setPixel(8 + 1, 1, qRgb(0, 0, 0));
    strip.setPixel(8 + 0, 0, qRgb(0, 0, 0));
    strip.setPixel(8 + 3, 2, qRgb(0, 0, 0));
    // Each part is in its own frame's coordinates, without the offset in the strip. Pixel (1, 1)
    // is black in both frames 1 and 2, so it does not count for frame 2; the pixels at (0, 0) and
    // (3, 2) do, and the rectangle around them is the whole 4 x 3.
    const std::vector<QRect> parts = ExerciseFrames::changedParts(strip, 3);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[1], QRect(1, 1, 1, 1));
    EXPECT_EQ(parts[2], QRect(0, 0, 4, 3));
    EXPECT_EQ(parts[0], QRect(0, 0, 4, 3)) << "the last frame back to the first";
    EXPECT_EQ(ExerciseFrames::changedParts(strip, 1), std::vector<QRect>{QRect()})
        << "a single frame never changes";
}

TEST_F(StripFixture, MagnifiedTheFrameFillsItsBoxWithoutSeamsAndWithRoundedCorners) {
    // Drawn in bands of a few dozen screen rows, at 1.5 times: every row of the box is the
    // frame's colour (no seam between bands), and the rounded corners are cut.
    const QString rel = write(QStringLiteral("neck_tilts"), 4, 300, 300);
    std::unique_ptr<ExerciseFrames> frames(make(QStringLiteral("neck_tilts"), {rel}, new QWidget));
    frames->setCornerRadius(24);
    frames->resize(300, 300);
    frames->show();
    timers.fire(333ms); // frame 1: red 40
    ASSERT_EQ(frames->frameBox(), QRectF(0, 0, 300, 300));
    QImage shot(450, 450, QImage::Format_ARGB32_Premultiplied);
    shot.fill(Qt::transparent);
    {
        // The painter must end with this scope, before the image's pixels are read.
        QPainter painter(&shot);
        painter.scale(1.5, 1.5);
        // Leaving out the window background keeps unpainted pixels transparent, which the corner
        // check depends on.
        frames->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    // The radius of 24 becomes 36 at 1.5 times, so the curves touch only the top and bottom 36 of
    // the 450 rows. Between 40 and 409 even column 4, close to the edge, must have the full
    // colour.
    for (int y = 40; y < 410; ++y) {
        SCOPED_TRACE(y);
        ASSERT_EQ(shot.pixel(225, y), qRgb(40, 200, 100));
        ASSERT_EQ(shot.pixel(4, y), qRgb(40, 200, 100));
    }
    for (const QPoint corner : {QPoint(1, 1), QPoint(448, 1), QPoint(1, 448), QPoint(448, 448)})
        EXPECT_EQ(qAlpha(shot.pixel(corner)), 0) << corner.x() << "," << corner.y();
    EXPECT_EQ(shot.pixel(225, 1), qRgb(40, 200, 100)) << "only the corners are cut";
}

TEST_F(StripFixture, FrameAfterFrameOnlyTheMovedPartIsScaledAgainAndTheResultIsTheSame) {
    // A block that walks across a patterned frame: each frame differs from the one before in a
    // small part only. Drawn at 1.35 times frame after frame, every frame must come out as a
    // strip drawn fresh at that frame.
    const int frames = 4, w = 120, h = 90;
    const QString rel = QStringLiteral("assets/exercises/frames/walk_4f.png");
    QDir(dir.path()).mkpath(QStringLiteral("assets/exercises/frames"));
    QImage image(w * frames, h, QImage::Format_ARGB32);
    for (int k = 0; k < frames; ++k)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The block moves by its own width of 20, from x 10 to 29 in frame 0 up to 70 to
                // 89 in frame 3, so each step must both draw the new place and restore the pattern
                // in the old one.
                const bool block = x >= 10 + 20 * k && x < 30 + 20 * k && y >= 30 && y < 50;
                image.setPixel(k * w + x, y, block ? qRgb(250, 40, 40) : qRgb(x * 2, y * 2, 90));
            }
    ASSERT_TRUE(image.save(dir.filePath(rel)));
    const auto drawn = [](ExerciseFrames& f) {
        // 240 x 180 at 1.35 times is exactly 324 x 243.
        QImage shot(324, 243, QImage::Format_ARGB32_Premultiplied);
        shot.fill(Qt::transparent);
        QPainter painter(&shot);
        painter.scale(1.35, 1.35);
        f.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        return shot;
    };
    std::unique_ptr<ExerciseFrames> walking(make(QStringLiteral("walk"), {rel}, new QWidget));
    walking->setCornerRadius(12);
    walking->resize(240, 180);
    walking->show();
    // Draws frame 0 first, so that step 1 already follows a painted frame.
    drawn(*walking);
    // Five steps show frames 1, 2, 3, 0 and 1, which covers the wrap and one step after it.
    for (int step = 1; step <= frames + 1; ++step) {
        SCOPED_TRACE(step);
        timers.fire(333ms);
        const QImage stepped = drawn(*walking);
        // A separate source, so that bringing the fresh view to its frame does not move the
        // walking one. It is declared first because it must outlive that view.
        FakeTimerSource otherTimers;
        ExerciseFrames fresh(QStringLiteral("walk"), new QWidget, 360, nullptr,
                             ExerciseFrames::Source{{rel}, dir.path() + "/", &otherTimers});
        fresh.setCornerRadius(12);
        fresh.resize(240, 180);
        fresh.show();
        // Step 4 fires nothing, as the walking view is back at frame 0, and step 5 fires once.
        for (int k = 0; k < step % frames; ++k)
            otherTimers.fire(333ms);
        ASSERT_EQ(fresh.frame(), walking->frame());
        // Scaled in a part or whole, smoothing may round a channel apart by one.
        const QImage full = drawn(fresh);
        int apart = 0;
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x) {
                const QRgb a = full.pixel(x, y), b = stepped.pixel(x, y);
                // The tolerance still catches a block left behind: its red is 250, while the
                // pattern under it reaches at most 2 * 89 = 178.
                if (std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2 ||
                    std::abs(qBlue(a) - qBlue(b)) > 2 || std::abs(qAlpha(a) - qAlpha(b)) > 2)
                    ++apart;
            }
        EXPECT_EQ(apart, 0);
    }
}

TEST_F(StripFixture, OneFrameNeedsNoTimerAndAWideStripIsCappedByWidth) {
    const QString one = write(QStringLiteral("one"), 1, 300, 200);
    // A null fallback is accepted here, where the strip can be decoded.
    std::unique_ptr<ExerciseFrames> frames(make(QStringLiteral("one"), {one}, nullptr));
    frames->resize(800, 600);
    frames->show();
    EXPECT_EQ(timers.activeCount(), 0);
    // A strip wider than high meets the 360 limit with its width, and the height follows as 360 *
    // 200 / 300 = 240.
    EXPECT_EQ(frames->frameBox().size(), QSizeF(360, 240));
    // Never larger than the room it gets.
    frames->resize(180, 600);
    EXPECT_EQ(frames->frameBox().size(), QSizeF(180, 120));
}

TEST_F(StripFixture, NoStripOrAnUndecodableOneShowsTheFallback) {
    auto* fallback = new QWidget;
    std::unique_ptr<ExerciseFrames> none(make(QStringLiteral("eye_break"), {}, fallback));
    none->resize(300, 200);
    none->show();
    EXPECT_TRUE(none->showsFallback());
    EXPECT_TRUE(fallback->isVisible());
    EXPECT_EQ(fallback->geometry(), QRect(0, 0, 300, 200));
    EXPECT_TRUE(log.lines().isEmpty()) << "a missing strip is not an error";

    // The name is a valid match with 3 frames, so the strip is found and only decoding its content
    // fails.
    const QString rel = QStringLiteral("assets/exercises/frames/broken_3f.png");
    QDir(dir.path()).mkpath(QStringLiteral("assets/exercises/frames"));
    QFile file(dir.filePath(rel));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    auto* fallback2 = new QWidget;
    std::unique_ptr<ExerciseFrames> broken(make(QStringLiteral("broken"), {rel}, fallback2));
    broken->show();
    EXPECT_TRUE(broken->showsFallback());
    EXPECT_TRUE(fallback2->isVisible());
    // The 3 frames promised by the name must not start a timer when there is no picture to cycle.
    EXPECT_EQ(timers.activeCount(), 0);
    // The log is shared with the first half of the test, which left it empty, so this one line
    // belongs to the broken strip.
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].startsWith(QStringLiteral("ExerciseFrames: ") + rel +
                                          QStringLiteral(" cannot decode: ")))
        << log.lines()[0].toStdString();
}

TEST(ExerciseFramesTest, TheProgramShipsAStripForEveryCatalogueExercise) {
    // The ids are written out by hand, so an exercise added elsewhere is checked only once its id
    // is added here.
    for (const char* id :
         {"back_extension", "neck_tilts", "shoulder_rolls", "chest_opener", "overhead_side_bend",
          "forward_fold", "marching", "eye_break", "deep_breathing"}) {
        // Without a source argument the view uses its default one, not the temporary folder.
        ExerciseFrames frames(QString::fromLatin1(id), new QWidget, 360);
        frames.resize(640, 400);
        frames.show();
        EXPECT_FALSE(frames.showsFallback()) << id;
        EXPECT_TRUE(frames.strip() && frames.strip()->frames >= 6) << id;
    }
}

TEST(ExerciseVideoTest, ChoosesTheClipThenTheDemoAndCreatesNoPlayer) {
    const QString own = QStringLiteral("assets/exercises/marching.mp4");
    const QString demo = QStringLiteral("assets/exercises/demo.mp4");
    // The exercise's own clip wins when both are listed, the demo stands in when it is missing,
    // and an empty list gives no clip.
    EXPECT_EQ(ExerciseVideo::chooseClip({own, demo}, own), own);
    EXPECT_EQ(ExerciseVideo::chooseClip({demo}, own), demo);
    EXPECT_EQ(ExerciseVideo::chooseClip({}, own), std::nullopt);

    auto* fallback = new QWidget;
    // Only the demo is listed, so the exercise's own clip cannot be chosen.
    ExerciseVideo video(own, fallback, 1.6, nullptr, QStringList{demo});
    video.resize(640, 600);
    video.show();
    EXPECT_EQ(video.chosenClip(), demo);
    // Only the fallback is drawn, in a 1.6 box centred in the room.
    EXPECT_EQ(fallback->geometry(), QRect(0, 100, 640, 400));
    // The search covers objects at every depth, so a player nested inside another child would
    // raise the count as well.
    EXPECT_TRUE(video.findChildren<QObject*>(QString(), Qt::FindChildrenRecursively).size() == 1)
        << "nothing but the fallback: no player";
}

} // namespace
} // namespace kibu
