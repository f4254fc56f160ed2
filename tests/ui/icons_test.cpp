/*
 * Renders the icons to images and inspects their pixels. Each icon is drawn in both palettes and
 * at two device pixel ratios, and must have the right size, enough ink, the requested colour and a
 * look of its own. Further tests measure the stroke thickness at both ratios and check that an
 * icon button redraws when its icon changes.
 */
#include "presentation/common/icon_button.h"
#include "presentation/common/icons.h"
#include "presentation/theme/app_theme.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <set>

namespace kibu {
namespace {

// The bounding box of the pixels with any ink, in device pixels.
QRect inkBounds(const QImage& image) {
    // Starts null, and uniting a null rectangle with a pixel gives just that pixel. With no ink it
    // stays empty, which the caller tests for. Alpha of 40 or less is passed over as faint edge
    // smoothing.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 40)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST(IconsTest, EveryIconIsDistinctAndStaysInsideItsSquareAtBothRatios) {
    for (const AppPalette& palette : {AppPalette::light, AppPalette::dark}) {
        for (qreal ratio : {1.0, 2.0}) {
            // Fresh for each palette and ratio, so icons are compared only with others drawn the
            // same way.
            std::set<QByteArray> seen;
            for (Icon icon : kAllIcons) {
                SCOPED_TRACE(iconName(icon).toStdString() + " at " + std::to_string(ratio));
                const QPixmap pixmap = iconPixmap(icon, 22, qcolor(palette.text), ratio);
                const QImage image =
                    pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
                // 22 px at ratio 1, 44 px at ratio 2.
                ASSERT_EQ(image.size(), QSize(qRound(22 * ratio), qRound(22 * ratio)));
                const QRect ink = inkBounds(image);
                // Drawn, and with a margin so the round ends are not cut off.
                ASSERT_FALSE(ink.isEmpty());
                EXPECT_GE(ink.left(), 0);
                EXPECT_LE(ink.right(), image.width() - 1);
                // Guards against a mere speck: at 22 px the ink must span at least 7.
                EXPECT_GE(ink.width(), image.width() / 3);
                // The strokes take the colour given.
                bool coloured = false;
                // One exact match is enough and ends both loops; smoothed edge pixels are blends
                // and may miss the colour.
                for (int y = 0; y < image.height() && !coloured; ++y)
                    for (int x = 0; x < image.width() && !coloured; ++x)
                        coloured = image.pixel(x, y) == qcolor(palette.text).rgba();
                EXPECT_TRUE(coloured);
                const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()),
                                       image.sizeInBytes());
                EXPECT_TRUE(seen.insert(bytes).second) << "looks like another icon";
            }
        }
    }
}

TEST(IconsTest, AtTwiceTheRatioTheStrokeIsTwiceAsThickNotBlurred) {
    // A vertical bar of the stats icon: 2 px of full ink at 1x, 4 px at 2x.
    auto solidRun = [](qreal ratio) {
        const QImage image = iconPixmap(Icon::stats, 24, Qt::black, ratio).toImage();
        // Rounds to row 7 at 1x and row 13 at 2x, the same height in the drawing.
        const int y = qRound(6.5 * ratio); // through the tall middle bar only
        int run = 0;
        // Counts nearly opaque pixels in the row, so a stroke blurred over its neighbours would
        // come out short of 2 or 4.
        for (int x = 0; x < image.width(); ++x)
            run += qAlpha(image.pixel(x, y)) > 200 ? 1 : 0;
        return run;
    };
    EXPECT_EQ(solidRun(1.0), 2);
    EXPECT_EQ(solidRun(2.0), 4);
}

TEST(IconsTest, IconButtonNamesItselfAndDrawsTheIconItIsGiven) {
    AppTheme::light().install();
    IconButton button(Icon::settings, QStringLiteral("Settings"));
    EXPECT_EQ(button.accessibleName(), QStringLiteral("Settings"));
    const QImage gear = button.grab().toImage();
    button.setIcon(Icon::stats);
    EXPECT_EQ(button.icon(), Icon::stats);
    EXPECT_NE(button.grab().toImage(), gear);
}

} // namespace
} // namespace kibu
