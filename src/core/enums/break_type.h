#pragma once

#include "core/enums/enum_names.h"

namespace kibu {

// Where a break came from: the work countdown (or a snooze or catch-up), the user asking early,
// or an absence as long as a break (recorded, never run).
enum class BreakType { scheduled, manual, away };

enum class BreakOutcome { completed, skipped };

inline constexpr std::array<std::pair<BreakType, const char*>, 3> kBreakTypeNames{{
    {BreakType::scheduled, "scheduled"}, {BreakType::manual, "manual"}, {BreakType::away, "away"}}};

inline constexpr std::array<std::pair<BreakOutcome, const char*>, 2> kBreakOutcomeNames{{
    {BreakOutcome::completed, "completed"}, {BreakOutcome::skipped, "skipped"}}};

inline QString toName(BreakType v) { return enumName(kBreakTypeNames, v); }
inline QString toName(BreakOutcome v) { return enumName(kBreakOutcomeNames, v); }

} // namespace kibu
