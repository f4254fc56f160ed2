/*
 * Pins the values that the sprite and tray lookups give for an animation: file path, frame size,
 * frame period and name. Some checks use fixed examples, others walk the whole sprite table, so a
 * new or changed entry is held to the same rules.
 */
#include "core/assets/sprite_assets.h"
#include "core/assets/tray_assets.h"

#include <gtest/gtest.h>

#include <set>

namespace kibu {
namespace {

using std::chrono::milliseconds;

TEST(SpriteAssetsTest, FramePeriodsDropTheRemainder) {
    // 1000 / fps, truncated; portraits never move.
    const std::pair<SpriteAnimation, int> cases[] = {
        {SpriteAnimation::typing, 125},      {SpriteAnimation::idle, 500},
        {SpriteAnimation::cheering, 166},    {SpriteAnimation::celebrating, 100},
        {SpriteAnimation::disappointed, 200}, {SpriteAnimation::paused, 250},
        {SpriteAnimation::sleeping, 333},    {SpriteAnimation::wristTap, 142},
        {SpriteAnimation::coffee, 142},      {SpriteAnimation::streak, 100},
        {SpriteAnimation::portraits, 0},
    };
    // Worked example: six frames a second gives 1000 / 6 = 166.67, and the fraction is dropped to
    // leave 166. The animation's name is printed on failure because the loop shares one check.
    for (const auto& [animation, period] : cases)
        EXPECT_EQ(spriteFramePeriod(animation), milliseconds(period))
            << toName(animation).toStdString();
}

TEST(SpriteAssetsTest, AssetPathEndsInTheFrameCount) {
    EXPECT_EQ(spriteAsset(SpriteAnimation::typing), QStringLiteral("assets/sprites/typing_4f.png"));
    EXPECT_EQ(spriteAsset(SpriteAnimation::seatedBlink),
              QStringLiteral("assets/sprites/seated_blink_2f.png"));
    EXPECT_EQ(spriteAsset(SpriteAnimation::portraits),
              QStringLiteral("assets/sprites/portraits_5f.png"));
    // The fixed paths above catch a wrong file name; this loop ties the number in the name to the
    // frame count in the table for the rest.
    for (const SpriteInfo& info : kSpriteAnimations)
        EXPECT_TRUE(spriteAsset(info.value).endsWith(QStringLiteral("_%1f.png").arg(info.frames)));
}

TEST(SpriteAssetsTest, NameLookupIsExactAndCoversEveryValue) {
    // Two values with the same name would collapse into one entry here and bring the count below
    // 26.
    std::set<QString> names;
    for (const SpriteInfo& info : kSpriteAnimations) {
        names.insert(toName(info.value));
        EXPECT_EQ(spriteAnimationByName(toName(info.value)), info.value);
    }
    EXPECT_EQ(names.size(), 26u);
    EXPECT_EQ(spriteAnimationByName(u"wristTap"), SpriteAnimation::wristTap);
    // Lookup takes the enum's spelling, with its case, and not the underscored spelling that file
    // names use. Anything else, the empty name included, gives no value instead of a default.
    EXPECT_EQ(spriteAnimationByName(u"WristTap"), std::nullopt);
    EXPECT_EQ(spriteAnimationByName(u"wrist_tap"), std::nullopt);
    EXPECT_EQ(spriteAnimationByName(u""), std::nullopt);
}

TEST(SpriteAssetsTest, FrameSizesOfTheWideTallAndPortraitStrips) {
    EXPECT_EQ(spriteFrameSize(SpriteAnimation::typing), QSize(194, 256));
    EXPECT_EQ(spriteFrameSize(SpriteAnimation::sleeping), QSize(315, 256));
    EXPECT_EQ(spriteFrameSize(SpriteAnimation::portraits), QSize(121, 128));
}

TEST(TrayAssetsTest, FramesAndPeriods) {
    EXPECT_EQ(trayFrame(TrayAnimation::base, 0), QStringLiteral("assets/tray/base_1.ico"));
    // Frame indexes start at zero but file numbers start at one, so frame 1 is the file ending in
    // 2.
    EXPECT_EQ(trayFrame(TrayAnimation::sleeping, 1), QStringLiteral("assets/tray/sleeping_2.ico"));
    EXPECT_EQ(trayFramePeriod(TrayAnimation::base), milliseconds(0));
    EXPECT_EQ(trayFramePeriod(TrayAnimation::typing), milliseconds(250));
    EXPECT_EQ(trayFramePeriod(TrayAnimation::stretch), milliseconds(333));
    EXPECT_EQ(trayFramePeriod(TrayAnimation::sleeping), milliseconds(1000));
    EXPECT_EQ(toName(TrayAnimation::stretch), QStringLiteral("stretch"));
}

} // namespace
} // namespace kibu
