// Prepares a stats history for the end-to-end check, written by the stats and water logs
// themselves: `kibu_stats_history_probe DOCUMENTS_DIR EXPECTED_DIR`. Relative to today it
// records completed breaks on the three days before today and two today (a streak of 4), one
// emergency-skipped break today, focus minutes and three drinks. Into EXPECTED_DIR it writes,
// from its own list of what it recorded, the lines the history export must produce.
#include "core/await_sync.h"
#include "core/clock.h"
#include "data/repositories/stats_repository.h"
#include "data/repositories/water_repository.h"
#include "data/sources/local/stats_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <map>

namespace {

using namespace kibu;

// The clock the logs read: set by hand to each moment being recorded.
class SetClock final : public Clock {
public:
    LocalDateTime now() const override { return now_; }
    MonotonicTime monotonic() const override { return {}; }
    LocalDateTime now_;
};

void write(const QString& path, const QByteArray& text) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        std::exit(3);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: kibu_stats_history_probe DOCUMENTS_DIR EXPECTED_DIR\n");
        return 2;
    }
    const QString documents = QString::fromLocal8Bit(argv[1]);
    const QString expected = QString::fromLocal8Bit(argv[2]);
    const QDate today = SystemClock().now().date();

    StatsDatabase db;
    awaitSync(db.open(documents));
    SetClock clock;
    StatsRepository stats(db, clock);
    WaterRepository water(db, clock);

    struct Day {
        int taken = 0, skipped = 0, emergency = 0, focus = 0;
    };
    std::map<QDate, Day> days;
    QByteArray sessions, drinks;
    auto session = [&](QDate day, int hour, BreakOutcome outcome, bool emergency) {
        const auto start = LocalDateTime::of(day, hour, 10, 0, 250000);
        const BreakSession s{start, start + std::chrono::minutes(5), outcome, BreakType::scheduled,
                             emergency};
        awaitSync(stats.recordBreak(s));
        sessions += (start.toIsoString() + QLatin1Char(',') + s.end.toIsoString() +
                     QLatin1Char(',') + toName(outcome) + QStringLiteral(",scheduled,") +
                     (emergency ? QStringLiteral("true") : QStringLiteral("false")))
                        .toUtf8() +
                    "\r\n";
        Day& d = days[day];
        (outcome == BreakOutcome::completed ? d.taken : d.skipped) += 1;
        d.emergency += emergency ? 1 : 0;
    };
    for (int back = 3; back >= 1; --back)
        for (int i = 0; i < back; ++i)
            session(today.addDays(-back), 9 + i, BreakOutcome::completed, false);
    session(today, 8, BreakOutcome::completed, false);
    session(today, 9, BreakOutcome::skipped, true);
    session(today, 10, BreakOutcome::completed, false);
    for (int m = 0; m < 3; ++m) {
        awaitSync(stats.addFocusMinutes(LocalDateTime::of(today, 8, m)));
        days[today].focus += 1;
    }
    for (const auto& [hour, ml] : {std::pair{8, 250}, std::pair{11, 500}, std::pair{13, 330}}) {
        clock.now_ = LocalDateTime::of(today, hour, 5, 30);
        awaitSync(water.add(ml));
        drinks +=
            (clock.now_.toIsoString() + QLatin1Char(',') + QString::number(ml)).toUtf8() + "\r\n";
    }

    QByteArray daily;
    for (const auto& [day, d] : days)
        daily += QStringLiteral("%1,%2,%3,%4,%5\r\n")
                     .arg(dayKey(day))
                     .arg(d.taken)
                     .arg(d.skipped)
                     .arg(d.focus)
                     .arg(d.emergency)
                     .toUtf8();
    QDir().mkpath(expected);
    const QDir out(expected);
    write(out.filePath("kibu-daily-stats.csv"),
          "date,breaks_taken,breaks_skipped,focus_minutes,emergency_skips\r\n" + daily);
    write(out.filePath("kibu-break-sessions.csv"),
          "start,end,outcome,type,emergency\r\n" + sessions);
    write(out.filePath("kibu-water-entries.csv"), "time,ml\r\n" + drinks);
    std::printf("streak %d, breaks today %lld\n", stats.currentStreak(),
                static_cast<long long>(stats.getToday().breaksTaken));
    return 0;
}
