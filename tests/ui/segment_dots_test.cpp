/*
 * Checks a row of step dots in three ways: the size it asks for, the pixels it paints and the
 * width and colour it reports per dot. The table cases spell each row as letters; the test derives
 * the expected width from them, then walks the rendered image from left to right. Two more tests
 * cover the move from one step to the next and the contrast between dots in the dark theme. A
 * theme has to be installed before the widget is built and read.
 */
#include "presentation/common/segment_dots.h"
#include "presentation/theme/app_theme.h"
#include "ui/pixels.h"

#include <gtest/gtest.h>
#include <string>

namespace kibu {
namespace {

using test::hex;
using test::near;

struct DotsCase {
    int count;
    int current;
    const char* expected; // per dot: d done, c current, t to come
};

class SegmentDotsTest : public ::testing::TestWithParam<DotsCase> {
protected:
    void SetUp() override { AppTheme::light().install(); }
};

TEST_P(SegmentDotsTest, DrawsDoneCurrentAndComingDots) {
    const DotsCase c = GetParam();
    SegmentDots dots(c.count, c.current);
    const std::string expected = c.expected;
    int width = 0;
    // For "ddctt" the dots add up to 4 * 10 + 26 = 66, and the four gaps of 6 bring the hint to
    // 90.
    for (char kind : expected)
        width += kind == 'c' ? 26 : 10;
    // size() is unsigned, so taking 1 from an empty row would wrap around.
    if (!expected.empty())
        width += 6 * int(expected.size() - 1);
    ASSERT_EQ(dots.sizeHint(), QSize(width, expected.empty() ? 10 : 10))
        << "only as wide as its dots";
    if (expected.empty()) {
        EXPECT_TRUE(dots.dots().empty());
        return;
    }
    dots.resize(dots.sizeHint());
    const QImage image = test::picture(dots);
    int x = 0;
    for (char kind : expected) {
        const int w = kind == 'c' ? 26 : 10;
        const Argb color = kind == 'd'   ? fixed_colors::navy
                           : kind == 'c' ? fixed_colors::accent
                                         : fixed_colors::sand;
        // Row 5 is half of the 10 px height, so the sample sits well inside the dot.
        const QRgb middle = image.pixel(x + w / 2, 5);
        EXPECT_TRUE(near(middle, color)) << kind << " at " << x << ": " << hex(middle);
        if (x > 0) { // the 6 px gap before each dot but the first shows the page
            EXPECT_TRUE(near(image.pixel(x - 3, 5), AppPalette::light.surface)) << x;
        }
        x += w + 6;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SegmentDotsTest,
                         ::testing::Values(DotsCase{5, 0, "ctttt"}, DotsCase{5, 2, "ddctt"},
                                           DotsCase{5, 4, "ddddc"}, DotsCase{5, 5, "ddddd"},
                                           DotsCase{3, 1, "dct"}, DotsCase{1, 0, "c"},
                                           DotsCase{0, 0, ""}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // differ within the suite.
                             return "count" + std::to_string(info.param.count) + "current" +
                                    std::to_string(info.param.current);
                         });

TEST(SegmentDotsChangeTest, EasesToTheNewStep) {
    AppTheme::light().install();
    SegmentDots dots(5, 1);
    dots.set(5, 2);
    // Right after the change the second dot is still wide; at the end the third one is.
    EXPECT_GT(dots.dots()[1].width, 20.0);
    // Jumps to the final state, so the exact values below do not depend on elapsed time.
    dots.finishAnimation();
    EXPECT_EQ(dots.dots()[1].width, 10.0);
    EXPECT_EQ(dots.dots()[1].color, fixed_colors::navy);
    EXPECT_EQ(dots.dots()[2].width, 26.0);
    EXPECT_EQ(dots.dots()[2].color, fixed_colors::accent);
}

TEST(SegmentDotsDarkTest, DoneDotsStandOffTheDarkSurface) {
    AppTheme::dark().install();
    SegmentDots dots(3, 2);
    const Argb done = dots.dots()[0].color;
    EXPECT_NE(done, fixed_colors::navy);
    // Sums the differences of the three colour channels and leaves alpha out: 0 for equal colours,
    // 765 for black against white.
    auto distance = [](Argb a, Argb b) {
        int sum = 0;
        for (int shift : {0, 8, 16})
            sum += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
        return sum;
    };
    const Argb pending = SegmentDots(3, 0).dots()[2].color;
    EXPECT_GT(distance(done, AppPalette::dark.surface), 90);
    EXPECT_GT(distance(done, pending), 90) << "still apart from the dots to come";
    EXPECT_LT(distance(pending, AppPalette::dark.surface), distance(done, AppPalette::dark.surface))
        << "the dots to come are quieter than the done ones";
}

} // namespace
} // namespace kibu
