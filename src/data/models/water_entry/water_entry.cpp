/*
 * Turns a logged drink into a JSON object and back, refusing a record whose time or amount is
 * unusable.
 */
#include "data/models/water_entry/water_entry.h"

namespace kibu {

nlohmann::ordered_json WaterEntry::toJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["time"] = time.toIsoString().toStdString();
    json["ml"] = ml;
    return json;
}

std::optional<WaterEntry> WaterEntry::fromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object())
        return std::nullopt;
    auto time = json.find("time");
    auto ml = json.find("ml");
    // Each end check must precede the type check beside it, since an end iterator cannot be read.
    // An amount of 250.0 is refused because it is not an integer.
    if (time == json.end() || !time->is_string() || ml == json.end() || !ml->is_number_integer())
        return std::nullopt;
    const auto parsed =
        LocalDateTime::parseIso(QString::fromStdString(time->get_ref<const std::string&>()));
    if (!parsed)
        return std::nullopt;
    return WaterEntry{*parsed, ml->get<std::int64_t>()};
}

} // namespace kibu
