#include "presentation/features/timer/model/delight_picker.h"

#include <deque>
#include <gtest/gtest.h>

namespace kibu {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// A picker over a monotonic reading and draws the test sets by hand.
struct PickerRig {
    MonotonicTime now{std::chrono::hours(1000)};
    std::deque<double> draws;
    int drawn = 0;
    DelightPicker picker{[this] {
                             ++drawn;
                             if (draws.empty())
                                 ADD_FAILURE() << "no draw left";
                             const double d = draws.empty() ? 0.99 : draws.front();
                             if (!draws.empty())
                                 draws.pop_front();
                             return d;
                         },
                         [this] { return now; }};
};

TEST(DelightPickerTest, MomentsLastTheirLoopsOfFrames) {
    EXPECT_EQ(kDelightMoments[0].duration(), milliseconds(3429)); // 8 frames at 7 fps, 3 times
    EXPECT_EQ(kDelightMoments[1].duration(), milliseconds(2400));
    EXPECT_EQ(kDelightMoments[2].duration(), milliseconds(4000));
}

TEST(DelightPickerTest, TwoMinutesApartThenOneChanceInFour) {
    PickerRig rig;
    rig.now += seconds(119);
    rig.draws = {0.0, 0.0};
    EXPECT_EQ(rig.picker.roll(), std::nullopt);
    EXPECT_EQ(rig.drawn, 0); // too early: no draw at all

    rig.now += seconds(1);
    rig.draws = {0.25};
    EXPECT_EQ(rig.picker.roll(), std::nullopt);
    EXPECT_EQ(rig.picker.lastAt(), MonotonicTime{std::chrono::hours(1000)}); // a failed draw

    rig.draws = {0.2499, 0.0};
    const auto first = rig.picker.roll();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->animation, SpriteAnimation::coffee);
    EXPECT_EQ(rig.picker.lastAt(), rig.now);

    // The next one waits two minutes from this pick.
    rig.now += seconds(119);
    EXPECT_EQ(rig.picker.roll(), std::nullopt);
    EXPECT_EQ(rig.draws.size(), 0u);
}

TEST(DelightPickerTest, WeightsAndTheLastPickAtAQuarter) {
    struct Case {
        std::optional<SpriteAnimation> last; // picked before, with a second draw of 0
        double second;
        SpriteAnimation picked;
    };
    // Weights 3, 2, 3 (sum 8); with coffee last 0.75, 2, 3 (sum 5.75).
    const Case cases[] = {
        {std::nullopt, 0.0, SpriteAnimation::coffee},
        {std::nullopt, 0.374, SpriteAnimation::coffee},   // 2.99
        {std::nullopt, 0.375, SpriteAnimation::thinking}, // 3.0 leaves 0 after coffee
        {std::nullopt, 0.624, SpriteAnimation::thinking}, // 4.99
        {std::nullopt, 0.625, SpriteAnimation::seatedBlink},
        {std::nullopt, 0.99, SpriteAnimation::seatedBlink},
        {SpriteAnimation::coffee, 0.2, SpriteAnimation::thinking},    // 1.15
        {SpriteAnimation::coffee, 0.13, SpriteAnimation::coffee},     // 0.7475
        {SpriteAnimation::coffee, 0.5, SpriteAnimation::seatedBlink}, // 2.875
        // seatedBlink last: 3, 2, 0.75 (sum 5.75)
        {SpriteAnimation::seatedBlink, 0.87, SpriteAnimation::seatedBlink}, // 5.0025
        {SpriteAnimation::seatedBlink, 0.86, SpriteAnimation::thinking},    // 4.945
        // the top of the range still lands on the last moment
        {std::nullopt, 0.9999999999999999, SpriteAnimation::seatedBlink},
    };
    for (const auto& c : cases) {
        PickerRig rig;
        if (c.last) {
            const double at = c.last == SpriteAnimation::coffee ? 0.0 : 0.99;
            rig.now += seconds(120);
            rig.draws = {0.0, at};
            ASSERT_EQ(rig.picker.roll()->animation, *c.last);
        }
        rig.now += seconds(120);
        rig.draws = {0.1, c.second};
        const auto picked = rig.picker.roll();
        ASSERT_TRUE(picked);
        EXPECT_EQ(picked->animation, c.picked) << c.second;
        EXPECT_EQ(rig.picker.lastPicked(), picked);
    }
}

TEST(DelightPickerTest, AClockSetBackDoesNotSilenceTheMoments) {
    // Only the monotonic reading counts; the wall clock is not even consulted.
    PickerRig rig;
    rig.now += seconds(120);
    rig.draws = {0.0, 0.0};
    ASSERT_TRUE(rig.picker.roll());
    rig.now += seconds(120);
    rig.draws = {0.0, 0.0};
    EXPECT_TRUE(rig.picker.roll());
}

TEST(DelightPickerTest, AtMostOneMomentInAnyTwoMinutesOfWork) {
    // A picker whose every draw succeeds, checked every 10 s through a 50-minute period.
    MonotonicTime now{std::chrono::hours(5)};
    DelightPicker picker([] { return 0.0; }, [&now] { return now; });
    std::vector<MonotonicTime> starts;
    for (int check = 0; check < 300; ++check) {
        now += seconds(10);
        if (picker.roll())
            starts.push_back(now);
    }
    ASSERT_GE(starts.size(), 2u);
    for (std::size_t i = 1; i < starts.size(); ++i)
        EXPECT_GE(starts[i] - starts[i - 1], DelightPicker::kGap);
}

} // namespace
} // namespace kibu
