// Costs of the stats store: opening big boxes, one append, a compaction, the two streaks, and
// opening a decade of daily use.
#include "core/await_sync.h"
#include "data/models/break_session/break_session_json.h"
#include "data/models/daily_stats/daily_stats.h"
#include "data/models/water_entry/water_entry.h"
#include "data/repositories/stats_repository.h"
#include "data/repositories/water_repository.h"
#include "data/sources/local/box.h"
#include "data/sources/local/box_frame.h"
#include "data/sources/local/stats_database.h"
#include "support/fake_clock.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace kibu;

// A fixed day, shared by the generated files and the fake clock. The streak checks depend on both
// ending on the same date.
const QDate kToday(2025, 3, 7);

// The index sets only the time of day, the caller picks the date: i = 1 gives 10:07 and i = 15
// gives 12:45.
QByteArray sessionValue(QDate day, int i) {
    const auto start = LocalDateTime::of(day, 9 + i % 12, (i * 7) % 60, 0, 123456);
    return QByteArray::fromStdString(
        breakSessionToJson(BreakSession{start, start + minutes(5), BreakOutcome::completed,
                                        BreakType::scheduled, false})
            .dump());
}

// Aborts on failure, since a benchmark over a missing or cut-off file would report a meaningless
// time.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        std::abort();
}

// A box file of `count` session records under keys 0..count-1.
void writeSessions(const QString& path, int count, QDate lastDay) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        // The minus binds before the division, which rounds towards zero. The last 14 records (-14
        // / 15 = 0) fall on lastDay, and each group of 15 before them one day earlier. With
        // 100,000 records the oldest is 6,666 days back.
        const QByteArray value = sessionValue(lastDay.addDays(-(count - i) / 15), i);
        bytes += box_frame::encode(intKey(std::uint32_t(i)), &value);
    }
    writeBytes(path, bytes);
}

// `days` day records ending today, each with 2..5 breaks and a streak.
void writeDays(const QString& path, int days) {
    QByteArray bytes;
    for (int i = 0; i < days; ++i) {
        // The + 1 makes the last record fall on kToday itself: i = days - 1 adds 0 days.
        const QDate day = kToday.addDays(i - days + 1);
        const QByteArray value = QByteArray::fromStdString(
            DailyStats{.breaksTaken = 2 + i % 4, .focusMinutes = 200 + i % 90, .skipsUsed = i % 2,
                       .streak = i + 1}
                .toJson()
                .dump());
        bytes += box_frame::encode(textKey(dayKey(day)), &value);
    }
    writeBytes(path, bytes);
}

// `days` days of six 400 ml drinks ending today, with a skip count every third day.
void writeWater(const QString& path, int days) {
    QByteArray bytes;
    for (int i = 0; i < days; ++i) {
        const QDate day = kToday.addDays(i - days + 1);
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        // Six drinks from 09:15 to 14:15 make 2,400 ml, above the 2,000 that the water streak
        // benchmark asks for. Fewer or smaller drinks could break that streak.
        for (int d = 0; d < 6; ++d)
            list.push_back(WaterEntry{LocalDateTime::of(day, 9 + d, 15), 400}.toJson());
        const QByteArray value = QByteArray::fromStdString(list.dump());
        bytes += box_frame::encode(textKey(dayKey(day)), &value);
        // The skip count is a record of its own under the day's key plus ":skipped", so the box
        // holds more records than days: 366 days give 488.
        if (i % 3 == 0) {
            const QByteArray skips("1");
            bytes += box_frame::encode(textKey(dayKey(day) + QStringLiteral(":skipped")), &skips);
        }
    }
    writeBytes(path, bytes);
}

