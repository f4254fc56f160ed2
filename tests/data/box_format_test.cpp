// The bytes of box files: what is written, and how hand-made files open.
#include "core/await_sync.h"
#include "box_test_util.h"
#include "data/sources/local/box_errors.h"
#include "support/log_capture.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

namespace kibu {
namespace {

using namespace test;

// Does no bounds check, so callers first make sure that the frame has the expected size.
std::uint32_t le32(const QByteArray& b, int at) { return box_frame::readU32(b.constData() + at); }

// Computes the checksum with zlib directly, as a second opinion on the box code's own. It covers
// the first size bytes, which for a frame means all but its last four, the length field included.
std::uint32_t zlibCrc(const QByteArray& b, int size) {
    return std::uint32_t(crc32(crc32(0, Z_NULL, 0), reinterpret_cast<const Bytef*>(b.constData()),
                               uInt(size)));
}

// Gives each test an empty directory of its own, removed afterwards. The default file name is that
// of the box openBox opens when no name is passed, so path() points at that box's data file.
class BoxFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& file = QStringLiteral("b.cask")) const { return dir.filePath(file); }
};

TEST(BoxFrameTest, TextKeyFrameMatchesTheLayout) {
    const QByteArray value(120, 'v');
    const QByteArray frame = textFrame(QStringLiteral("2025-03-07"), value);
    // The offsets below follow from this sum: the key starts at 6 and takes 10 bytes, one byte
    // follows at 16, the value's length is at 17, the value at 21 and the checksum at 21 + 120 =
    // 141. The length at the front counts the whole frame, itself and the checksum included.
    ASSERT_EQ(frame.size(), 145); // 4 + 1 + 1 + 10 + 1 + 4 + 120 + 4
    EXPECT_EQ(le32(frame, 0), 145u);
    EXPECT_EQ(frame[4], char(1));
    EXPECT_EQ(frame[5], char(10));
    EXPECT_EQ(frame.mid(6, 10), QByteArray("2025-03-07"));
    EXPECT_EQ(frame[16], char(4));
    EXPECT_EQ(le32(frame, 17), 120u);
    EXPECT_EQ(frame.mid(21, 120), value);
    EXPECT_EQ(le32(frame, 141), zlibCrc(frame, 141));
}

TEST(BoxFrameTest, IntegerKeyAndDeleteFramesMatchTheLayout) {
    const QByteArray frame = intFrame(0x01020304, QByteArray("{}"));
    ASSERT_EQ(frame.size(), 4 + 1 + 4 + 1 + 4 + 2 + 4);
    // A zero byte marks an integer key, then come its four bytes, lowest first: 0x01020304 is
    // stored as 04 03 02 01. There is no key length, because the size is fixed.
    EXPECT_EQ(frame.mid(4, 5), QByteArray::fromHex("0004030201"));
    EXPECT_EQ(le32(frame, 16), zlibCrc(frame, 16));

    const QByteArray del = deleteFrame(textKey(QStringLiteral("k")));
    // A delete frame ends right after the key: it has no value part, and that absence is what
    // tells it from a put.
    ASSERT_EQ(del.size(), 4 + 1 + 1 + 1 + 4);
    EXPECT_EQ(del.mid(4, 3), QByteArray::fromHex("01016b"));
    EXPECT_EQ(le32(del, 7), zlibCrc(del, 7));
}

TEST(BoxFrameTest, NonAsciiKeysAreCountedInUtf8Bytes) {
    const QByteArray frame = textFrame(QStringLiteral("caf\u00e9"), QByteArray("x"));
    // Four characters but five bytes, as the accented letter takes two. The length has one byte,
    // so 255 bytes is the longest key, and the 256 below must be refused rather than wrap to 0.
    EXPECT_EQ(frame[5], char(5));
    const QString tooLong(128, QChar(0x00e9)); // 256 bytes
    EXPECT_THROW(textFrame(tooLong, "x"), std::invalid_argument);
}

TEST_F(BoxFileTest, WritesFramesInOrderOfThePuts) {
    auto box = openBox(dir.path());
    awaitSync(box->put(textKey(QStringLiteral("2025-03-07")), QByteArray(120, 'v')));
    // Numbering looks at integer keys alone, so the text key already in the box does not shift it.
    EXPECT_EQ(awaitSync(box->add("first")), 0u);
    EXPECT_EQ(awaitSync(box->add("second")), 1u);
    EXPECT_EQ(readFile(path()), textFrame(QStringLiteral("2025-03-07"), QByteArray(120, 'v')) +
                                    intFrame(0, "first") + intFrame(1, "second"));
    // The end offset is where the next frame will be appended, so it has to match the file
    // exactly.
    EXPECT_EQ(box->endOffset(), readFile(path()).size());
}

