/*
 * Runs StatsRepository against a StatsDatabase in a temporary folder, with a fake clock set to 7
 * March 2025, 09:00, and an io object that can make the next write fail. Breaks and focus minutes
 * go in through the repository, whose writes are waited for, and come back through its queries or
 * straight from the boxes underneath. Some tests put raw JSON or text into the database instead,
 * to pin down how the reading side treats it. The database has to be open before the repository is
 * used, and the fixture sees to that before each test body.
 */
#include "core/await_sync.h"
#include "box_test_util.h"
#include "data/repositories/stats_repository.h"
#include "data/sources/local/stats_database.h"
#include "support/fake_clock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kibu {
namespace {

using namespace test;

// The order of the members matters: the database is built on io, and the repository on the
// database and the clock, so each comes after what it uses and is destroyed before it. The folder
// comes first and so is removed last, once the database that has files open in it is gone.
class StatsRepositoryTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FailingIo io;
    StatsDatabase db{io};
    // "Today" is 7 March 2025 until a test moves the clock, and the literal dates in the tests are
    // chosen around it.
    FakeClock clock{LocalDateTime::of(QDate(2025, 3, 7), 9, 0)};
    StatsRepository repo{db, clock};

    void SetUp() override { awaitSync(db.open(dir.path())); }

    // Builds a five-minute break that starts on the full hour, so hour 10 gives 10:00 to 10:05.
    // Tests that record several breaks on one day pass different hours to fix their order.
    static BreakSession session(QDate day, BreakOutcome outcome, int hour = 10,
                                bool emergency = false, BreakType type = BreakType::scheduled) {
        const auto start = LocalDateTime::of(day, hour, 0);
        return BreakSession{start, start + minutes(5), outcome, type, emergency};
    }
    // Waits for the write, so the day can be read straight afterwards and a failed write throws
    // from this call.
    void completed(QDate day, int hour = 10) {
        awaitSync(repo.recordBreak(session(day, BreakOutcome::completed, hour)));
    }
    void skipped(QDate day, int hour = 10, bool emergency = false) {
        awaitSync(repo.recordBreak(session(day, BreakOutcome::skipped, hour, emergency)));
    }
};

TEST_F(StatsRepositoryTest, EmptyStoreReadsAsZeros) {
    EXPECT_EQ(repo.getToday(), DailyStats{});
    EXPECT_EQ(repo.currentStreak(), 0);
    EXPECT_EQ(repo.skippedInARow(), 0);
    EXPECT_EQ(repo.lifetimeTotals(), LifetimeTotals{});
    EXPECT_TRUE(repo.getSessions(QDate(2025, 3, 7)).empty());
}

TEST_F(StatsRepositoryTest, StoresRecordsAsCompactJsonInMemberOrder) {
    // The odd microseconds show that the fraction of a second is stored in full and not cut to
    // milliseconds.
    const auto start = LocalDateTime::of(QDate(2025, 3, 7), 14, 5, 9, 123456);
    awaitSync(repo.recordBreak(
        BreakSession{start, start + seconds(300), BreakOutcome::skipped, BreakType::manual, true}));
    // The first session in an empty box gets the integer key 0. The text is compared byte by byte,
    // so the order of the members and the lack of spaces are part of the stored format.
    EXPECT_EQ(db.sessions().get(intKey(0)),
              QByteArray(R"({"start":"2025-03-07T14:05:09.123456","end":"2025-03-07T14:10:09.123456",)"
                         R"("outcome":"skipped","type":"manual","emergency":true})"));
    // An emergency skip raises both skip counters, and the streak stays at 0 because no break was
    // completed that day.
    EXPECT_EQ(db.daily().get(textKey(QStringLiteral("2025-03-07"))),
              QByteArray(R"({"breaksTaken":0,"focusMinutes":0,"skipsUsed":1,"emergencySkipsUsed":1,"streak":0})"));
    const BreakSession expected{start, start + seconds(300), BreakOutcome::skipped,
                                BreakType::manual, true};
    EXPECT_EQ(repo.getSessions(QDate(2025, 3, 7)), std::vector<BreakSession>{expected});
}

