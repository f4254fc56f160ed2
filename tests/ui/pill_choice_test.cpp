/*
 * Builds a choice of 10, 30 and 60 minutes and checks which chip is selected, what a click reports
 * and how the chips wrap. A click travels only as far as the callback; the selection moves when
 * setSelected is called from outside.
 */
#include "presentation/common/pill_choice.h"
#include "presentation/theme/app_theme.h"
#include "ui/pixels.h"

#include <gtest/gtest.h>
#include <vector>

namespace kibu {
namespace {

using test::hex;
using test::near;

class PillChoiceTest : public ::testing::Test {
protected:
    void SetUp() override { AppTheme::light().install(); }

    // The callback keeps the raw pointer, so the vector must outlive the choice; without one,
    // clicks are dropped.
    PillChoice<int> make(int selected, std::vector<int>* reported = nullptr) {
        return PillChoice<int>(
            {10, 30, 60}, selected, [](const int& m) { return QStringLiteral("%1 min").arg(m); },
            [reported](const int& v) {
                if (reported)
                    reported->push_back(v);
            });
    }

    // The fill just inside a chip's left end, clear of its label.
    static QRgb fillOf(PillChip* chip) {
        // These choices are not laid out first, so the chip gets its natural size here before it
        // is painted.
        chip->resize(chip->sizeHint());
        return test::picture(*chip).pixel(8, chip->height() / 2);
    }
};

TEST_F(PillChoiceTest, SelectsTheChipWhoseValueEqualsTheSelection) {
    auto choice = make(30);
    ASSERT_EQ(choice.chips().size(), 3u);
    EXPECT_EQ(choice.chips()[0]->text(), QStringLiteral("10 min"));
    const std::vector<bool> selected{false, true, false};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(choice.chips()[i]->isSelected(), selected[i]) << i;
        const QRgb fill = fillOf(choice.chips()[i]);
        EXPECT_TRUE(near(fill, selected[i] ? fixed_colors::accent : AppPalette::light.surface))
            << i << " " << hex(fill);
    }
}

TEST_F(PillChoiceTest, NoChipSelectedForAValueNotAmongThem) {
    // 45 lies between two values, and neither neighbour may be picked as the nearest.
    auto choice = make(45);
    for (PillChip* chip : choice.chips()) {
        EXPECT_FALSE(chip->isSelected());
        EXPECT_TRUE(near(fillOf(chip), AppPalette::light.surface));
    }
}

TEST_F(PillChoiceTest, TapReportsTheValueAndLeavesTheSelectionToTheScreen) {
    std::vector<int> reported;
    auto choice = make(30, &reported);
    // click() calls its handlers before it returns, so the value can be checked at once.
    choice.chips()[2]->click();
    EXPECT_EQ(reported, std::vector<int>{60});
    EXPECT_TRUE(choice.chips()[1]->isSelected());
    EXPECT_FALSE(choice.chips()[2]->isSelected());
    choice.setSelected(60); // the screen's rebuild after the view-model published
    // Without this the picture could still show a colour from before the change ends.
    choice.chips()[2]->finishAnimation();
    EXPECT_TRUE(choice.chips()[2]->isSelected());
    EXPECT_TRUE(near(fillOf(choice.chips()[2]), fixed_colors::accent));
}

TEST_F(PillChoiceTest, WrapsWithTenPixelGaps) {
    auto choice = make(10);
    const int a = choice.chips()[0]->sizeHint().width();
    const int b = choice.chips()[1]->sizeHint().width();
    // Room for two chips on the first line, the third wraps.
    const int width = a + 10 + b + 5;
    // The 5 px to spare is less than the 10 px gap, so the third chip cannot fit on the first line
    // whatever its width.
    choice.resize(width, choice.heightForWidth(width));
    choice.grab();
    const QRect first = choice.chips()[0]->geometry();
    const QRect second = choice.chips()[1]->geometry();
    const QRect third = choice.chips()[2]->geometry();
    // right() is the last pixel inside, hence the extra 1: a chip over 0 to 69 and the next from
    // 80 give 80 - 69 - 1 = 10.
    EXPECT_EQ(second.left() - first.right() - 1, 10);
    EXPECT_EQ(second.top(), first.top());
    EXPECT_EQ(third.left(), 0);
    EXPECT_EQ(third.top() - first.bottom() - 1, 10);
    EXPECT_EQ(choice.heightForWidth(width), 2 * PillChip::kHeight + 10);
}

} // namespace
} // namespace kibu
