/*
 * Lays option cards out at a set width, then checks where the title, description and badge land
 * and which colours the card paints. Geometry is read as child rectangles mapped into the card's
 * coordinates, colours as single pixels of a rendered picture or as label palettes. A card has to
 * go through layOut before its geometry or pixels mean anything.
 */
#include "presentation/common/badge.h"
#include "presentation/common/option_card.h"
#include "presentation/theme/app_theme.h"
#include "ui/pixels.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace kibu {
namespace {

using test::hex;
using test::near;

class OptionCardTest : public ::testing::Test {
protected:
    // Runs before each test, so the light theme is back even after a test that installed the dark
    // one.
    void SetUp() override { AppTheme::light().install(); }

    // Lays the card out at a width as a column would.
    static void layOut(OptionCard& card, int width = 360) {
        // A height of zero or less, such as the -1 a QWidget gives when its height does not depend
        // on its width, falls back to the size hint.
        card.resize(width, card.heightForWidth(width) > 0 ? card.heightForWidth(width)
                                                          : card.sizeHint().height());
        card.grab(); // polishes and lays out like a first paint
    }

    // Children may sit at different depths, so mapping them all to the card makes their rectangles
    // comparable. QRect's right() and bottom() are the last pixel inside, not one past it.
    static QRect in(const OptionCard& card, const QWidget* child) {
        return QRect(child->mapTo(&card, QPoint(0, 0)), child->size());
    }
};

TEST_F(OptionCardTest, WithoutBadgeShowsTitleAndDescriptionOnly) {
    OptionCard card(QStringLiteral("Easy"), QStringLiteral("Skip whenever you like."), false, {});
    layOut(card);
    EXPECT_EQ(card.badge(), nullptr);
    EXPECT_TRUE(card.findChildren<Badge*>().isEmpty());
    EXPECT_LT(in(card, card.titleLabel()).bottom(), in(card, card.descriptionLabel()).top());
}

TEST_F(OptionCardTest, BadgeAtTheRightEndOfTheTitleLine) {
    OptionCard card(QStringLiteral("Medium"), QStringLiteral("Snooze once."), false, {},
                    QStringLiteral("Recommended"), /*badgeBelow=*/false);
    layOut(card);
    ASSERT_NE(card.badge(), nullptr);
    const QRect title = in(card, card.titleLabel());
    const QRect badge = in(card, card.badge());
    const QRect description = in(card, card.descriptionLabel());
    // The badge sits at the line's right end, level with the title...
    EXPECT_EQ(badge.right(), description.right());
    // QRect::center() rounds to whole pixels, so a badge and a title of unlike heights may differ
    // by one.
    EXPECT_NEAR(badge.center().y(), title.center().y(), 1);
    EXPECT_LT(badge.bottom(), description.top());
    // ...and the title takes all the free width before it.
    EXPECT_EQ(title.left(), description.left());
    // With the badge starting at x = 300, the title must end between 288 and 299, a gap of 0 to 11
    // px. A label only as wide as its short text would end far earlier.
    EXPECT_GE(title.right(), badge.left() - 12);
    EXPECT_LT(title.right(), badge.left());
}

TEST_F(OptionCardTest, BadgeBelowTheDescriptionLeftAligned) {
    OptionCard card(QStringLiteral("50 / 5"), QStringLiteral("A calm rhythm."), false, {},
                    QStringLiteral("Recommended"), /*badgeBelow=*/true);
    layOut(card);
    ASSERT_NE(card.badge(), nullptr);
    const QRect badge = in(card, card.badge());
    const QRect description = in(card, card.descriptionLabel());
    EXPECT_GT(badge.top(), description.bottom());
    EXPECT_EQ(badge.left(), description.left());
    EXPECT_LT(badge.width(), description.width() / 2) << "only as wide as its text";
}

TEST_F(OptionCardTest, SelectedCardIsFilledWithAccentAndBadgeFollows) {
    OptionCard off(QStringLiteral("Easy"), QString(), false, {}, QStringLiteral("Recommended"));
    OptionCard on(QStringLiteral("Medium"), QString(), true, {}, QStringLiteral("Recommended"));
    layOut(off);
    layOut(on);
    const QImage offImage = test::picture(off);
    const QImage onImage = test::picture(on);
    const QPoint inside(8, off.height() / 2); // clear of text, inside the rounded border
    EXPECT_TRUE(near(offImage.pixel(inside), AppPalette::light.surface))
        << hex(offImage.pixel(inside));
    EXPECT_TRUE(near(onImage.pixel(inside), fixed_colors::accent)) << hex(onImage.pixel(inside));
    // The 1 px border in the middle of the left edge.
    EXPECT_TRUE(near(offImage.pixel(0, off.height() / 2), AppPalette::light.border, 40))
        << hex(offImage.pixel(0, off.height() / 2));
    EXPECT_TRUE(on.badge()->isSelected());
    EXPECT_FALSE(off.badge()->isSelected());
    // Text colour is compared exactly through the palette, because painted glyph edges blend with
    // the fill.
    EXPECT_EQ(on.titleLabel()->palette().color(QPalette::WindowText).rgba(),
              fixed_colors::onAccent);
    EXPECT_EQ(off.titleLabel()->palette().color(QPalette::WindowText).rgba(),
              AppPalette::light.text);
}

TEST_F(OptionCardTest, SelectionChangeEasesIntoTheNewLook) {
    int taps = 0;
    OptionCard card(QStringLiteral("Hard"), QStringLiteral("No skipping."), false, [&] { ++taps; });
    layOut(card);
    // No events run between this call and the picture below, so the animation has had no chance to
    // advance.
    card.setSelected(true);
    const QPoint inside(8, card.height() / 2);
    EXPECT_TRUE(near(test::picture(card).pixel(inside), AppPalette::light.surface))
        << "the change starts from the old look";
    // Jumps to the end of the change, so the test does not wait on real time.
    card.finishAnimation();
    EXPECT_TRUE(near(test::picture(card).pixel(inside), fixed_colors::accent));
    EXPECT_EQ(taps, 0) << "selection comes from the screen, not from the card";
}

TEST_F(OptionCardTest, FollowsANewTheme) {
    OptionCard off(QStringLiteral("Easy"), QStringLiteral("Skip whenever you like."), false, {});
    OptionCard on(QStringLiteral("Medium"), QStringLiteral("Snooze once."), true, {});
    layOut(off);
    layOut(on);
    // Installed after both cards were built and laid out, so they pass only if existing cards pick
    // up the change.
    AppTheme::dark().install();
    EXPECT_EQ(off.titleLabel()->palette().color(QPalette::WindowText).rgba(),
              AppPalette::dark.text);
    // The accent colours are fixed across themes, so a selected title keeps its colour here.
    EXPECT_EQ(on.titleLabel()->palette().color(QPalette::WindowText).rgba(),
              fixed_colors::onAccent);
    const QRgb fill = test::picture(off).pixel(8, off.height() / 2);
    EXPECT_TRUE(near(fill, AppPalette::dark.surface)) << hex(fill);
}

} // namespace
} // namespace kibu