TEST_F(BoxFileTest, KeysAreOrderedIntegersFirstThenTextByCodeUnit) {
    {
        auto box = openBox(dir.path());
        // Put out of order on purpose, so that insertion order cannot pass for sorted order.
        for (const char* key : {"2025-03-08", "2025-03-07:skipped", "2025-03-07", "2024-12-31"})
            awaitSync(box->put(textKey(QString::fromLatin1(key)), "v"));
        awaitSync(box->put(intKey(10), "ten"));
        awaitSync(box->put(intKey(2), "two"));
        EXPECT_EQ(box->highestIntKey(), 10);
        // The new key follows the highest one, 10, and not the one put last, 2.
        EXPECT_EQ(awaitSync(box->add("next")), 11u);
    }
    // Reopening rebuilds the index from frames that lie in the order of the puts, so the sorting
    // has to come from the box. A key that is the start of another sorts before it.
    auto box = openBox(dir.path());
    const std::vector<BoxKey> expected{intKey(2),
                                       intKey(10),
                                       intKey(11),
                                       textKey(QStringLiteral("2024-12-31")),
                                       textKey(QStringLiteral("2025-03-07")),
                                       textKey(QStringLiteral("2025-03-07:skipped")),
                                       textKey(QStringLiteral("2025-03-08"))};
    EXPECT_EQ(box->keys(), expected);
    EXPECT_EQ(box->highestIntKey(), 11);
    EXPECT_EQ(box->values()[0], QByteArray("two"));
}

TEST_F(BoxFileTest, EmptyFileOpensEmptyAndCountsIntegerKeysFromZero) {
    writeFile(path(), {});
    auto box = openBox(dir.path());
    EXPECT_EQ(box->size(), 0u);
    // Minus one stands for no integer key yet, which makes the first added key 0.
    EXPECT_EQ(box->highestIntKey(), -1);
    EXPECT_EQ(awaitSync(box->add("a")), 0u);
    EXPECT_EQ(awaitSync(box->add("b")), 1u);
}

TEST_F(BoxFileTest, MissingDirectoryIsCreatedAndNameLowerCased) {
    const QString nested = dir.filePath(QStringLiteral("a/b/"));
    // Both the parent and the nested folder are missing, and the trailing slash must not end up in
    // the file names.
    auto box = openBox(nested, QStringLiteral("Daily_Stats"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("a/b/daily_stats.cask"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("a/b/daily_stats.lock"))));
}

TEST_F(BoxFileTest, TornTailIsCutBackToTheLastWholeFrame) {
    const QByteArray good = textFrame(QStringLiteral("a"), "1") + intFrame(0, "2");
    // The whole frame would be 23 bytes. Nine bytes hold the length and the integer key, so the
    // start looks sound and the tear shows only because the stated length runs past the end of the
    // file.
    const QByteArray torn = intFrame(1, "three").left(9);
    writeFile(path(), good + torn);
    LogCapture log;
    auto box = openBox(dir.path());
    EXPECT_EQ(box->size(), 2u);
    EXPECT_EQ(box->get(intKey(0)), QByteArray("2"));
    EXPECT_EQ(readFile(path()), good);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].startsWith(QStringLiteral("Box: Recovering corrupted box. ")));
    // The next frame goes where the torn one began.
    EXPECT_EQ(awaitSync(box->add("x")), 1u);
    // Key 1 is handed out again because the torn frame that carried it was never taken into the
    // box.
    EXPECT_EQ(readFile(path()), good + intFrame(1, "x"));
}

TEST_F(BoxFileTest, DamagedMiddleFrameIsCutOffButKeptBesideTheBoxByteForByte) {
    QByteArray bad = intFrame(1, "bad");
    // The last four bytes are the checksum and the one before them is the final "d", so this turns
    // "bad" into "bXd". The length stays right and the checksum no longer matches.
    bad[bad.size() - 6] = 'X'; // a flipped byte in the value
    const QByteArray good = intFrame(0, "ok");
    // The second frame is whole, but reading stops at the damage and it is cut off too. That is
    // why the copy must hold both frames.
    const QByteArray cutOff = bad + intFrame(2, "recorded after the damage");
    writeFile(path(), good + cutOff);
    LogCapture log;
    auto box = openBox(dir.path());
    EXPECT_EQ(box->keys(), std::vector<BoxKey>{intKey(0)});
    EXPECT_EQ(readFile(path()), good);

    const QStringList copies = QDir(dir.path()).entryList({QStringLiteral("b.damaged-*")});
    ASSERT_EQ(copies.size(), 1);
    const QString copy = dir.filePath(copies[0]);
    EXPECT_EQ(readFile(copy), cutOff);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].contains(path())) << log.lines()[0].toStdString();
    EXPECT_TRUE(log.lines()[0].contains(copy)) << log.lines()[0].toStdString();

    // Damaged again in the same second: the first copy stays as it was.
    box.reset();
    writeFile(path(), good + cutOff);
    // The box is closed again at once; the call is here for the repair it performs on opening.
    openBox(dir.path());
    const QStringList both = QDir(dir.path()).entryList({QStringLiteral("b.damaged-*")});
    ASSERT_EQ(both.size(), 2);
    for (const QString& name : both)
        EXPECT_EQ(readFile(dir.filePath(name)), cutOff);
}

