/*
 * Defines the break modes with their text names; toName scans the table, so a mode without a row
 * gives an empty string.
 */
#pragma once

#include "core/enums/enum_names.h"

namespace kibu {

// How strict breaks are.
enum class BreakMode { easy, medium, hard };

inline constexpr std::array<std::pair<BreakMode, const char*>, 3> kBreakModeNames{{
    {BreakMode::easy, "easy"}, {BreakMode::medium, "medium"}, {BreakMode::hard, "hard"}}};

inline QString toName(BreakMode v) { return enumName(kBreakModeNames, v); }

} // namespace kibu
