#include "core/utils/water_format.h"

#include <gtest/gtest.h>

namespace kibu {
namespace {

TEST(WaterFormatTest, Millilitres) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {12345, "12,345"}, {123456, "123,456"},
        {1200000, "1,200,000"}, {-3, "0"}};
    for (const auto& [ml, text] : cases)
        EXPECT_EQ(groupMl(ml), QString::fromLatin1(text)) << ml;
    EXPECT_EQ(formatMl(-3), QStringLiteral("0 ml"));
    EXPECT_EQ(formatMl(2500), QStringLiteral("2,500 ml"));
}

TEST(WaterFormatTest, LitresKeepOneDigitWithoutRoundingUp) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {1250, "1.2"}, {1999, "1.9"}, {2000, "2"}, {50, "0"}, {1050, "1"},
        {12345, "12.3"}, {-700, "0"}, {100, "0.1"}};
    for (const auto& [ml, text] : cases)
        EXPECT_EQ(litresNumber(ml), QString::fromLatin1(text)) << ml;
    EXPECT_EQ(formatLitres(1050), QStringLiteral("1 L"));
    EXPECT_EQ(formatLitres(12345), QStringLiteral("12.3 L"));
}

} // namespace
} // namespace kibu