void BM_OpenBox100kFrames(benchmark::State& state) {
    QTemporaryDir dir;
    writeSessions(dir.filePath(QStringLiteral("break_sessions.cask")), 100'000, kToday);
    for (auto _ : state) {
        // The box is local to the loop body, so the time includes destroying it as well as opening
        // it.
        auto box = awaitSync(Box::open(QStringLiteral("break_sessions"), dir.path()));
        benchmark::DoNotOptimize(box->size());
    }
}
BENCHMARK(BM_OpenBox100kFrames)->Unit(benchmark::kMillisecond);

void BM_AppendOneFrame(benchmark::State& state) {
    QTemporaryDir dir;
    auto box = awaitSync(Box::open(QStringLiteral("break_sessions"), dir.path()));
    // Built once before the loop, so that encoding the JSON is not part of the measured append.
    // The box stays open and grows with the iterations.
    const QByteArray value = sessionValue(kToday, 1);
    for (auto _ : state)
        awaitSync(box->add(value));
}
BENCHMARK(BM_AppendOneFrame)->Unit(benchmark::kMicrosecond);

void BM_Compact100kLiveFrames(benchmark::State& state) {
    QTemporaryDir dir;
    // Keys 0 to 99,999 occur once each, so no frame is superseded and all of them have to survive
    // the compaction.
    writeSessions(dir.filePath(QStringLiteral("break_sessions.cask")), 100'000, kToday);
    auto box = awaitSync(Box::open(QStringLiteral("break_sessions"), dir.path()));
    for (auto _ : state)
        box->compact();
}
BENCHMARK(BM_Compact100kLiveFrames)->Unit(benchmark::kMillisecond);

// A year of history, opened and ready. The folder is declared before the database and so is
// removed after it is destroyed. The constructor writes the three files before opening, as the
// database is meant to find them there.
struct YearOfData {
    QTemporaryDir dir;
    StatsDatabase db;
    test::FakeClock clock{LocalDateTime::of(kToday, 18, 0)};
    YearOfData() {
        writeDays(dir.filePath(QStringLiteral("daily_stats.cask")), 366);
        // 1,464 sessions at 15 a day reach back only 97 days, so the expected streak of 366 cannot
        // come from the sessions alone.
        writeSessions(dir.filePath(QStringLiteral("break_sessions.cask")), 366 * 4, kToday);
        writeWater(dir.filePath(QStringLiteral("water_entries.cask")), 366);
        awaitSync(db.open(dir.path()));
    }
};

void BM_BreakStreakOverAYear(benchmark::State& state) {
    YearOfData data;
    StatsRepository stats(data.db, data.clock);
    // Each of the 366 days has at least two breaks, so a different streak means the data was not
    // read as intended. After SkipWithError the timed loop does not run. Work done only on a first
    // call falls outside the timing.
    if (stats.currentStreak() != 366)
        state.SkipWithError("unexpected streak");
    for (auto _ : state)
        benchmark::DoNotOptimize(stats.currentStreak());
}
BENCHMARK(BM_BreakStreakOverAYear)->Unit(benchmark::kMicrosecond);

void BM_WaterStreakOverAYear(benchmark::State& state) {
    YearOfData data;
    WaterRepository water(data.db, data.clock);
    // 2000 is the daily amount to reach; raising it above 2,400 would end the streak at once.
    if (water.currentStreak(2000) != 366)
        state.SkipWithError("unexpected streak");
    for (auto _ : state)
        benchmark::DoNotOptimize(water.currentStreak(2000));
}
BENCHMARK(BM_WaterStreakOverAYear)->Unit(benchmark::kMicrosecond);

// About 11 years: 4,000 day records, 60,000 break records and 4,000 days of water.
void BM_OpenADecadeOfDailyUse(benchmark::State& state) {
    QTemporaryDir dir;
    writeDays(dir.filePath(QStringLiteral("daily_stats.cask")), 4000);
    // 60,000 at 15 a day spans the same 4,000 days as the other two files, save for the very first
    // record, which falls one day earlier.
    writeSessions(dir.filePath(QStringLiteral("break_sessions.cask")), 60'000, kToday);
    writeWater(dir.filePath(QStringLiteral("water_entries.cask")), 4000);
    for (auto _ : state) {
        // A new database in each iteration, so every pass opens all the files again. Its
        // destruction is timed too.
        StatsDatabase db;
        awaitSync(db.open(dir.path()));
        benchmark::DoNotOptimize(db.sessions().size());
    }
}
BENCHMARK(BM_OpenADecadeOfDailyUse)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Built before the benchmarks run and alive until main returns, so the Qt code they call has
    // an application object throughout.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
