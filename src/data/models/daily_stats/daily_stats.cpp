/*
 * Copies a day's counters with chosen values replaced, and turns them into a JSON object and back.
 */
#include "data/models/daily_stats/daily_stats.h"

namespace kibu {

DailyStats DailyStats::copyWith(const DailyStatsChanges& c) const {
    // The values are positional and share one type, so their order must follow the struct's
    // declaration; a swap would still compile. A change of 0 counts as given and replaces the old
    // value.
    return DailyStats{c.breaksTaken.value_or(breaksTaken), c.focusMinutes.value_or(focusMinutes),
                      c.skipsUsed.value_or(skipsUsed),
                      c.emergencySkipsUsed.value_or(emergencySkipsUsed), c.streak.value_or(streak)};
}

nlohmann::ordered_json DailyStats::toJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["breaksTaken"] = breaksTaken;
    json["focusMinutes"] = focusMinutes;
    json["skipsUsed"] = skipsUsed;
    json["emergencySkipsUsed"] = emergencySkipsUsed;
    json["streak"] = streak;
    return json;
}

DailyStats DailyStats::fromJson(const nlohmann::ordered_json& json) {
    auto member = [&](const char* name) -> std::int64_t {
        if (!json.is_object())
            return 0;
        auto it = json.find(name);
        // A stored 3 is read as 3, but 3.0 is a floating-point number and gives 0.
        return it != json.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
    };
    return DailyStats{member("breaksTaken"), member("focusMinutes"), member("skipsUsed"),
                      member("emergencySkipsUsed"), member("streak")};
}

} // namespace kibu