// The streak is settled by the first completed break of a day. The one at 11:00 raises only
// breaksTaken, and the skips after it do not take the streak away. Of the two skips one is an
// emergency, hence skipsUsed 2 and emergencySkipsUsed 1.
TEST_F(StatsRepositoryTest, FirstCompletedBreakStartsAStreakAndLaterOnesKeepIt) {
    const QDate day(2025, 3, 7);
    completed(day);
    EXPECT_EQ(repo.getDailyStats(day), (DailyStats{.breaksTaken = 1, .streak = 1}));
    completed(day, 11);
    skipped(day, 12, /*emergency=*/true);
    skipped(day, 13);
    EXPECT_EQ(repo.getDailyStats(day),
              (DailyStats{.breaksTaken = 2, .skipsUsed = 2, .emergencySkipsUsed = 1, .streak = 1}));
}

// The break on the earlier day gives that day a streak of 1. The later day then gets 1 + 1 = 2 if
// the earlier one is the calendar day just before it, and otherwise starts again at 1.
TEST_F(StatsRepositoryTest, StreakLooksAtThePreviousCalendarDay) {
    struct Case {
        QDate before;
        QDate day;
        int streak;
    };
    const Case cases[] = {
        {QDate(2025, 3, 6), QDate(2025, 3, 7), 2},
        {QDate(2025, 1, 31), QDate(2025, 2, 1), 2},   // month end
        {QDate(2024, 12, 31), QDate(2025, 1, 1), 2},  // year end
        {QDate(2024, 2, 29), QDate(2024, 3, 1), 2},   // leap day
        {QDate(2023, 2, 28), QDate(2023, 3, 1), 2},   // no leap day
        {QDate(2024, 2, 28), QDate(2024, 3, 1), 1},   // 29 February lies between
        {QDate(2025, 3, 5), QDate(2025, 3, 7), 1},    // a day without breaks
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString());
        // Each case needs its own store. In a shared one the last row would find 7 March already
        // holding the streak of 2 from the first row, and a further break would not change it.
        QTemporaryDir fresh;
        StatsDatabase store;
        awaitSync(store.open(fresh.path()));
        StatsRepository stats(store, clock);
        awaitSync(stats.recordBreak(session(c.before, BreakOutcome::completed)));
        awaitSync(stats.recordBreak(session(c.day, BreakOutcome::completed)));
        EXPECT_EQ(stats.getDailyStats(c.day).streak, c.streak);
    }
}

TEST_F(StatsRepositoryTest, ThreeDaysMakeAStreakOfThreeAndADayOfSkipsEndsIt) {
    completed(QDate(2025, 3, 1));
    completed(QDate(2025, 3, 2));
    completed(QDate(2025, 3, 3));
    EXPECT_EQ(repo.getDailyStats(QDate(2025, 3, 3)).streak, 3);
    // The 4th now has a record, but one with streak 0. The next day must build on that value and
    // not on the mere presence of a record, so the 5th gets 0 + 1 = 1.
    skipped(QDate(2025, 3, 4));
    completed(QDate(2025, 3, 5));
    EXPECT_EQ(repo.getDailyStats(QDate(2025, 3, 5)).streak, 1);
}

TEST_F(StatsRepositoryTest, CurrentStreakSurvivesUntilTodayIsOver) {
    // Writes yesterday's record directly, so a streak of 5 needs no five days of breaks. With
    // nothing recorded today, currentStreak falls back to yesterday's 5, and today's first
    // completed break makes it 6.
    awaitSync(db.writeDaily(QStringLiteral("2025-03-06"),
                              DailyStats{.breaksTaken = 2, .streak = 5}.toJson()));
    EXPECT_EQ(repo.currentStreak(), 5);
    completed(QDate(2025, 3, 7));
    EXPECT_EQ(repo.getToday().streak, 6);
    EXPECT_EQ(repo.currentStreak(), 6);
    // The record of the 7th still says 6, but it is neither today's nor yesterday's any more, so
    // it no longer counts.
    clock.set(LocalDateTime::of(QDate(2025, 3, 9), 8, 0)); // the 8th passed without a break
    EXPECT_EQ(repo.currentStreak(), 0);
}

