/*
 * Checks the blending of palettes and single colours, and the style sheet built from a palette.
 */
#include "core/theme/app_css.h"
#include "core/theme/custom_colors.h"

#include <gtest/gtest.h>

namespace kibu {
namespace {

TEST(AppPaletteTest, LerpEndsAndMidpoints) {
    const AppPalette& light = AppPalette::light;
    const AppPalette& dark = AppPalette::dark;
    EXPECT_EQ(light.lerp(dark, 0.0), light);
    EXPECT_EQ(light.lerp(dark, 1.0), dark);
    const AppPalette mid = light.lerp(dark, 0.5);
    // background 0xFFFFF7E6 -> 0xFF1E2033: channels (255+30)/2, (247+32)/2, (230+51)/2, rounded.
    EXPECT_EQ(mid.background, 0xFF8F8C8Du);
    // text 0xFF1A1410 -> 0xFFFFF7E6
    EXPECT_EQ(mid.text, 0xFF8D867Bu);
    // Blending halfway gives the same colour from either side, so rounding doesn't favour the
    // starting palette.
    EXPECT_EQ(dark.lerp(light, 0.5).surface, light.lerp(dark, 0.5).surface);
}

// Alpha blends like the other channels: 0 to 255 gives 127.5, rounded to 0x80. Outside 0 to 1 the
// channels are clamped, not the factor: at 2.0 red runs from 16 to 464 and stops at 255, where a
// clamped factor would give 0xF0.
TEST(AppPaletteTest, LerpCoversAlphaAndClampsOutsideTheRange) {
    EXPECT_EQ(lerpArgb(0x00000000, 0xFF0080FF, 0.5), 0x80004080u);
    EXPECT_EQ(lerpArgb(0xFF102030, 0xFFF0E0D0, 2.0), 0xFFFFFFFFu);
    EXPECT_EQ(lerpArgb(0xFF102030, 0xFFF0E0D0, -1.0), 0xFF000000u);
}

TEST(AppCssTest, StylesEveryListedControlFromThePalette) {
    const QString css = appCss(AppPalette::dark);
    for (const char* selector :
         {"QPushButton[variant=\"filled\"]", "QPushButton[variant=\"text\"]",
          "QPushButton[segment]", "kibu--ToggleSwitch", "QSlider::sub-page:horizontal",
          "QSlider::handle:horizontal", "QLineEdit"})
        EXPECT_TRUE(css.contains(QLatin1String(selector))) << selector;
    EXPECT_TRUE(css.contains(QStringLiteral("#EEA824"))) << "accent";
    EXPECT_TRUE(css.contains(QStringLiteral("#D48A12"))) << "the slider thumb";
    EXPECT_TRUE(css.contains(QStringLiteral("#4A4E70"))) << "dark border";
    EXPECT_FALSE(css.contains(QLatin1Char('@'))) << "every placeholder replaced";
    // Alpha comes first in the number but last in the text, as an integer: 0x80 is 128.
    EXPECT_EQ(cssColor(0x80FF0000), QStringLiteral("rgba(255, 0, 0, 128)"));
}

} // namespace
} // namespace kibu
