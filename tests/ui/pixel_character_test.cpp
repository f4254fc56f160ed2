/*
 * Checks how the sprite control places, cuts and steps its frames, and that the gallery writes
 * them out as images. Stepping runs on a fake timer source fired by hand, so each fireAll moves a
 * running animation on by one frame and no real time passes. The source is declared before the
 * control that uses it and so outlives it.
 */
#include "presentation/common/pixel_character/pixel_character.h"
#include "presentation/common/pixel_character/sprite_gallery.h"
#include "support/fake_timer_source.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kibu {
namespace {

using std::chrono::milliseconds;
using Intervals = std::vector<milliseconds>;

TEST(PixelCharacterTest, FrameBoxFitsTheFrameIntoTheSquare) {
    struct Case {
        QSize frameSize;
        qreal size;
        QRectF box;
    };
    // The longer side fills the square and the other is centred. For 194 x 256 at 96 the scale is
    // 96 / 256 = 0.375, the width 194 * 0.375 = 72.75 and the left margin (96 - 72.75) / 2 =
    // 11.625.
    const Case cases[] = {
        {{194, 256}, 96, {11.625, 0, 72.75, 96}},                  // typing
        {{315, 256}, 120, {0, (120 - 97.523809) / 2, 120, 97.523809}}, // sleeping
        {{121, 128}, 64, {(64 - 60.5) / 2, 0, 60.5, 64}},          // portraits
        {{200, 100}, 120, {0, 30, 120, 60}},                       // aspect 2
        {{100, 200}, 120, {30, 0, 60, 120}},                       // aspect 0.5
        {{128, 128}, 56, {0, 0, 56, 56}},
    };
    for (const Case& c : cases) {
        const QRectF box = PixelCharacter::frameBoxFor(c.frameSize, c.size);
        // The table holds rounded values such as 97.523809 for 256 * 120 / 315, hence the
        // tolerance.
        EXPECT_NEAR(box.x(), c.box.x(), 1e-4);
        EXPECT_NEAR(box.y(), c.box.y(), 1e-4);
        EXPECT_NEAR(box.width(), c.box.width(), 1e-4);
        EXPECT_NEAR(box.height(), c.box.height(), 1e-4);
    }
    test::FakeTimerSource timers;
    PixelCharacter typing(SpriteAnimation::typing, 96, nullptr, &timers);
    EXPECT_EQ(typing.frameBox(), QRectF(11.625, 0, 72.75, 96));
}

TEST(PixelCharacterTest, EachFrameIsTheStripCutByClipAndShift) {
    // At 256 px a typing frame (194 x 256) is drawn 1:1, 31 px from the left: every frame must
    // equal its slice of the strip, and nothing may show outside the box.
    const QImage strip =
        QImage(QStringLiteral(":/") + spriteAsset(SpriteAnimation::typing))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Stops here if the resource did not load, as comparing slices of a null image would tell
    // nothing.
    ASSERT_FALSE(strip.isNull());
    for (int k = 0; k < 4; ++k) {
        // The same format as the strip, because QImage equality compares the format too.
        QImage out(256, 256, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has uninitialised pixels, so the margins can only be checked after this
        // fill.
        out.fill(Qt::transparent);
        QPainter p(&out);
        PixelCharacter::paintFrame(p, QRectF(0, 0, 256, 256), SpriteAnimation::typing, k);
        p.end();
        // The left margin is (256 - 194) / 2 = 31 and frame k starts at k * 194 in the strip, so
        // frame 2 is cut from x = 388. The right margin starts at 31 + 194 = 225.
        EXPECT_EQ(out.copy(31, 0, 194, 256), strip.copy(k * 194, 0, 194, 256)) << "frame " << k;
        QImage outside = out.copy(0, 0, 31, 256);
        QImage clear(outside.size(), outside.format());
        clear.fill(Qt::transparent);
        EXPECT_EQ(outside, clear) << "frame " << k << " spills left of the box";
        EXPECT_EQ(out.copy(225, 0, 31, 256), clear) << "frame " << k << " spills right";
    }
}

TEST(PixelCharacterTest, StepsAtTheFramePeriodAndRestartsOnANewAnimation) {
    test::FakeTimerSource timers;
    PixelCharacter character(SpriteAnimation::typing, 96, nullptr, &timers);
    EXPECT_EQ(timers.activeCount(), 0) << "no timer before the control is shown";
    character.show();
    EXPECT_EQ(timers.activeIntervals(), Intervals{milliseconds(125)});
    // Four frames, so the step after 3 wraps to 0.
    for (int expected : {1, 2, 3, 0, 1}) {
        timers.fireAll();
        EXPECT_EQ(character.frame(), expected);
    }

    character.setCharacterSize(120); // size alone keeps frame and timer
    EXPECT_EQ(character.frame(), 1);
    EXPECT_EQ(timers.createdCount(), 1);

    character.setAnimation(SpriteAnimation::wave);
    EXPECT_EQ(character.frame(), 0);
    EXPECT_EQ(timers.activeIntervals(), Intervals{milliseconds(125)}) << "one timer, not two";
    // The new animation got a fresh timer, and the single active interval above shows that the old
    // one was stopped.
    EXPECT_EQ(timers.createdCount(), 2);
    timers.fireAll();
    EXPECT_EQ(character.frame(), 1);

    character.setAnimation(SpriteAnimation::cheering);
    EXPECT_EQ(timers.activeIntervals(), Intervals{milliseconds(166)});

    character.hide();
    EXPECT_EQ(timers.activeCount(), 0);
}

TEST(PixelCharacterTest, PortraitsStayOnTheFirstFrame) {
    test::FakeTimerSource timers;
    PixelCharacter character(SpriteAnimation::thinking, 64, nullptr, &timers);
    character.show();
    // Moves off frame 0 first, so that the 0 expected after the switch proves a reset.
    timers.fireAll();
    ASSERT_EQ(character.frame(), 1);
    character.setAnimation(SpriteAnimation::portraits);
    EXPECT_EQ(character.frame(), 0);
    EXPECT_FALSE(character.isTicking());
    EXPECT_EQ(timers.activeCount(), 0);
    timers.fireAll();
    EXPECT_EQ(character.frame(), 0);
    // The size of 64 outlasts the switch: 121 x 128 scaled by 64 / 128 gives 60.5 x 64.
    EXPECT_NEAR(character.frameBox().width(), 60.5, 1e-9);
    EXPECT_EQ(character.frameBox().height(), 64);
}

TEST(PixelCharacterTest, DestroyingTheControlCancelsItsTimer) {
    // Lives outside the inner block so that it can still be asked and fired once the control is
    // gone.
    test::FakeTimerSource timers;
    {
        PixelCharacter character(SpriteAnimation::streak, 56, nullptr, &timers);
        character.show();
        EXPECT_EQ(timers.activeIntervals(), Intervals{milliseconds(100)});
    }
    EXPECT_EQ(timers.activeCount(), 0);
    timers.fireAll(); // must not touch the destroyed control
}

TEST(SpriteGalleryTest, WritesEveryFrameAndASheetPerAnimation) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int frames = 0;
    for (const SpriteInfo& info : kSpriteAnimations)
        frames += info.frames;
    // The frame total follows the sprite table, while 26 is written out by hand.
    EXPECT_EQ(renderSpriteGallery(dir.path()), frames + 26);
    const QImage frame(QDir(dir.path()).filePath(QStringLiteral("sleeping_5.png")));
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.size(), QSize(240, 240));
    // 315 x 256 at 240: the box is 240 x 195 tall, centred, so the top rows stay empty.
    EXPECT_EQ(qAlpha(frame.pixel(120, 2)), 0);
    const QImage sheet(QDir(dir.path()).filePath(QStringLiteral("streak.png")));
    // That is 2488 px, the room ten 240 px frames take with 8 px before each and after the last.
    EXPECT_EQ(sheet.width(), 10 * 248 + 8);
}

} // namespace
} // namespace kibu