// The break runs from 23:58 to 00:03 on the 8th. Both the day's counters and the session list go
// by the start, so the 8th stays empty.
TEST_F(StatsRepositoryTest, BreakAcrossMidnightCountsOnTheDayItStarted) {
    const auto start = LocalDateTime::of(QDate(2025, 3, 7), 23, 58);
    awaitSync(repo.recordBreak(BreakSession{start, start + minutes(5), BreakOutcome::completed,
                                              BreakType::scheduled, false}));
    EXPECT_EQ(repo.getDailyStats(QDate(2025, 3, 7)).breaksTaken, 1);
    EXPECT_EQ(repo.getDailyStats(QDate(2025, 3, 8)), DailyStats{});
    EXPECT_EQ(repo.getSessions(QDate(2025, 3, 7)).size(), 1u);
    EXPECT_TRUE(repo.getSessions(QDate(2025, 3, 8)).empty());
}

TEST_F(StatsRepositoryTest, SkippedInARowCountsBackFromTheLatestOverTodayAndYesterday) {
    const QDate today(2025, 3, 7), yesterday(2025, 3, 6);
    skipped(QDate(2025, 3, 5), 20); // the day before yesterday does not count
    completed(yesterday, 9);
    skipped(yesterday, 15);
    skipped(today, 8);
    // Counting back from the latest gives today 8:00 and yesterday 15:00, then stops at the break
    // completed yesterday at 9:00.
    EXPECT_EQ(repo.skippedInARow(), 2);
    // Recorded last, but it started before the others of today: order is by start.
    skipped(today, 7);
    EXPECT_EQ(repo.skippedInARow(), 3);
    // The completed break at 9:00 is now the latest session, so the count ends before it reaches a
    // skip.
    completed(today, 9);
    EXPECT_EQ(repo.skippedInARow(), 0);

    // The two days looked at are now the 8th and the 9th, and neither has a session.
    clock.set(LocalDateTime::of(QDate(2025, 3, 9), 12, 0));
    EXPECT_EQ(repo.skippedInARow(), 0) << "nothing yesterday or today";
}

// The breaks add up to 1 + 2 = 3, with the skip left out. The three focus calls at 9:00, 9:01 and
// 9:02 add one minute each, on a day that has no breaks at all, so such a day must be summed too.
TEST_F(StatsRepositoryTest, LifetimeTotalsSumEveryDay) {
    completed(QDate(2024, 12, 31));
    completed(QDate(2025, 3, 7));
    completed(QDate(2025, 3, 7), 11);
    skipped(QDate(2025, 3, 7), 12);
    for (int i = 0; i < 3; ++i)
        awaitSync(repo.addFocusMinutes(LocalDateTime::of(QDate(2025, 1, 1), 9, i)));
    EXPECT_EQ(repo.lifetimeTotals(), (LifetimeTotals{3, 3}));
}

TEST_F(StatsRepositoryTest, MissingMembersReadAsZeroAndMissingEmergencyAsFalse) {
    awaitSync(db.writeDaily(QStringLiteral("2025-03-07"),
                              nlohmann::ordered_json::parse(R"({"breaksTaken":2,"streak":3})")));
    EXPECT_EQ(repo.getToday(), (DailyStats{.breaksTaken = 2, .streak = 3}));
    awaitSync(db.addSession(nlohmann::ordered_json::parse(
        R"({"start":"2025-03-07T10:00:00.000","end":"2025-03-07T10:05:00.000","outcome":"skipped","type":"away"})")));
    // This record lacks its end, outcome and type. Unlike a missing emergency flag, these have no
    // default, so the whole session is dropped from the list.
    awaitSync(db.addSession(nlohmann::ordered_json::parse(R"({"start":"2025-03-07T11:00:00.000"})")));
    const auto sessions = repo.getSessions(QDate(2025, 3, 7));
    ASSERT_EQ(sessions.size(), 1u) << "an incomplete record is left out";
    EXPECT_FALSE(sessions[0].emergency);
    EXPECT_EQ(sessions[0].type, BreakType::away);
}

