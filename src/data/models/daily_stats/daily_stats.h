#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

namespace kibu {

struct DailyStatsChanges;

// The counters of one calendar day. A day without a record reads as all zeros.
struct DailyStats {
    std::int64_t breaksTaken = 0;
    std::int64_t focusMinutes = 0;
    std::int64_t skipsUsed = 0;
    std::int64_t emergencySkipsUsed = 0;
    // Consecutive days with a completed break ending on this day; set at its first one.
    std::int64_t streak = 0;

    bool operator==(const DailyStats&) const = default;

    DailyStats copyWith(const DailyStatsChanges& changes) const;

    // {"breaksTaken":..,"focusMinutes":..,"skipsUsed":..,"emergencySkipsUsed":..,"streak":..}
    nlohmann::ordered_json toJson() const;
    // A member that is missing or not an integer reads as 0.
    static DailyStats fromJson(const nlohmann::ordered_json& json);
};

struct DailyStatsChanges {
    std::optional<std::int64_t> breaksTaken;
    std::optional<std::int64_t> focusMinutes;
    std::optional<std::int64_t> skipsUsed;
    std::optional<std::int64_t> emergencySkipsUsed;
    std::optional<std::int64_t> streak;
};

} // namespace kibu