// The copy of the damaged end has to be written before the file is cut. If that write fails, the
// open fails as well, with the data file as it was and no partial copy left beside it.
TEST_F(BoxFileTest, ABoxWhoseDamagedEndCannotBeKeptIsNotCut) {
    const QByteArray bytes = intFrame(0, "ok") + intFrame(1, "torn").left(7);
    writeFile(path(), bytes);
    FailingIo io;
    io.failNextWrite();
    EXPECT_THROW(openBox(dir.path(), QStringLiteral("b"), io), BoxError);
    EXPECT_EQ(readFile(path()), bytes);
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("b.damaged-*")}).isEmpty());
}

TEST_F(BoxFileTest, ThreeByteFileOpensEmptyAndIsTruncated) {
    // Too short even for the four-byte length, so there is no frame to judge and the bytes count
    // as a torn tail.
    writeFile(path(), QByteArray("\x05\x00\x00", 3));
    auto box = openBox(dir.path());
    EXPECT_EQ(box->size(), 0u);
    EXPECT_EQ(readFile(path()).size(), 0);
}

TEST_F(BoxFileTest, FirstLengthBeyondTheFileIsATornTail) {
    QByteArray bytes = intFrame(0, "hello");
    // This is the lowest byte of the length and the higher ones are zero, so the frame claims 200
    // bytes in a file of 23. A frame that cannot fit is taken for an interrupted write even when
    // it is the first one.
    bytes[0] = char(200); // claims 200 bytes, the file has fewer
    writeFile(path(), bytes);
    auto box = openBox(dir.path());
    EXPECT_EQ(box->size(), 0u);
    EXPECT_EQ(readFile(path()).size(), 0);
}

// When the very first frame is complete but fails its checksum, cutting back would leave an empty
// box. The open is refused instead, and the message has to tell the user which file it is and what
// can be done.
TEST_F(BoxFileTest, DamagedFirstFrameStopsTheOpenNamesTheFileAndChangesNothing) {
    QByteArray bytes = textFrame(QStringLiteral("2025-03-07"), "{\"breaksTaken\":1}") +
                       textFrame(QStringLiteral("2025-03-08"), "{}");
    // Changes one letter without changing any length, so the checksum is the sole sign of the
    // damage.
    bytes[bytes.indexOf("breaksTaken")] = 'B'; // wrong checksum, plausible length
    writeFile(path(), bytes);
    try {
        openBox(dir.path());
        FAIL() << "the open must fail";
    } catch (const BoxDamagedError& error) {
        const QString message = QString::fromUtf8(error.what());
        EXPECT_TRUE(message.contains(path())) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("Kibu has not changed the file")));
        EXPECT_TRUE(message.contains(QStringLiteral("move the file out of that folder")));
        EXPECT_TRUE(message.contains(QStringLiteral("empty history")));
    }
    EXPECT_EQ(readFile(path()), bytes);
    // The lock is released with the failed open: the file can be opened once it is fixed.
    writeFile(path(), {});
    EXPECT_NO_THROW(openBox(dir.path()));
}

TEST_F(BoxFileTest, ChecksumValidFrameWithUnknownKeyKindStopsTheOpen) {
    QByteArray frame = intFrame(0, "x");
    frame[4] = char(7);
    const QByteArray body = frame.left(frame.size() - 4);
    frame = body;
    // With a fresh checksum the frame counts as intact, which leaves the unknown key kind as the
    // one thing wrong. Such a frame is not treated as damage to be cut off, even with a good frame
    // before it.
    box_frame::appendU32(frame, zlibCrc(body, int(body.size())));
    writeFile(path(), intFrame(5, "fine") + frame);
    try {
        openBox(dir.path());
        FAIL() << "the open must fail";
    } catch (const BoxFrameError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what())
                        .startsWith(QStringLiteral(
                            "Unsupported key type. Frame might be corrupted.")));
    }
}

