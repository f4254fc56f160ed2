/*
 * Checks the CSV files made from the stored history byte for byte. Records go in through the stats
 * and water logs, the exporter reads them from the same database, and the files are read back from
 * a folder of their own.
 */
#include "history_fixture.h"
#include "presentation/features/stats/model/history_export.h"

#include <QFile>

namespace kibu {
namespace {

class HistoryExportTest : public test::HistoryFixture {
protected:
    // Separate from the database's folder, so the store's files never mix with the exported ones.
    QTemporaryDir target;

    // Opened without text mode, so the \r\n line ends survive on every platform. The marker tells
    // an absent file from an empty one.
    QByteArray read(const QString& name) {
        QFile f(QDir(target.path()).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

TEST_F(HistoryExportTest, WritesExactlyTheStoredRecords) {
    setToday({2025, 3, 7}, 9);
    // Starts before midnight and ends after it: the break counts for 6 March, the day it started.
    // Its microseconds must be written as six digits, while whole seconds get three.
    const auto start = LocalDateTime::of({2025, 3, 6}, 23, 58, 0, 123456);
    awaitSync(stats.recordBreak({start, start + std::chrono::minutes(5), BreakOutcome::completed,
                                 BreakType::scheduled, false}));
    // A skipped emergency break raises both the skipped and the emergency column for its day.
    const auto skipped = LocalDateTime::of({2025, 3, 7}, 10, 0);
    awaitSync(stats.recordBreak({skipped, skipped + std::chrono::seconds(40), BreakOutcome::skipped,
                                 BreakType::manual, true}));
    awaitSync(stats.addFocusMinutes(LocalDateTime::of({2025, 3, 7}, 11, 0)));
    drink({2025, 3, 7}, 250, 9, 5);
    drink({2025, 3, 7}, 500, 14, 30);
    awaitSync(water.recordSkip()); // skip counts are not drinks
    // A key that is not a day cannot come from Kibu; it stays out of the file.
    awaitSync(
        db.writeDaily(QStringLiteral("=cmd|' /C calc'!A0"), DailyStats{.breaksTaken = 1}.toJson()));

    HistoryExport exporter(db);
    EXPECT_TRUE(HistoryExport::existingIn(target.path()).isEmpty());
    exporter.writeTo(target.path());
    EXPECT_EQ(read("kibu-daily-stats.csv"),
              "date,breaks_taken,breaks_skipped,focus_minutes,emergency_skips\r\n"
              "2025-03-06,1,0,0,0\r\n"
              "2025-03-07,0,1,1,1\r\n");
    EXPECT_EQ(read("kibu-break-sessions.csv"),
              "start,end,outcome,type,emergency\r\n"
              "2025-03-06T23:58:00.123456,2025-03-07T00:03:00.123456,completed,scheduled,false\r\n"
              "2025-03-07T10:00:00.000,2025-03-07T10:00:40.000,skipped,manual,true\r\n");
    EXPECT_EQ(read("kibu-water-entries.csv"), "time,ml\r\n"
                                              "2025-03-07T09:05:00.000,250\r\n"
                                              "2025-03-07T14:30:00.000,500\r\n");
    EXPECT_EQ(HistoryExport::existingIn(target.path()), HistoryExport::fileNames());
}

TEST_F(HistoryExportTest, EmptyHistoryGivesHeadersOnlyAndAMissingFolderIsAnError) {
    HistoryExport exporter(db);
    exporter.writeTo(target.path());
    EXPECT_EQ(read("kibu-water-entries.csv"), "time,ml\r\n");
    // A folder that does not exist is reported as an error, not created.
    EXPECT_THROW(exporter.writeTo(target.filePath("gone")), std::runtime_error);
}

} // namespace
} // namespace kibu
