// The stats window's snapshot over a decade of history: about 4,000 days, 60,000 break records
// and 30,000 drinks. Computed on every refresh of the window, which follows a write.
#include "core/await_sync.h"
#include "data/models/break_session/break_session_json.h"
#include "data/models/daily_stats/daily_stats.h"
#include "data/models/water_entry/water_entry.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/stats_repository.h"
#include "data/repositories/water_repository.h"
#include "data/sources/local/box_frame.h"
#include "data/sources/local/preferences_provider.h"
#include "data/sources/local/stats_database.h"
#include "presentation/features/stats/model/stats_snapshot.h"
#include "support/fake_clock.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace kibu;

const QDate kToday(2025, 12, 30); // late in the year: the year view reads almost 365 days
// Also the break streak the first benchmark expects, since every generated day has breaks.
constexpr int kDays = 4000;

// Stops the program on a failed or short write, so that no benchmark runs over partial history.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        std::abort();
}

QByteArray frame(const BoxKey& key, const QByteArray& value) {
    return box_frame::encode(key, &value);
}

// Ten years of history with the settings to go with it. Member order matters: `settings` refers to
// `*prefs` and must come after it, and `dir` comes before `db` so that the folder outlives the
// open database.
struct Decade {
    QTemporaryDir dir;
    StatsDatabase db;
    test::FakeClock clock{LocalDateTime::of(kToday, 18, 0)};
    std::unique_ptr<PreferencesProvider> prefs = PreferencesProvider::inMemory();
    SettingsRepository settings{*prefs};
    Settings loaded;

    Decade() {
        QByteArray daily, sessions, water;
        // Runs on over all the days, because a key that started again each day would repeat within
        // the one sessions box.
        std::uint32_t sessionKey = 0;
        int drinks = 0;
        for (int i = 0; i < kDays; ++i) {
            const QDate day = kToday.addDays(i - kDays + 1);
            // The values cycle through 13, 14, 15, 16 and 17, and 4,000 days are exactly 800 such
            // cycles of 75 breaks.
            const int breaks = 13 + i % 5; // 15 a day on average: 60,000 in all
            daily += frame(textKey(dayKey(day)),
                           QByteArray::fromStdString(DailyStats{.breaksTaken = breaks,
                                                                .focusMinutes = 300 + i % 60,
                                                                .skipsUsed = 2,
                                                                .streak = i + 1}
                                                         .toJson()
                                                         .dump()));
            // The two extra rounds are the skipped breaks and match skipsUsed = 2. They bring the
            // box to 68,000 records, above the 60,000 that the benchmark checks for.
            for (int b = 0; b < breaks + 2; ++b) {
                // Hours run from 8 to 19 and then wrap, so b = 12 starts at 08:24. The different
                // minutes keep the starts of a day apart even on its longest run of 19 records.
                const auto start = LocalDateTime::of(day, 8 + b % 12, (b * 7) % 60, 0, 250000);
                sessions += frame(intKey(sessionKey++),
                                  QByteArray::fromStdString(
                                      breakSessionToJson({start, start + minutes(5),
                                                          b < breaks ? BreakOutcome::completed
                                                                     : BreakOutcome::skipped,
                                                          BreakType::scheduled, false})
                                          .dump()));
            }
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (int d = 0; d < 7 + i % 2; ++d, ++drinks) // 7.5 drinks a day: 30,000
                list.push_back(WaterEntry{LocalDateTime::of(day, 9 + d, 15), 300}.toJson());
            water += frame(textKey(dayKey(day)), QByteArray::fromStdString(list.dump()));
            // A second record for each day, holding its skip count under a key of its own, so the
            // water box has 8,000 records for 4,000 days.
            water += frame(textKey(dayKey(day) + QStringLiteral(":skipped")), "1");
        }
        writeBytes(dir.filePath(QStringLiteral("daily_stats.cask")), daily);
        writeBytes(dir.filePath(QStringLiteral("break_sessions.cask")), sessions);
        writeBytes(dir.filePath(QStringLiteral("water_entries.cask")), water);
        // Opened only after all three files are complete, so that the database starts from the
        // full history.
        awaitSync(db.open(dir.path()));
        // The snapshot's water part must be present for the check in the first benchmark, so
        // tracking is switched on here. `loaded` is read after the save and therefore includes it.
        awaitSync(settings.save(settings.load().copyWith({.waterEnabled = true})));
        loaded = settings.load();
    }
};

void BM_StatsSnapshotOverADecade(benchmark::State& state) {
    Decade data;
    StatsRepository stats(data.db, data.clock);
    WaterRepository water(data.db, data.clock);
    // Computed once outside the timing, both to check the history and so that work done only on a
    // first call is not measured.
    const StatsLoaded first = computeStatsSnapshot(data.loaded, stats, water, kToday);
    // The water part is tested before its streak is read, as it can be absent. The break streak is
    // expected to cover all 4,000 days, the water streak only 366, although the drinks go back
    // just as far.
    if (first.streak != kDays || !first.water || first.water->streak != 366 ||
        data.db.sessions().size() < 60'000)
        state.SkipWithError("unexpected history");
    for (auto _ : state) {
        // Settings are loaded on every refresh too.
        const Settings settings = data.settings.load();
        benchmark::DoNotOptimize(computeStatsSnapshot(settings, stats, water, kToday));
    }
}
BENCHMARK(BM_StatsSnapshotOverADecade)->Unit(benchmark::kMillisecond);

// The refresh that follows a drink: the day written is read again, the rest of the year is not.
void BM_StatsSnapshotAfterADrink(benchmark::State& state) {
    Decade data;
    StatsRepository stats(data.db, data.clock);
    WaterRepository water(data.db, data.clock);
    // The result is dropped; the call is there so that the first timed snapshot already follows an
    // earlier one. Without it that iteration would measure a first computation instead of a
    // refresh.
    computeStatsSnapshot(data.loaded, stats, water, kToday);
    for (auto _ : state) {
        // The two writes are kept out of the timing, which leaves the settings load and the
        // snapshot.
        state.PauseTiming();
        // Logged and taken back, so that the day keeps its size over the iterations.
        awaitSync(water.add(1));
        // The fake clock stands at 18:00 on kToday, so the drink just added belongs to the day
        // named here. Removing it from another day would let today's list grow with each
        // iteration.
        awaitSync(water.undoLast(kToday));
        state.ResumeTiming();
        // Loaded inside the timed part on purpose, as in the benchmark above, so the two results
        // can be compared.
        const Settings settings = data.settings.load();
        benchmark::DoNotOptimize(computeStatsSnapshot(settings, stats, water, kToday));
    }
}
BENCHMARK(BM_StatsSnapshotAfterADrink)->Unit(benchmark::kMillisecond);

} // namespace
