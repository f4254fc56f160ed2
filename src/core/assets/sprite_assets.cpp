/*
 * Answers questions about an animation from its row in kSpriteAnimations, which spriteInfo finds
 * by using the enum value as the index; the lookup by name scans the table instead.
 */
#include "core/assets/sprite_assets.h"

namespace kibu {

// A row out of place would make spriteInfo return another animation's data.
static_assert([] {
    for (std::size_t i = 0; i < kSpriteAnimations.size(); ++i)
        if (static_cast<std::size_t>(kSpriteAnimations[i].value) != i)
            return false;
    return true;
}(), "the sprite table must list the animations in enumeration order");

const SpriteInfo& spriteInfo(SpriteAnimation animation) {
    return kSpriteAnimations[static_cast<std::size_t>(animation)];
}

QString toName(SpriteAnimation animation) {
    return QString::fromLatin1(spriteInfo(animation).name);
}

std::optional<SpriteAnimation> spriteAnimationByName(QStringView name) {
    for (const auto& info : kSpriteAnimations)
        if (name == QLatin1String(info.name))
            return info.value;
    return std::nullopt;
}

QString spriteFileName(SpriteAnimation animation) {
    const auto& info = spriteInfo(animation);
    return QStringLiteral("%1_%2f.png").arg(QLatin1String(info.stem)).arg(info.frames);
}

QString spriteAsset(SpriteAnimation animation) {
    return QStringLiteral("assets/sprites/") + spriteFileName(animation);
}

std::chrono::milliseconds spriteFramePeriod(SpriteAnimation animation) {
    const int fps = spriteInfo(animation).fps;
    // Whole milliseconds: 8 fps gives 125 and 7 fps gives 142. The check keeps the fps 0 of
    // portraits from dividing by zero.
    return std::chrono::milliseconds(fps > 0 ? 1000 / fps : 0);
}

} // namespace kibu
