#pragma once

#include <QString>

#include <cstdint>

namespace kibu {

// "1,200,000"; a negative amount shows as 0.
QString groupMl(std::int64_t ml);
// "1,200 ml"
QString formatMl(std::int64_t ml);
// Whole litres and, when not zero, the tenths digit, never rounded up: 1250 gives "1.2",
// 1999 "1.9", 2000 "2", 50 "0".
QString litresNumber(std::int64_t ml);
// "1.2 L"
QString formatLitres(std::int64_t ml);

} // namespace kibu
