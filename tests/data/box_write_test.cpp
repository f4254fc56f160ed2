// Appends that fail, and compaction.
#include "core/await_sync.h"
#include "box_test_util.h"
#include "data/sources/local/box_errors.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kibu {
namespace {

using namespace test;

// The folder and the io object belong to the fixture, so they outlive the boxes that the tests
// hold as local variables.
class BoxWriteTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FailingIo io;
    QString dataPath() const { return dir.filePath(QStringLiteral("b.cask")); }
};

TEST_F(BoxWriteTest, FailedAppendLeavesMemoryAndFileAsTheyWereAndReachesTheCaller) {
    auto box = openBox(dir.path(), QStringLiteral("b"), io);
    awaitSync(box->put(textKey(QStringLiteral("day")), "old"));
    awaitSync(box->add("zero"));
    const QByteArray before = readFile(dataPath());
    const auto end = box->endOffset();

    struct Case {
        const char* what;
        std::function<QCoro::Task<void>()> write;
    };
    // The last case is a coroutine that reaches the box through its captures. The closure must
    // live until the coroutine ends, which holds because this vector outlasts the loop.
    const std::vector<Case> cases{
        {"replacing a key", [&]() { return box->put(textKey(QStringLiteral("day")), "new"); }},
        {"a new text key", [&]() { return box->put(textKey(QStringLiteral("other")), "x"); }},
        {"a new integer key",
         [&]() -> QCoro::Task<void> { co_await box->add("one"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Aims at the very next write. It is set again for each case because the failed write
        // before it was counted as well.
        io.failWriteNumber = io.writes;
        EXPECT_THROW(awaitSync(c.write()), BoxError);
        EXPECT_EQ(box->get(textKey(QStringLiteral("day"))), QByteArray("old"));
        EXPECT_EQ(box->size(), 2u);
        // The one integer key so far is 0, given to "zero" by the first add. A failed add must not
        // raise it.
        EXPECT_EQ(box->highestIntKey(), 0);
        EXPECT_EQ(box->staleCount(), 0);
        EXPECT_EQ(box->endOffset(), end);
        EXPECT_EQ(readFile(dataPath()), before) << "the half-written frame must be taken back";
    }

    // The box goes on normally, and a reopen sees exactly the successful writes.
    EXPECT_EQ(awaitSync(box->add("one")), 1u);
    box.reset();
    auto reopened = openBox(dir.path());
    EXPECT_EQ(reopened->get(textKey(QStringLiteral("day"))), QByteArray("old"));
    EXPECT_EQ(reopened->get(intKey(1)), QByteArray("one"));
    EXPECT_EQ(reopened->size(), 3u);
}

TEST_F(BoxWriteTest, CompactionAtThe61stStaleWith100KeysAndThe151stWith1000) {
    for (const auto& [live, expectedStale] : {std::pair{100, 61}, std::pair{1000, 151}}) {
        SCOPED_TRACE(live);
        QTemporaryDir here;
        auto box = openBox(here.path());
        // Pads the number to four digits, so 7 becomes "k0007".
        auto keyOf = [](int i) { return textKey(QStringLiteral("k%1").arg(i, 4, 10, QLatin1Char('0'))); };
        for (int i = 0; i < live; ++i)
            awaitSync(box->put(keyOf(i), QByteArray::number(i)));
        int compactedAt = -1;
        // Each put replaces a different live key and so adds one stale frame. A count of 0 right
        // after a put can only mean that this put set off the compaction.
        for (int stale = 1; stale <= live && compactedAt < 0; ++stale) {
            awaitSync(box->put(keyOf(stale - 1), "new" + QByteArray::number(stale)));
            if (box->staleCount() == 0)
                compactedAt = stale;
        }
        // What compaction must leave: the untouched originals, then the rewrites, each frame
        // byte for byte and in its old order.
        QByteArray expectedFile;
        // With 100 keys and compaction at 61, the originals k0061 to k0099 come first, followed by
        // k0000 to k0060 with the values new1 to new61.
        for (int i = compactedAt; i < live; ++i)
            expectedFile += textFrame(std::get<QString>(keyOf(i)), QByteArray::number(i));
        for (int s = 1; s <= compactedAt; ++s)
            expectedFile += textFrame(std::get<QString>(keyOf(s - 1)), "new" + QByteArray::number(s));
        EXPECT_EQ(compactedAt, expectedStale);
        EXPECT_EQ(readFile(box->dataPath()), expectedFile);
        EXPECT_FALSE(QFile::exists(here.filePath(QStringLiteral("b.caskc"))));
        EXPECT_EQ(box->endOffset(), expectedFile.size());

        // Writing and reopening after the compaction keep working on the new offsets.
        awaitSync(box->put(keyOf(live - 1), "last"));
        // Closing and reopening makes the box rebuild its index from the file, so a wrong offset
        // kept after the compaction would show here.
        box.reset();
        auto reopened = openBox(here.path());
        EXPECT_EQ(reopened->size(), std::size_t(live));
        // The one stale frame is the original of the last key, which the rewrites above had not
        // touched and "last" has now replaced.
        EXPECT_EQ(reopened->staleCount(), 1);
        EXPECT_EQ(reopened->get(keyOf(live - 1)), QByteArray("last"));
        EXPECT_EQ(reopened->get(keyOf(0)), QByteArray("new1"));
    }
}

TEST_F(BoxWriteTest, FailedRenameKeepsTheOldFileAndRemovesTheCopy) {
    auto box = openBox(dir.path(), QStringLiteral("b"), io);
    // Ten puts to one key leave one live frame and nine stale ones, too few to compact by
    // themselves, so the test decides when compaction runs.
    for (int i = 0; i < 10; ++i)
        awaitSync(box->put(textKey(QStringLiteral("k")), QByteArray::number(i)));
    const QByteArray before = readFile(dataPath());
    io.failRename = true;
    EXPECT_THROW(box->compact(), BoxError);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("b.caskc"))));
    EXPECT_EQ(readFile(dataPath()), before);
    // The stale count must stay at 9, since the old file with all ten frames is still the one in
    // use.
    EXPECT_EQ(box->staleCount(), 9);

    // The box still appends to the old file.
    io.failRename = false;
    awaitSync(box->put(textKey(QStringLiteral("k")), "after"));
    box->compact();
    // A single frame remains: the ten older ones are gone, and the new value shows that the append
    // after the failure went to the right place.
    EXPECT_EQ(readFile(dataPath()), textFrame(QStringLiteral("k"), "after"));
}

} // namespace
} // namespace kibu
