/*
 * Tables of inputs and expected texts for the time formatters and the minute parsers, which are
 * plain functions without state. The formatters cut partial units off and treat negative times as
 * zero. The parsers accept plain ASCII digits with optional white space around them, and answer
 * nullopt for anything else or out of range.
 */
#include "core/utils/step_away_input.h"
#include "core/utils/time_format.h"

#include <gtest/gtest.h>

namespace kibu {
namespace {

using std::chrono::milliseconds;

TEST(TimeFormatTest, Clocks) {
    struct Case {
        Duration d;
        const char* clock;
        const char* shortClock;
    };
    // Seconds are cut, not rounded: 59999 ms is still 00:59. Minutes do not roll over into hours,
    // so 3600 s reads 60:00 and 125 minutes 125:00. The short form differs only in dropping the
    // leading zero of the minutes.
    const Case cases[] = {
        {seconds(3000), "50:00", "50:00"},      {seconds(61), "01:01", "1:01"},
        {milliseconds(900), "00:00", "0:00"},   {seconds(-5), "00:00", "0:00"},
        {milliseconds(-500), "00:00", "0:00"},  {seconds(65), "01:05", "1:05"},
        {seconds(30), "00:30", "0:30"},         {seconds(3600), "60:00", "60:00"},
        {seconds(245), "04:05", "4:05"},        {minutes(125), "125:00", "125:00"},
        {milliseconds(59999), "00:59", "0:59"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatClock(c.d), QString::fromLatin1(c.clock)) << c.d.count();
        EXPECT_EQ(formatShortClock(c.d), QString::fromLatin1(c.shortClock)) << c.d.count();
    }
}

TEST(TimeFormatTest, FocusMinutes) {
    // Minutes after an hour are padded to two digits, as in 1h 05m for 65, and left out when they
    // are zero, as in 10h for 600.
    const std::pair<long long, const char*> cases[] = {
        {0, "0m"},  {59, "59m"}, {60, "1h"},     {61, "1h 01m"}, {135, "2h 15m"},
        {-3, "0m"}, {45, "45m"}, {65, "1h 05m"}, {600, "10h"}};
    for (const auto& [n, text] : cases)
        EXPECT_EQ(formatFocusMinutes(n), QString::fromLatin1(text)) << n;
}

TEST(StepAwayInputTest, MinuteParsers) {
    struct Case {
        const char* text;
        std::optional<int> stepAway;
        std::optional<int> work;
    };
    // Both parsers share the lower limit of 1 but not the upper one: 480 for stepping away and 240
    // for work, each inclusive, so 241 passes only the first. Leading zeros are accepted, while a
    // sign is refused, even a plus.
    const Case cases[] = {
        {" 90 ", 90, 90},
        {"0", std::nullopt, std::nullopt},
        {"481", std::nullopt, std::nullopt},
        {"480", 480, std::nullopt},
        {"241", 241, std::nullopt},
        {"240", 240, 240},
        {"1", 1, 1},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
        {"-5", std::nullopt, std::nullopt},
        {"+5", std::nullopt, std::nullopt},
        {"12a", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"4 5", std::nullopt, std::nullopt},
        {"\t045\n", 45, 45},
        // Thirty digits: far past any integer type, and refused without overflowing.
        {"123456789012345678901234567890", std::nullopt, std::nullopt},
        {"000000000000000000000000000030", 30, 30},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(parseStepAwayMinutes(text), c.stepAway) << c.text;
        EXPECT_EQ(parseWorkMinutes(text), c.work) << c.text;
    }
    // Digits outside ASCII (Arabic-Indic five) are not decimal input here.
    EXPECT_EQ(parseStepAwayMinutes(QString(QChar(0x0665))), std::nullopt);
}

TEST(StepAwayInputTest, AwayTextAndMinutesLabel) {
    // Below one full minute there is no number to show. From there whole minutes count, so 61
    // seconds is 1 minute, and 125 minutes are not split into hours.
    EXPECT_EQ(awayText(seconds(59)), QStringLiteral("a moment"));
    EXPECT_EQ(awayText(seconds(61)), QStringLiteral("1 minute"));
    EXPECT_EQ(awayText(hours(2) + minutes(5)), QStringLiteral("125 minutes"));
    EXPECT_EQ(awayText(seconds(-10)), QStringLiteral("a moment"));
    // Exactly 60 minutes becomes an hour, but 90 stays in minutes.
    EXPECT_EQ(minutesLabel(60), QStringLiteral("1 hour"));
    EXPECT_EQ(minutesLabel(90), QStringLiteral("90 min"));
    EXPECT_EQ(minutesLabel(10), QStringLiteral("10 min"));
}

} // namespace
} // namespace kibu
