/*
 * Checks which warning chain is picked for a local time, a last shown chain and a user who may be
 * weary. The picking tests run a real picker on a fixed seed and a fake clock, so a run can be
 * repeated exactly. The picker carries state between calls: pick(false) updates lastId(), and
 * tests steer it by picking until lastId() is the chain they want. The chain table is static and
 * is checked without a picker.
 */
#include "presentation/features/heads_up/model/warning_chain_picker.h"
#include "support/fake_clock.h"

#include <gtest/gtest.h>
#include <map>

namespace kibu {
namespace {

using namespace test;
using namespace std::chrono_literals;

// The date is fixed, so cases differ in their time of day alone; at(4, 59) is 04:59.
LocalDateTime at(int hour, int minute = 0) {
    return LocalDateTime::of(QDate(2025, 3, 7), hour, minute);
}

// Tests both sides of the borders at 5, 12 and 17 o'clock. Evening runs across midnight, so 04:59
// still belongs to it.
TEST(WarningChainPickerTest, DayPartsFollowTheLocalHour) {
    const std::pair<LocalDateTime, DayPart> cases[] = {
        {at(0), DayPart::evening},    {at(4, 59), DayPart::evening},
        {at(5), DayPart::morning},    {at(11, 59), DayPart::morning},
        {at(12), DayPart::afternoon}, {at(16, 59), DayPart::afternoon},
        {at(17), DayPart::evening},   {at(23, 59), DayPart::evening},
    };
    for (const auto& [time, part] : cases)
        EXPECT_EQ(dayPartOf(time), part) << time.toIsoString().toStdString();
}

// How often each chain is picked in `rounds` picks at `time`, each after `last` was shown.
std::map<QString, int> tally(LocalDateTime time, const QString& last, int rounds) {
    FakeClock clock(time);
    WarningChainPicker picker(Random(42), clock);
    std::map<QString, int> counts;
    // The inner loop ends only once `last` comes up, so a case must name a chain that can be
    // picked at `time`.
    for (int i = 0; i < rounds; ++i) {
        // Show `last` first: in its own day parts it is then the chain to avoid.
        while (picker.lastId() != last)
            picker.pick(false);
        // This pick replaces the last id, which is why `last` is brought back at the start of the
        // next round.
        ++counts[picker.pick(false).id];
    }
    return counts;
}

TEST(WarningChainPickerTest, PicksAmongTheDayPartsChainsAvoidingTheLastOne) {
    struct Case {
        int hour;
        const char* last;
        std::set<QString> allowed;
    };
    const Case cases[] = {
        {10, "coffee", {"yawn-tap", "thinking"}},
        {10, "thinking", {"yawn-tap", "coffee"}},
        {14, "tired", {"yawn-tap", "thinking", "coffee"}},
        {20, "yawn-tap", {"thinking", "tired"}},
        {3, "thinking", {"yawn-tap", "tired"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.hour << ":00 after " << k.last);
        const auto counts = tally(at(k.hour), QString::fromLatin1(k.last), 600);
        std::set<QString> seen;
        for (const auto& [id, n] : counts)
            seen.insert(id);
        // Comparing whole sets catches a chain that should not appear as well as an allowed one
        // that never does.
        EXPECT_EQ(seen, k.allowed);
        // Uniform: each allowed chain near its share.
        const int share = 600 / int(k.allowed.size());
        // With two allowed chains the share is 300, give or take 75; with three it is 200, give or
        // take 50.
        for (const auto& [id, n] : counts)
            EXPECT_NEAR(n, share, share / 4) << id.toStdString();
    }
}

TEST(WarningChainPickerTest, NeverTheSameChainTwiceInARow) {
    FakeClock clock(at(9));
    WarningChainPicker picker(Random(1), clock);
    QString previous = picker.pick(false).id;
    // 200 steps of 37 minutes make 7400 minutes, a little over five days, so the picks cross the
    // day part borders many times.
    for (int i = 0; i < 200; ++i) {
        // The day moves on too: a chain of another day part never repeats either.
        clock.advance(37min);
        const WarningChain chain = picker.pick(false);
        EXPECT_NE(chain.id, previous);
        EXPECT_TRUE(chain.dayParts.count(dayPartOf(clock.now())));
        previous = chain.id;
    }
}

TEST(WarningChainPickerTest, AWearyUserGetsTheCalmLineAndTheLastChainIsStillAvoided) {
    FakeClock clock(at(10));
    WarningChainPicker picker(Random(3), clock);
    const QString before = picker.pick(false).id;
    const WarningChain calm = picker.pick(true);
    EXPECT_EQ(calm.id, QStringLiteral("calm"));
    ASSERT_EQ(calm.steps.size(), 1u);
    EXPECT_EQ(calm.steps[0].animation, SpriteAnimation::idle);
    EXPECT_EQ(calm.steps[0].text, QStringLiteral("Break coming up."));
    EXPECT_FALSE(calm.steps[0].duration);
    // The calm line must not count as the last chain, or the chain before it could return at once.
    EXPECT_EQ(picker.lastId(), before);
    for (int i = 0; i < 50; ++i) {
        const QString next = picker.pick(false).id;
        EXPECT_NE(next, before);
        // Makes `before` the last chain again, so that the next round tests avoiding it right
        // after a calm pick.
        while (picker.lastId() != before)
            picker.pick(false);
        picker.pick(true);
    }
}

TEST(WarningChainPickerTest, EveryChainRestsOnAFinalStepAndThinkingKeepsItsTimes) {
    for (const WarningChain& chain : WarningChainPicker::chains()) {
        SCOPED_TRACE(chain.id.toStdString());
        ASSERT_FALSE(chain.steps.empty());
        EXPECT_FALSE(chain.steps.back().duration);
        // Writing i + 1 < size() leaves out the final step without subtracting from an unsigned
        // size.
        for (std::size_t i = 0; i + 1 < chain.steps.size(); ++i)
            EXPECT_TRUE(chain.steps[i].duration);
    }
    // Relies on the table's order; the id check below shows when another chain has moved to index
    // 1.
    const WarningChain& thinking = WarningChainPicker::chains()[1];
    EXPECT_EQ(thinking.id, QStringLiteral("thinking"));
    EXPECT_EQ(thinking.steps[0].duration, 2500ms);
    EXPECT_EQ(thinking.steps[1].duration, 2000ms);
    EXPECT_EQ(thinking.steps[1].text, QStringLiteral("Oh. A while."));
}

} // namespace
} // namespace kibu
