#pragma once

#include "core/local_date_time.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

namespace kibu {

// One logged drink.
struct WaterEntry {
    LocalDateTime time;
    std::int64_t ml = 0;

    bool operator==(const WaterEntry&) const = default;

    // {"time":"2025-03-07T14:05:09.123","ml":250}
    nlohmann::ordered_json toJson() const;
    // Absent unless "time" is ISO 8601 text and "ml" an integer.
    static std::optional<WaterEntry> fromJson(const nlohmann::ordered_json& json);
};

} // namespace kibu
