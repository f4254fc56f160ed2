#pragma once

#include <QSize>
#include <QString>
#include <QStringView>
#include <array>
#include <chrono>
#include <optional>

namespace kibu {

// The companion's animations; the order is the index into kSpriteAnimations.
enum class SpriteAnimation {
    typing,
    idle,
    seatedBlink,
    yawn,
    wave,
    cheering,
    celebrating,
    disappointed,
    beckon,
    thumbsUp,
    paused,
    lunchbox,
    sleeping,
    wristTap,
    shrug,
    grumpy,
    thinking,
    coffee,
    water,
    tired,
    modeEasy,
    modeMedium,
    modeHard,
    streak,
    portraits,
    lookFar,
};

// One row of the sprite table: a strip holds `frames` frames of `frameWidth` x `frameHeight`
// side by side, left to right. fps 0 means the animation does not move.
struct SpriteInfo {
    SpriteAnimation value;
    const char* name; // the value's name, also the key of the name lookup
    const char* stem; // file name without "_<frames>f.png"
    int frames;
    int fps;
    int frameWidth;
    int frameHeight;
};

inline constexpr std::array<SpriteInfo, 26> kSpriteAnimations{{
    {SpriteAnimation::typing, "typing", "typing", 4, 8, 194, 256},
    {SpriteAnimation::idle, "idle", "idle", 2, 2, 141, 256},
    {SpriteAnimation::seatedBlink, "seatedBlink", "seated_blink", 2, 2, 212, 256},
    {SpriteAnimation::yawn, "yawn", "yawn", 6, 8, 219, 256},
    {SpriteAnimation::wave, "wave", "wave", 6, 8, 146, 256},
    {SpriteAnimation::cheering, "cheering", "cheering", 6, 6, 172, 256},
    {SpriteAnimation::celebrating, "celebrating", "celebrating", 8, 10, 171, 256},
    {SpriteAnimation::disappointed, "disappointed", "disappointed", 6, 5, 139, 256},
    {SpriteAnimation::beckon, "beckon", "beckon", 6, 8, 219, 256},
    {SpriteAnimation::thumbsUp, "thumbsUp", "thumbs_up", 6, 8, 136, 256},
    {SpriteAnimation::paused, "paused", "paused", 6, 4, 244, 256},
    {SpriteAnimation::lunchbox, "lunchbox", "lunchbox", 8, 8, 200, 256},
    {SpriteAnimation::sleeping, "sleeping", "sleeping", 6, 3, 315, 256},
    {SpriteAnimation::wristTap, "wristTap", "wrist_tap", 6, 7, 252, 256},
    {SpriteAnimation::shrug, "shrug", "shrug", 6, 6, 187, 256},
    {SpriteAnimation::grumpy, "grumpy", "grumpy", 6, 6, 142, 256},
    {SpriteAnimation::thinking, "thinking", "thinking", 6, 5, 271, 256},
    {SpriteAnimation::coffee, "coffee", "coffee", 8, 7, 274, 256},
    {SpriteAnimation::water, "water", "water", 8, 7, 218, 256},
    {SpriteAnimation::tired, "tired", "tired", 6, 4, 269, 256},
    {SpriteAnimation::modeEasy, "modeEasy", "mode_easy", 4, 4, 240, 256},
    {SpriteAnimation::modeMedium, "modeMedium", "mode_medium", 4, 4, 150, 256},
    {SpriteAnimation::modeHard, "modeHard", "mode_hard", 4, 4, 155, 256},
    {SpriteAnimation::streak, "streak", "streak", 10, 10, 200, 256},
    {SpriteAnimation::portraits, "portraits", "portraits", 5, 0, 121, 128},
    {SpriteAnimation::lookFar, "lookFar", "look_far", 6, 4, 240, 256},
}};

const SpriteInfo& spriteInfo(SpriteAnimation animation);

QString toName(SpriteAnimation animation);
// Exact, case-sensitive lookup of a value by its name.
std::optional<SpriteAnimation> spriteAnimationByName(QStringView name);

// "<stem>_<frames>f.png".
QString spriteFileName(SpriteAnimation animation);
// "assets/sprites/" + the file name; the Qt resource path is ":/" + this.
QString spriteAsset(SpriteAnimation animation);

inline int spriteFrames(SpriteAnimation a) {
    return spriteInfo(a).frames;
}
inline int spriteFps(SpriteAnimation a) {
    return spriteInfo(a).fps;
}
inline QSize spriteFrameSize(SpriteAnimation a) {
    const auto& info = spriteInfo(a);
    return {info.frameWidth, info.frameHeight};
}
// 1000 / fps with the remainder dropped; zero for an animation that does not move.
std::chrono::milliseconds spriteFramePeriod(SpriteAnimation animation);

} // namespace kibu
