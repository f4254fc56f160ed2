/*
 * Draws the ring into an image and reads single pixels back to check where the accent arc ends and
 * the paler track shows. A parameterised test pairs a progress value with the angle its arc should
 * reach, and ringPixel turns angles into pixel positions. Its fixture installs the light theme
 * first, since the expected colours come from it. The tests after it cover the repaint rule, the
 * placing of a child and the clamping of progress.
 */
#include "presentation/common/progress_ring.h"
#include "presentation/theme/app_theme.h"
#include "ui/pixels.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace kibu {
namespace {

using test::hex;
using test::near;

// The pixel on the ring's centre line at an angle measured clockwise from 12 o'clock.
QRgb ringPixel(const QImage& image, double degrees) {
    // 75 is the centre of the 150 px ring and 5.5 is half its stroke, so the centre line runs at
    // radius 69.5.
    const double radius = 75.0 - 5.5;
    const double a = degrees * std::numbers::pi / 180.0;
    // A pixel's centre lies half a pixel past its index, hence the 0.5 taken off: at 0 degrees y
    // is 75 - 69.5 - 0.5 = 5.
    const int x = int(std::lround(75.0 + radius * std::sin(a) - 0.5));
    const int y = int(std::lround(75.0 - radius * std::cos(a) - 0.5));
    return image.pixel(x, y);
}

struct RingCase {
    double progress;
    double accentUpTo; // degrees covered by the arc after clamping
};

std::string caseName(const RingCase& c) {
    return c.progress < 0   ? std::string("below_zero")
           : c.progress > 1 ? std::string("above_one")
                            : std::string("quarter");
}

class ProgressRingTest : public ::testing::TestWithParam<RingCase> {
protected:
    void SetUp() override { AppTheme::light().install(); }
};

TEST_P(ProgressRingTest, ArcRunsClockwiseFromTwelveOverTheTrack) {
    const RingCase c = GetParam();
    ProgressRing ring(c.progress);
    ASSERT_EQ(ring.size(), QSize(150, 150));
    const QImage image = test::picture(ring);
    const Argb track = test::over(fixed_colors::accent, 0.25, AppPalette::light.surface);
    // Stay clear of the round caps (5.5 px, about 5 degrees at this radius) at the arc's ends.
    for (double deg = 0; deg < 360; deg += 10) {
        // For the quarter case 10 to 80 degrees must be accent and 100 to 350 track, while 0 and
        // 90 go unchecked because the caps reach there. A full ring has no ends, so it is checked
        // at 0 as well.
        const bool inArc = deg > 8 && deg < c.accentUpTo - 8;
        const bool inTrack = deg > c.accentUpTo + 8 && deg < 352;
        const QRgb pixel = ringPixel(image, deg);
        if (inArc || c.accentUpTo >= 360) {
            EXPECT_TRUE(near(pixel, fixed_colors::accent)) << deg << " " << hex(pixel);
        } else if (inTrack) {
            EXPECT_TRUE(near(pixel, track)) << deg << " " << hex(pixel);
        }
    }
    if (c.accentUpTo == 0) { // nothing of the arc at all, not even a cap at 12 o'clock
        EXPECT_TRUE(near(ringPixel(image, 0), track)) << hex(ringPixel(image, 0));
    }
    // Inside and outside the stroke: the page.
    EXPECT_TRUE(near(image.pixel(75, 75), AppPalette::light.surface));
    EXPECT_TRUE(near(image.pixel(1, 1), AppPalette::light.surface));
}

INSTANTIATE_TEST_SUITE_P(Clamped, ProgressRingTest,
                         ::testing::Values(RingCase{-0.3, 0}, RingCase{0.25, 90},
                                           RingCase{1.7, 360}),
                         [](const auto& info) { return caseName(info.param); });

TEST(RingPainterTest, RepaintsOnlyForNewProgressOrTrack) {
    const RingPainter a{0.5, 11, QColor(1, 2, 3)};
    EXPECT_FALSE(a.shouldRepaint(a));
    EXPECT_TRUE((RingPainter{0.6, 11, QColor(1, 2, 3)}).shouldRepaint(a));
    EXPECT_TRUE((RingPainter{0.5, 11, QColor(1, 2, 4)}).shouldRepaint(a));
}

TEST(ProgressRingLayoutTest, CentresItsChildAtTheGivenSize) {
    auto* child = new QWidget;
    child->setFixedSize(40, 20);
    ProgressRing ring(0.5, child, 120, 8);
    // The ring is never shown, so grabbing it makes Qt run any pending layout before the geometry
    // is read.
    ring.grab();
    EXPECT_EQ(ring.size(), QSize(120, 120));
    EXPECT_EQ(child->parentWidget(), &ring);
    // Centred in 120 px: (120 - 40) / 2 = 40 across and (120 - 20) / 2 = 50 down.
    EXPECT_EQ(child->geometry(), QRect(40, 50, 40, 20));
}

TEST(ProgressRingClampTest, KeepsProgressWithinZeroAndOne) {
    ProgressRing ring(0.5);
    ring.setProgress(-0.3);
    EXPECT_EQ(ring.progress(), 0.0);
    ring.setProgress(1.7);
    EXPECT_EQ(ring.progress(), 1.0);
}

} // namespace
} // namespace kibu
