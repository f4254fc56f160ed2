/*
 * Checks what BreakRules::permissionsFor() allows for a given elapsed time, number of emergency
 * skips left, mode and break length. Each mode has its own test: medium unlocks skipping after a
 * while, hard offers only emergency skips, and easy allows snoozing and skipping from the start.
 */
#include "core/constants/break_rules.h"

#include <gtest/gtest.h>

namespace kibu {
namespace {

using namespace std::chrono_literals;

// No percentage is passed, so the default applies: 180 s of 300 s is 60 percent. Progress is
// elapsed over 180, so 90 s gives 0.5, and at exactly 180 s skipping is already open.
TEST(BreakRulesTest, MediumUnlocksSkippingAfterItsShareOfTheBreak) {
    struct Case {
        Duration elapsed;
        bool canSkip;
        Duration unlocksIn;
        double progress;
    };
    for (const auto& c : {Case{0s, false, 180s, 0.0}, Case{90s, false, 90s, 0.5},
                          Case{179s, false, 1s, 1.0 - 1.0 / 180}, Case{180s, true, 0s, 1.0},
                          Case{299s, true, 0s, 1.0}}) {
        SCOPED_TRACE(wholeSeconds(c.elapsed));
        const auto p = BreakRules::permissionsFor(c.elapsed, 2, BreakMode::medium, 300s);
        EXPECT_EQ(p.breakMode, BreakMode::medium);
        EXPECT_FALSE(p.canSnooze);
        EXPECT_FALSE(p.canEmergencySkip);
        EXPECT_EQ(p.emergencySkipsLeft, 0);
        EXPECT_EQ(p.skipUnlockAt, 180s);
        EXPECT_EQ(p.canSkip, c.canSkip);
        EXPECT_EQ(p.skipUnlocksIn, c.unlocksIn);
        EXPECT_DOUBLE_EQ(p.unlockProgress(), c.progress);
    }
}

// The unlock point is a whole second: half of 125 s is 62.5 and becomes 63, and half of 299.9 s is
// 149.95 and becomes 150.
TEST(BreakRulesTest, UnlockPointRoundsHalvesAwayFromZero) {
    struct Case {
        Duration length;
        int percent;
        Duration at;
    };
    for (const auto& c : {Case{120s, 10, 12s}, Case{180s, 25, 45s}, Case{125s, 50, 63s},
                          Case{300s, 60, 180s}, Case{Duration(299'900'000), 50, 150s}}) {
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(BreakRules::permissionsFor(0s, 0, BreakMode::medium, c.length, c.percent)
                      .skipUnlockAt,
                  c.at);
    }
}

// A count below zero is shown as 0 and offers nothing. Time doesn't matter in this mode, so both
// unlock values stay at zero while canSkip is false.
TEST(BreakRulesTest, HardOffersOnlyTheEmergencySkipsLeft) {
    struct Case {
        int left;
        bool offered;
        int shown;
    };
    for (const auto& c : {Case{1, true, 1}, Case{2, true, 2}, Case{0, false, 0}, Case{-1, false, 0}}) {
        SCOPED_TRACE(c.left);
        const auto p = BreakRules::permissionsFor(100s, c.left, BreakMode::hard, 300s);
        EXPECT_FALSE(p.canSnooze);
        EXPECT_FALSE(p.canSkip);
        EXPECT_EQ(p.canEmergencySkip, c.offered);
        EXPECT_EQ(p.emergencySkipsLeft, c.shown);
        EXPECT_EQ(p.skipUnlockAt, 0s);
        EXPECT_EQ(p.skipUnlocksIn, 0s);
    }
}

TEST(BreakRulesTest, EasyAllowsEverythingButEmergencySkips) {
    for (Duration elapsed : {0s, 150s, 300s}) {
        const auto p = BreakRules::permissionsFor(elapsed, 2, BreakMode::easy, 300s);
        EXPECT_TRUE(p.canSnooze);
        EXPECT_TRUE(p.canSkip);
        EXPECT_FALSE(p.canEmergencySkip);
        EXPECT_EQ(p.emergencySkipsLeft, 0);
        EXPECT_EQ(p.skipUnlocksIn, 0s);
        // With nothing to wait for, progress is full even at 0 s.
        EXPECT_DOUBLE_EQ(p.unlockProgress(), 1.0);
    }
}

// One more second changes the time left to the unlock from 170 s to 169 s, so the values differ.
TEST(BreakRulesTest, EqualInputsGiveEqualValuesAndASecondMoreDiffers) {
    EXPECT_EQ(BreakRules::permissionsFor(10s, 1, BreakMode::medium, 300s),
              BreakRules::permissionsFor(10s, 1, BreakMode::medium, 300s));
    EXPECT_NE(BreakRules::permissionsFor(10s, 1, BreakMode::medium, 300s),
              BreakRules::permissionsFor(11s, 1, BreakMode::medium, 300s));
}

} // namespace
} // namespace kibu
