/*
 * Checks LocalDateTime's ISO text in both directions, its tolerance for shorter forms and its
 * arithmetic across day and year ends.
 */
#include "core/local_date_time.h"

#include <gtest/gtest.h>

namespace kibu {
namespace {

// The fraction has three digits unless there are microseconds below the millisecond: 123000 is
// written as ".123", 123456 needs all six. The 1969 row covers a time before the Unix epoch.
TEST(LocalDateTimeTest, IsoTextKeepsMicrosecondsOnlyWhenSet) {
    struct Case {
        LocalDateTime time;
        const char* text;
    };
    const Case cases[] = {
        {LocalDateTime::of(QDate(2025, 3, 7), 14, 5, 9, 123456), "2025-03-07T14:05:09.123456"},
        {LocalDateTime::of(QDate(2025, 3, 7), 14, 5, 9, 123000), "2025-03-07T14:05:09.123"},
        {LocalDateTime::of(QDate(2024, 2, 29)), "2024-02-29T00:00:00.000"},
        {LocalDateTime::of(QDate(1969, 12, 31), 23, 59, 59, 1), "1969-12-31T23:59:59.000001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.time.toIsoString(), QString::fromLatin1(c.text));
        EXPECT_EQ(LocalDateTime::parseIso(QString::fromLatin1(c.text)), c.time) << c.text;
    }
}

// A missing time means midnight, and a space or a comma is accepted as separator. Fraction digits
// past the sixth are cut, not rounded, so 123456789 gives 123456.
TEST(LocalDateTimeTest, ParsesCommonFormsAndRejectsNonsense) {
    EXPECT_EQ(LocalDateTime::parseIso(u"2025-03-07"), LocalDateTime::of(QDate(2025, 3, 7)));
    EXPECT_EQ(LocalDateTime::parseIso(u"2025-03-07 08:30"),
              LocalDateTime::of(QDate(2025, 3, 7), 8, 30));
    EXPECT_EQ(LocalDateTime::parseIso(u"2025-03-07T08:30:00.5"),
              LocalDateTime::of(QDate(2025, 3, 7), 8, 30, 0, 500000));
    EXPECT_EQ(LocalDateTime::parseIso(u"2025-03-07T08:30:00,123456789"),
              LocalDateTime::of(QDate(2025, 3, 7), 8, 30, 0, 123456));
    // Near misses are refused whole: a zone letter, a trailing space, ten fraction digits where
    // nine pass, and a digit from another script.
    for (const char16_t* bad :
         {u"", u"2025-02-30", u"2025-03-07T25:00", u"yesterday", u"2025-03-07T08:30:00Z",
          u"2025-3-7", u"2025-03-07T08", u"2025-03-07T08:30:", u"2025-03-07T08:30:00.",
          u"2025-03-07T08:30:00.1234567890", u"2025-03-07 08:30 ", u"\u0662025-03-07"})
        EXPECT_FALSE(LocalDateTime::parseIso(bad)) << QString::fromUtf16(bad).toStdString();
}

// Three minutes after 23:58 on the last day of 2024 is 00:01 on the first day of 2025, and
// subtracting gives the three minutes back.
TEST(LocalDateTimeTest, ArithmeticCrossesMidnightAndYears) {
    const auto t = LocalDateTime::of(QDate(2024, 12, 31), 23, 58);
    const auto later = t + std::chrono::minutes(3);
    EXPECT_EQ(later.date(), QDate(2025, 1, 1));
    EXPECT_EQ(later.minute(), 1);
    EXPECT_EQ(later - t, Duration(std::chrono::minutes(3)));
    EXPECT_LT(t, later);
    EXPECT_EQ(dayKey(QDate(2025, 3, 7)), QStringLiteral("2025-03-07"));
}

} // namespace
} // namespace kibu
