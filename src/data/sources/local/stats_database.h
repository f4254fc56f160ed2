#pragma once

#include "data/sources/local/box.h"

#include <QString>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kibu {

// The stats store: the boxes "daily_stats", "break_sessions" and "water_entries", with their
// values turned into JSON and back. Reads are served from memory.
class StatsDatabase {
public:
    using Json = nlohmann::ordered_json;

    explicit StatsDatabase(BoxIo& io = BoxIo::standard()) : io_(io) {}

    // Opens the three boxes in order, in `directory` or, when none is given, in the user's
    // documents folder. Any box error is passed on.
    QCoro::Task<void> open(std::optional<QString> directory = std::nullopt);

    std::optional<Json> readDaily(const QString& dayKey) const;
    QCoro::Task<void> writeDaily(QString dayKey, Json map);
    std::vector<Json> readAllDaily() const;

    // Completes with the key the session was stored under.
    QCoro::Task<std::uint32_t> addSession(Json map);
    std::vector<Json> readSessions() const;

    QCoro::Task<void> writeWater(QString dayKey, std::vector<Json> entries);
    // Counts the water writes made through this store (drinks and skips): a reader that keeps
    // figures of its own knows from it whether someone else has written meanwhile.
    std::uint64_t waterWrites() const { return waterWrites_; }
    std::vector<Json> readWater(const QString& dayKey) const;
    // Every drink of every day, day after day, one at a time; skip counts are left out.
    void readAllWater(const std::function<void(const Json&)>& visit) const;
    QCoro::Task<void> writeWaterSkips(QString dayKey, std::int64_t count);
    // 0 when absent or not a decimal integer.
    std::int64_t readWaterSkips(const QString& dayKey) const;
    static QString skipKey(const QString& dayKey) { return dayKey + QStringLiteral(":skipped"); }

    // The JSON object in `text`, or absent for absent text or text that is not a JSON object.
    static std::optional<Json> decode(const std::optional<QByteArray>& text);

    Box& daily() { return *daily_; }
    Box& sessions() { return *sessions_; }
    Box& water() { return *water_; }

private:
    static QByteArray encode(const Json& json);

    BoxIo& io_;
    std::unique_ptr<Box> daily_;
    std::unique_ptr<Box> sessions_;
    std::unique_ptr<Box> water_;
    std::uint64_t waterWrites_ = 0;
};

} // namespace kibu
