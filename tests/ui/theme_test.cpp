/*
 * Checks the registered fonts, the colours of an installed theme and the toggle switch, partly by
 * asking Qt what it resolved and partly by reading pixels from rendered widgets. Installing a
 * theme reaches widgets that were never passed to it, so it is state shared across the program,
 * and each test that reads colours installs its own theme first.
 */
#include "presentation/app/fonts.h"
#include "presentation/common/toggle_switch.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"
#include "ui/pixels.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <gtest/gtest.h>

namespace kibu {
namespace {

TEST(FontsTest, DmSansAnswersToTheAppFamilyInEveryWeight) {
    ASSERT_TRUE(registerFonts());
    for (QFont::Weight weight : {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold}) {
        // The family is requested without a space, yet must resolve to the family whose real name
        // has one.
        QFont font(QStringLiteral("DMSans"));
        font.setPixelSize(14);
        font.setWeight(weight);
        const QFontInfo info(font);
        EXPECT_EQ(info.family(), QStringLiteral("DM Sans")) << weight;
        // The raw font reports the weight of the face actually loaded, so a weight that fell back
        // to another face fails here even though the family name matches.
        EXPECT_EQ(QRawFont::fromFont(font).weight(), weight) << "the file of that weight";
    }
}

TEST(ThemeTest, InstalledThemeColoursTheStockControls) {
    AppTheme::dark().install();
    QWidget page;
    auto* label = new QLabel(QStringLiteral("Hello"), &page);
    auto* mutedLabel = makeLabel(QStringLiteral("quiet"), TextStyle::caption(), true, &page);
    page.resize(100, 40);
    const QImage image = test::picture(page);
    // This pixel lies near the bottom right corner, clear of the text of both labels, so it shows
    // the bare page.
    EXPECT_TRUE(test::near(image.pixel(90, 35), AppPalette::dark.surface));
    EXPECT_EQ(label->palette().color(label->foregroundRole()).rgba(), AppPalette::dark.text);
    EXPECT_EQ(mutedLabel->palette().color(mutedLabel->foregroundRole()).rgba(),
              AppPalette::dark.mutedText);

    // A later theme reaches the labels already on screen.
    AppTheme::light().install();
    EXPECT_EQ(label->palette().color(label->foregroundRole()).rgba(), AppPalette::light.text);
    EXPECT_EQ(mutedLabel->palette().color(mutedLabel->foregroundRole()).rgba(),
              AppPalette::light.mutedText);
}

TEST(ThemeTest, FilledButtonAndSwitchTakeTheirColoursFromTheStyleSheet) {
    AppTheme::light().install();
    QPushButton button(QStringLiteral("Start"));
    // Set before the button is first drawn, because a style sheet does not re-evaluate its
    // property selectors when a property changes after polishing.
    button.setProperty("variant", QStringLiteral("filled"));
    button.resize(120, 44);
    const QImage image = test::picture(button);
    // Halfway across and 4 pixels down is inside the fill but above the caption and away from the
    // corners.
    EXPECT_TRUE(test::near(image.pixel(60, 4), fixed_colors::accent))
        << test::hex(image.pixel(60, 4));
    EXPECT_GE(button.minimumSizeHint().height(), 44);

    AppTheme::dark().install();
    ToggleSwitch off(false);
    off.ensurePolished();
    const QImage track = test::picture(off);
    // Six pixels in from the right edge, where a switch that is off shows its track.
    EXPECT_TRUE(test::near(track.pixel(ToggleSwitch::kWidth - 6, 12), AppPalette::dark.border))
        << test::hex(track.pixel(ToggleSwitch::kWidth - 6, 12));
}

TEST(TextStyleTest, MutedKeepsSizeAndWeightAndTakesTheMutedColour) {
    for (const AppTheme& theme : {AppTheme::light(), AppTheme::dark()}) {
        theme.install();
        QWidget where;
        const TextStyle style = TextStyle::caption();
        const TextStyle quiet = muted(style, &where);
        EXPECT_EQ(quiet.size, 12);
        EXPECT_EQ(quiet.weight, QFont::Normal);
        EXPECT_EQ(quiet.color.rgba(), theme.palette.mutedText);
    }
    // The loop compares against the palette itself, so these literals are what pins the actual
    // shades.
    EXPECT_EQ(AppPalette::light.mutedText, 0xFF5C5446u);
    EXPECT_EQ(AppPalette::dark.mutedText, 0xFFB8B3A4u);
}

TEST(ToggleSwitchTest, AsksForTheFlipAndMovesWhenTold) {
    ToggleSwitch toggle(false);
    std::vector<bool> asked;
    QObject::connect(&toggle, &ToggleSwitch::changeRequested,
                     [&](bool on) { asked.push_back(on); });
    toggle.click();
    EXPECT_EQ(asked, std::vector<bool>{true});
    EXPECT_FALSE(toggle.isChecked()) << "the screen decides";
    // Moving the switch from code sends no request: the list below holds only the two clicks, and
    // the second asks for off because the switch is now on.
    toggle.setChecked(true);
    toggle.click();
    EXPECT_EQ(asked, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace kibu