TEST_F(StatsRepositoryTest, ValuesThatAreNotRecordsReadAsEmpty) {
    // One readable day among the bad ones, to show that the lifetime totals pass over what they
    // cannot read and still count this break.
    completed(QDate(2025, 3, 6));
    // Two ways to fail: the first text is not JSON, while the second parses but is an array and
    // not an object.
    awaitSync(db.daily().put(textKey(QStringLiteral("2025-03-07")), "not json"));
    awaitSync(db.daily().put(textKey(QStringLiteral("2025-03-08")), "[1,2]"));
    // The three sessions fail at different stages: JSON that breaks off, an end that is not a
    // time, and an outcome that is not a known name.
    awaitSync(db.sessions().add("{\"start\":"));
    awaitSync(db.sessions().add(R"({"start":"2025-03-07T10:00:00.000","end":"x",)"
                                  R"("outcome":"completed","type":"scheduled"})"));
    awaitSync(db.sessions().add(R"({"start":"2025-03-07T10:00:00.000","end":"2025-03-07T10:05:00.000",)"
                                  R"("outcome":"done","type":"scheduled"})"));
    EXPECT_EQ(repo.getToday(), DailyStats{});
    EXPECT_EQ(repo.getDailyStats(QDate(2025, 3, 8)), DailyStats{});
    EXPECT_EQ(repo.lifetimeTotals(), (LifetimeTotals{1, 0}));
    EXPECT_TRUE(repo.getSessions(QDate(2025, 3, 7)).empty());
    EXPECT_EQ(repo.skippedInARow(), 0);
}

// The refused write must leave both boxes as they were: one session and one break taken, with no
// day counted for a session that was not stored.
TEST_F(StatsRepositoryTest, FailedSessionWriteLeavesTheDayAloneAndReachesTheCaller) {
    completed(QDate(2025, 3, 7), 9);
    io.failNextWrite();
    EXPECT_THROW(completed(QDate(2025, 3, 7), 10), BoxError);
    EXPECT_EQ(repo.getToday(), (DailyStats{.breaksTaken = 1, .streak = 1}));
    EXPECT_EQ(db.sessions().size(), 1u);

    // The earlier failure was used up by the break, so it has to be armed again for the focus
    // minute.
    io.failNextWrite();
    EXPECT_THROW(awaitSync(repo.addFocusMinutes(clock.now())), BoxError);
    EXPECT_EQ(repo.getToday().focusMinutes, 0);
}

TEST_F(StatsRepositoryTest, FocusMinuteAndFinishedBreakArrivingTogetherBothLand) {
    const QDate today(2025, 3, 7);
    // Both writes are started before either is waited for, and both change the record of the same
    // day. If each read the old record and wrote its own version, the later write would wipe out
    // the other's count.
    auto record = repo.recordBreak(session(today, BreakOutcome::completed));
    auto focus = repo.addFocusMinutes(LocalDateTime::of(today, 10, 5));
    awaitSync(std::move(record));
    awaitSync(std::move(focus));
    EXPECT_EQ(repo.getToday(), (DailyStats{.breaksTaken = 1, .focusMinutes = 1, .streak = 1}));
}

TEST_F(StatsRepositoryTest, DataSurvivesReopening) {
    completed(QDate(2025, 3, 6));
    completed(QDate(2025, 3, 7));
    awaitSync(repo.addFocusMinutes(clock.now()));
    StatsDatabase other;
    QTemporaryDir elsewhere;
    // The same files cannot be opened twice at once; copy them and open the copy.
    for (const char* name : {"daily_stats.cask", "break_sessions.cask", "water_entries.cask"})
        QFile::copy(dir.filePath(QString::fromLatin1(name)), elsewhere.filePath(QString::fromLatin1(name)));
    awaitSync(other.open(elsewhere.path()));
    // This repository has only the copied files to go on, so what it reads had reached the disk.
    // The streak of 2 comes from the breaks on the 6th and the 7th.
    StatsRepository reopened(other, clock);
    EXPECT_EQ(reopened.getToday(), (DailyStats{.breaksTaken = 1, .focusMinutes = 1, .streak = 2}));
    EXPECT_EQ(reopened.getSessions(QDate(2025, 3, 6)).size(), 1u);
}

} // namespace
} // namespace kibu
