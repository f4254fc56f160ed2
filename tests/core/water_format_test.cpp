/*
 * Checks how amounts of water turn into text, in millilitres and in litres, with and without the
 * unit. The first tests rely on the default locale writing numbers the English way; the last one
 * changes that default to compare other conventions.
 */
#include "core/utils/water_format.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace kibu {
namespace {

TEST(WaterFormatTest, Millilitres) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {12345, "12,345"}, {123456, "123,456"},
        {1200000, "1,200,000"}, {-3, "0"}};
    // Negative amounts are shown as zero, without a minus sign.
    for (const auto& [ml, text] : cases)
        EXPECT_EQ(groupMl(ml), QString::fromLatin1(text)) << ml;
    EXPECT_EQ(formatMl(-3), QStringLiteral("0 ml"));
    EXPECT_EQ(formatMl(2500), QStringLiteral("2,500 ml"));
}

TEST(WaterFormatTest, LitresKeepOneDigitWithoutRoundingUp) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {1250, "1.2"}, {1999, "1.9"}, {2000, "2"}, {50, "0"}, {1050, "1"},
        {12345, "12.3"}, {-700, "0"}, {100, "0.1"}};
    // Whole tenths are cut, not rounded: 1999 ml holds 19 of them and gives "1.9". A zero after
    // the point is left out, so 1050 ml is "1".
    for (const auto& [ml, text] : cases)
        EXPECT_EQ(litresNumber(ml), QString::fromLatin1(text)) << ml;
    EXPECT_EQ(formatLitres(1050), QStringLiteral("1 L"));
    EXPECT_EQ(formatLitres(12345), QStringLiteral("12.3 L"));
}

// Amounts are grouped and litres broken as the locale Kibu speaks in does it.
TEST(WaterFormatTest, NumbersFollowTheLocale) {
    // The default locale belongs to the whole process, so it is put back for the tests that run
    // later.
    const QLocale before;
    struct Case {
        const char* locale;
        std::int64_t ml;
        const char* grouped;
        const char* litres;
    };
    const Case cases[] = {{"en_US", 1250, "1,250", "1.2"}, {"de_DE", 1250, "1.250", "1,2"},
                          {"pt_BR", 12345, "12.345", "12,3"}, {"zh_CN", 12345, "12,345", "12.3"},
                          {"es_ES", 2000, "2000", "2"}};
    // Grouping is not just a matter of the separator: Spanish leaves four-digit numbers ungrouped,
    // hence "2000".
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(groupMl(c.ml), QString::fromUtf8(c.grouped)) << c.locale;
        EXPECT_EQ(litresNumber(c.ml), QString::fromUtf8(c.litres)) << c.locale;
    }
    QLocale::setDefault(before);
}

} // namespace
} // namespace kibu
