/*
 * Stores daily figures, break sessions and drinks as JSON text in three boxes and turns them back
 * into JSON on reading. Writes pass through encode() and then the box's put or add; reads parse
 * what the box returns and leave out values of the wrong shape instead of failing. The box
 * pointers are null until open() has got past them, so open() must complete before any method that
 * touches a box. The water box mixes two kinds of value: a day's array of drinks under the day
 * key, and a plain decimal count under the skipKey() of that day.
 */
#include "data/sources/local/stats_database.h"

#include <QStandardPaths>

namespace kibu {

QCoro::Task<void> StatsDatabase::open(std::optional<QString> directory) {
    const QString dir = directory ? *directory
                                  : QStandardPaths::writableLocation(
                                        QStandardPaths::DocumentsLocation);
    // If a later box throws, the earlier ones stay assigned and the task ends with that error.
    daily_ = co_await Box::open(QStringLiteral("daily_stats"), dir, io_);
    sessions_ = co_await Box::open(QStringLiteral("break_sessions"), dir, io_);
    water_ = co_await Box::open(QStringLiteral("water_entries"), dir, io_);
}

// dump() throws on a string that is not valid UTF-8, so such a write fails before the box is
// touched.
QByteArray StatsDatabase::encode(const Json& json) {
    // Compact, no spaces; members keep their order.
    return QByteArray::fromStdString(json.dump());
}

std::optional<StatsDatabase::Json> StatsDatabase::decode(const std::optional<QByteArray>& text) {
    if (!text)
        return std::nullopt;
    // With exceptions off, broken text gives a discarded value, which is not an object either. One
    // test below therefore covers both: `{"a":` and `[1]` each come back as absent.
    auto json = Json::parse(text->constBegin(), text->constEnd(), nullptr,
                            /*allow_exceptions=*/false);
    if (!json.is_object())
        return std::nullopt;
    return json;
}

std::optional<StatsDatabase::Json> StatsDatabase::readDaily(const QString& dayKey) const {
    return decode(daily_->get(textKey(dayKey)));
}

QCoro::Task<void> StatsDatabase::writeDaily(QString dayKey, Json map) {
    co_await daily_->put(textKey(dayKey), encode(map));
}

std::vector<StatsDatabase::Json> StatsDatabase::readAllDaily() const {
    std::vector<Json> out;
    // Days that do not decode are skipped, so the result can be shorter than the box.
    daily_->forEach([&](const BoxKey&, const QByteArray& value) {
        if (auto json = decode(value))
            out.push_back(std::move(*json));
    });
    return out;
}

QCoro::Task<std::uint32_t> StatsDatabase::addSession(Json map) {
    co_return co_await sessions_->add(encode(map));
}

std::vector<StatsDatabase::Json> StatsDatabase::readSessions() const {
    std::vector<Json> out;
    out.reserve(sessions_->size());
    sessions_->forEach([&](const BoxKey&, const QByteArray& value) {
        if (auto json = decode(value))
            out.push_back(std::move(*json));
    });
    return out;
}

QCoro::Task<void> StatsDatabase::writeWater(QString dayKey, std::vector<Json> entries) {
    // Counted before the put, so the number rises even when the put then fails.
    ++waterWrites_;
    Json array = Json::array();
    for (auto& entry : entries)
        array.push_back(std::move(entry));
    // A day is one value, so `entries` has to be the full list of its drinks, not just the new
    // one.
    co_await water_->put(textKey(dayKey), encode(array));
}

namespace {

// The drinks of one stored day; a value that is not an array holds none.
template <class F>
void eachDrink(const QByteArray& text, F&& visit) {
    const auto json = nlohmann::ordered_json::parse(text.constBegin(), text.constEnd(), nullptr,
                                                    /*allow_exceptions=*/false);
    if (!json.is_array())
        return;
    for (const auto& element : json)
        if (element.is_object())
            visit(element);
}

} // namespace

std::vector<StatsDatabase::Json> StatsDatabase::readWater(const QString& dayKey) const {
    std::vector<Json> out;
    if (const auto text = water_->get(textKey(dayKey)))
        eachDrink(*text, [&](const Json& drink) { out.push_back(drink); });
    return out;
}

void StatsDatabase::readAllWater(const std::function<void(const Json&)>& visit) const {
    water_->forEach([&](const BoxKey& key, const QByteArray& value) {
        // A skip count such as `3` is valid JSON but no array, so eachDrink() would drop it too;
        // testing the key saves the parse. Keys that are not strings go on to eachDrink().
        const auto* text = std::get_if<QString>(&key);
        if (text && text->endsWith(QStringLiteral(":skipped")))
            return;
        eachDrink(value, visit);
    });
}

QCoro::Task<void> StatsDatabase::writeWaterSkips(QString dayKey, std::int64_t count) {
    ++waterWrites_;
    co_await water_->put(textKey(skipKey(dayKey)), QByteArray::number(qlonglong(count)));
}

std::int64_t StatsDatabase::readWaterSkips(const QString& dayKey) const {
    const auto text = water_->get(textKey(skipKey(dayKey)));
    if (!text)
        return 0;
    bool ok = false;
    // "3" gives 3, while "2.5" or "[]" clears `ok` and counts as 0.
    const qlonglong count = text->toLongLong(&ok);
    return ok ? count : 0;
}

} // namespace kibu
