#pragma once

#include "data/models/break_session/break_session.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace kibu {

// {"start":"2025-03-07T14:05:09.123","end":..,"outcome":"completed","type":"scheduled",
//  "emergency":false}
nlohmann::ordered_json breakSessionToJson(const BreakSession& session);
// Absent when "start", "end", "outcome" or "type" is missing or unreadable; a missing
// "emergency" reads as false.
std::optional<BreakSession> breakSessionFromJson(const nlohmann::ordered_json& json);

} // namespace kibu