TEST_F(BoxFileTest, DeleteFramesRemoveKeysAndCountAsStale) {
    writeFile(path(), textFrame(QStringLiteral("a"), "1") + textFrame(QStringLiteral("b"), "2") +
                          deleteFrame(textKey(QStringLiteral("a"))) + intFrame(3, "x") +
                          deleteFrame(intKey(3)) + deleteFrame(textKey(QStringLiteral("zz"))));
    auto box = openBox(dir.path());
    EXPECT_EQ(box->keys(), std::vector<BoxKey>{textKey(QStringLiteral("b"))});
    EXPECT_EQ(box->staleCount(), 2); // deleting a missing key replaces nothing
    // Key 3 is deleted but still counts for the numbering, so an added value gets 4 and a used
    // number is not given out again.
    EXPECT_EQ(box->highestIntKey(), 3);
    EXPECT_EQ(awaitSync(box->add("y")), 4u);
}

TEST_F(BoxFileTest, TwoPutsOfOneKeyLeaveTwoFramesAndOneStaleAfterReopening) {
    {
        auto box = openBox(dir.path());
        awaitSync(box->put(textKey(QStringLiteral("k")), "old"));
        awaitSync(box->put(textKey(QStringLiteral("k")), "new"));
        EXPECT_EQ(box->staleCount(), 1);
    }
    // A put appends and does not overwrite, so the old frame stays in the file. Reading the file
    // again must reach the same stale count as the running box did.
    EXPECT_EQ(readFile(path()), textFrame(QStringLiteral("k"), "old") + textFrame(QStringLiteral("k"), "new"));
    auto box = openBox(dir.path());
    EXPECT_EQ(box->get(textKey(QStringLiteral("k"))), QByteArray("new"));
    EXPECT_EQ(box->staleCount(), 1);
}

// Values are read from the file when asked for: bytes changed behind the box's back read as
// absent, never as another key's value, and leave the other values readable.
TEST_F(BoxFileTest, AValueWhoseFrameWasChangedOnDiskReadsAsAbsent) {
    auto box = openBox(dir.path());
    awaitSync(box->put(textKey(QStringLiteral("a")), "first"));
    awaitSync(box->put(intKey(7), "second"));
    awaitSync(box->put(textKey(QStringLiteral("b")), "third"));
    QByteArray bytes = readFile(path());
    // The first frame is 21 bytes long. Offset 10 in the second comes after its length, kind, key
    // and one more byte, so it hits the lowest byte of the value's length and turns 6 into 88.
    bytes[textFrame(QStringLiteral("a"), "first").size() + 10] = 'X'; // inside the second frame
    {
        // ReadWrite keeps the file's content and size, so the bytes are replaced in place while
        // the box still has the file open.
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write(bytes);
    }
    EXPECT_EQ(box->get(intKey(7)), std::nullopt);
    EXPECT_EQ(box->get(textKey(QStringLiteral("a"))), QByteArray("first"));
    // Values that cannot be read are left out, so this list can be shorter than the number of keys
    // and must not be paired with them by position.
    EXPECT_EQ(box->values(), (std::vector<QByteArray>{"first", "third"}));
    EXPECT_EQ(box->size(), 3u); // the key stays: a later put gives it a readable value again
    awaitSync(box->put(intKey(7), "again"));
    EXPECT_EQ(box->get(intKey(7)), QByteArray("again"));
}

TEST_F(BoxFileTest, LeftOverCompactionCopy) {
    const QByteArray copy = intFrame(0, "compacted");
    {
        SCOPED_TRACE("copy without data file: it becomes the data file");
        // With no data file present, the copy is the sole record of the box's content, so dropping
        // it would lose everything.
        writeFile(path(QStringLiteral("b.caskc")), copy);
        LogCapture log;
        auto box = openBox(dir.path());
        EXPECT_EQ(box->get(intKey(0)), QByteArray("compacted"));
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("b.caskc"))));
        EXPECT_EQ(readFile(path()), copy);
        EXPECT_TRUE(log.lines().contains(QStringLiteral("Box: Restoring compacted file.")));
    }
    {
        SCOPED_TRACE("copy beside the data file: an unfinished compaction, dropped");
        // Builds on the block above, which left a complete data file and closed its box. Now the
        // data file wins: the value read is "compacted", not "partial".
        writeFile(path(QStringLiteral("b.caskc")), intFrame(0, "partial"));
        auto box = openBox(dir.path());
        EXPECT_EQ(box->get(intKey(0)), QByteArray("compacted"));
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("b.caskc"))));
    }
}

TEST_F(BoxFileTest, SecondOpenWhileOpenSaysKibuIsAlreadyRunning) {
    auto first = openBox(dir.path());
    awaitSync(first->add("kept"));
    try {
        openBox(dir.path());
        FAIL() << "the second open must fail";
    } catch (const BoxLockedError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QStringLiteral("Kibu is already running")))
            << error.what();
    }
    // A refused second open must leave the first box usable, and closing the first one frees the
    // name for the next.
    EXPECT_EQ(first->get(intKey(0)), QByteArray("kept"));
    first.reset();
    EXPECT_EQ(openBox(dir.path())->get(intKey(0)), QByteArray("kept"));
}

} // namespace
} // namespace kibu
