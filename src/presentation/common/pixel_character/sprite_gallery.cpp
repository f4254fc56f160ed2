/*
 * Renders the sprite animations to PNG files through PixelCharacter::paintFrame, the same drawing
 * the widget uses on screen. For each entry in kSpriteAnimations, renderSpriteGallery writes the
 * single frames first and then the sheet, counting files as it goes. It stops at the first failed
 * save, and files written up to then stay on disk.
 */
#include "presentation/common/pixel_character/sprite_gallery.h"

#include "core/assets/sprite_assets.h"
#include "presentation/common/pixel_character/pixel_character.h"

#include <QDir>
#include <QImage>
#include <QPainter>

namespace kibu {
namespace {

// The panels the character is mostly seen on, light and dark.
constexpr QRgb kLightPanel = 0xFFF5EBDA;
constexpr QRgb kDarkPanel = 0xFF34385A;
constexpr int kLarge = 240;
constexpr int kSmall = 56;
constexpr int kGap = 8;

QImage sheet(SpriteAnimation animation) {
    const int frames = spriteFrames(animation);
    // A gap surrounds each square: 4 frames make 4 * 248 + 8 = 1000 px of width, and the height is
    // 496 + 128 + 8 = 632 px whatever the frame count.
    const int width = frames * (kLarge + kGap) + kGap;
    const int height = 2 * (kLarge + kGap) + 2 * (kSmall + kGap) + kGap;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    int y = kGap;
    for (QRgb panel : {kLightPanel, kDarkPanel}) {
        for (int k = 0; k < frames; ++k) {
            const QRectF square(kGap + k * (kLarge + kGap), y, kLarge, kLarge);
            p.fillRect(square, QColor::fromRgba(panel));
            PixelCharacter::paintFrame(p, square, animation, k);
        }
        y += kLarge + kGap;
    }
    // y carries on from the loop above, so the small rows start below both large ones.
    for (QRgb panel : {kLightPanel, kDarkPanel}) {
        for (int k = 0; k < frames; ++k) {
            const QRectF square(kGap + k * (kSmall + kGap), y, kSmall, kSmall);
            p.fillRect(square, QColor::fromRgba(panel));
            PixelCharacter::paintFrame(p, square, animation, k);
        }
        y += kSmall + kGap;
    }
    return image;
}

} // namespace

int renderSpriteGallery(const QString& outDir) {
    const QDir dir(outDir);
    // This creates outDir itself along with missing parents, and succeeds when it already exists.
    if (!dir.mkpath(QStringLiteral(".")))
        return -1;
    int written = 0;
    for (const SpriteInfo& info : kSpriteAnimations) {
        const QString name = QLatin1String(info.name);
        for (int k = 0; k < info.frames; ++k) {
            QImage frame(kLarge, kLarge, QImage::Format_ARGB32_Premultiplied);
            frame.fill(Qt::transparent);
            QPainter p(&frame);
            PixelCharacter::paintFrame(p, QRectF(0, 0, kLarge, kLarge), info.value, k);
            // Painting is ended before the save, so that the finished frame is what gets written.
            p.end();
            if (!frame.save(dir.filePath(QStringLiteral("%1_%2.png").arg(name).arg(k))))
                return -1;
            ++written;
        }
        if (!sheet(info.value).save(dir.filePath(name + QStringLiteral(".png"))))
            return -1;
        ++written;
    }
    return written;
}

} // namespace kibu
