// Writes ten years of history into a documents folder for the idle-cost benchmark (idle_cost.sh):
// 3,652 days up to yesterday, 15 break records a day (54,780 in all, one in eight skipped) and
// a water log of 7 or 8 drinks a day, as Kibu's own boxes hold them.
//
//   kibu_decade_history DOCUMENTS_DIR
#include "core/local_date_time.h"
#include "data/models/break_session/break_session_json.h"
#include "data/models/daily_stats/daily_stats.h"
#include "data/models/water_entry/water_entry.h"
#include "data/sources/local/box_frame.h"
#include "data/sources/local/box_key.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

using namespace kibu;

// With `i` running from 0 to kDays - 1, this sets how far back the history starts. 3,652 days at
// 15 records give break keys 0 to 54,779.
constexpr int kDays = 3652;
constexpr int kBreaksADay = 15;

QByteArray frame(const BoxKey& key, const QByteArray& value) {
    return box_frame::encode(key, &value);
}

// Truncate makes a second run into the same folder replace the old box instead of adding to it. A
// failed open and a short write both return false.
bool write(const QDir& dir, const char* name, const QByteArray& bytes) {
    QFile file(dir.filePath(QString::fromLatin1(name)));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kibu_decade_history DOCUMENTS_DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // mkpath(".") creates the folder itself along with any missing parents, and succeeds if it is
    // already there.
    if (!dir.mkpath(QStringLiteral(".")))
        return 1;
    // Read once, so that a run that crosses midnight still dates all its records from the same
    // day.
    const QDate today = QDate::currentDate();
    QByteArray daily, sessions, water;
    // Counts on across the days and is not reset, because the key must be unique in the whole box.
    // After the loop it is also the number of records written.
    std::uint32_t sessionKey = 0;
    for (int i = 0; i < kDays; ++i) {
        // The first day is today - 3652 and the last, at i = 3651, is today - 1. No record is
        // dated today.
        const QDate day = today.addDays(i - kDays);
        // 13 breaks taken on even days and 14 on odd ones, which leaves 2 or 1 skipped.
        const int taken = kBreaksADay - 2 + i % 2;
        daily += frame(textKey(dayKey(day)),
                       QByteArray::fromStdString(DailyStats{.breaksTaken = taken,
                                                            .focusMinutes = 300 + i % 60,
                                                            .skipsUsed = kBreaksADay - taken,
                                                            .streak = i + 1}
                                                     .toJson()
                                                     .dump()));
        // The completed breaks come first and the skipped ones last, so a day's records add up to
        // the counts in its daily record.
        for (int b = 0; b < kBreaksADay; ++b) {
            // The hour wraps after twelve breaks: b = 11 starts at 19:17, b = 12 at 08:24. Keys
            // therefore do not follow the time of day within a day, but no two breaks of a day
            // share a start.
            const auto start = LocalDateTime::of(day, 8 + b % 12, (b * 7) % 60, 0, 250000);
            sessions += frame(intKey(sessionKey++),
                              QByteArray::fromStdString(
                                  breakSessionToJson({start, start + minutes(5),
                                                      b < taken ? BreakOutcome::completed
                                                                : BreakOutcome::skipped,
                                                      BreakType::scheduled, false})
                                      .dump()));
        }
        // A day's drinks share one frame under the day's key, unlike the breaks, which have a
        // frame each.
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (int d = 0; d < 7 + i % 2; ++d)
            list.push_back(WaterEntry{LocalDateTime::of(day, 9 + d, 15), 300}.toJson());
        water += frame(textKey(dayKey(day)), QByteArray::fromStdString(list.dump()));
    }
    // The files are written in this order and the first failure stops the rest, so a failed run
    // can leave only some of them renewed.
    if (!write(dir, "daily_stats.cask", daily) || !write(dir, "break_sessions.cask", sessions) ||
        !write(dir, "water_entries.cask", water)) {
        std::fprintf(stderr, "kibu_decade_history: could not write into %s\n", argv[1]);
        return 1;
    }
    std::printf("%d days, %u break records, %d water days\n", kDays, sessionKey, kDays);
    return 0;
}
