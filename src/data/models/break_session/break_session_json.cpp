/*
 * Converts a finished break to a JSON object and back. Writing uses ISO text for the times and
 * names for the enums; reading checks types first, then parses those texts, and gives up on the
 * whole record at the first stage that fails.
 */
#include "data/models/break_session/break_session_json.h"

namespace kibu {

nlohmann::ordered_json breakSessionToJson(const BreakSession& s) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["start"] = s.start.toIsoString().toStdString();
    json["end"] = s.end.toIsoString().toStdString();
    json["outcome"] = toName(s.outcome).toStdString();
    json["type"] = toName(s.type).toStdString();
    json["emergency"] = s.emergency;
    return json;
}

std::optional<BreakSession> breakSessionFromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object())
        return std::nullopt;
    // Checks presence and type before get_ref, which throws when the value is not a string.
    auto text = [&](const char* name) -> std::optional<QString> {
        auto it = json.find(name);
        if (it == json.end() || !it->is_string())
            return std::nullopt;
        return QString::fromStdString(it->get_ref<const std::string&>());
    };
    const auto start = text("start"), end = text("end"), outcome = text("outcome"),
               type = text("type");
    if (!start || !end || !outcome || !type)
        return std::nullopt;
    const auto startTime = LocalDateTime::parseIso(*start);
    const auto endTime = LocalDateTime::parseIso(*end);
    // A name outside the table rejects the record rather than falling back to the enum's default.
    const auto outcomeValue = enumByName(kBreakOutcomeNames, *outcome);
    const auto typeValue = enumByName(kBreakTypeNames, *type);
    if (!startTime || !endTime || !outcomeValue || !typeValue)
        return std::nullopt;
    // The checks run left to right, so the iterator is not read when the key is absent; a value
    // such as 1 or "true" also gives false.
    auto emergency = json.find("emergency");
    return BreakSession{*startTime, *endTime, *outcomeValue, *typeValue,
                        emergency != json.end() && emergency->is_boolean() &&
                            emergency->get<bool>()};
}

} // namespace kibu
