// Bounded random mutation of box files: opening any file either works or fails with one of the
// two readable errors, never crashes, hangs or throws anything else.
#include "box_test_util.h"
#include "data/sources/local/box_errors.h"
#include "support/log_capture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <random>

namespace kibu {
namespace {

using namespace test;

// The seed covers the kinds of frame a box file can hold: text and integer keys, values, an empty
// value, and deletes. The day key is written twice, so its second frame replaces the first, while
// the deletes name keys that no earlier frame put. Mutations of these seven frames can therefore
// upset replacing and deleting as well as plain reading.
QByteArray seedFile() {
    QByteArray bytes;
    bytes += textFrame(QStringLiteral("2025-03-07"),
                       R"({"breaksTaken":2,"focusMinutes":95,"skipsUsed":1,"emergencySkipsUsed":0,"streak":4})");
    bytes += intFrame(0, R"({"start":"2025-03-07T10:00:00.000","end":"2025-03-07T10:05:00.000","outcome":"completed","type":"scheduled","emergency":false})");
    bytes += textFrame(QStringLiteral("2025-03-07:skipped"), "2");
    bytes += deleteFrame(textKey(QStringLiteral("gone")));
    bytes += intFrame(1, "");
    bytes += textFrame(QStringLiteral("2025-03-07"), R"({"breaksTaken":3})");
    bytes += deleteFrame(intKey(7));
    return bytes;
}

// Recomputes the checksum of every frame whose length field still fits, so that mutations reach
// the parts of the reader behind the checksum.
void reseal(QByteArray& bytes) {
    std::int64_t offset = 0;
    while (bytes.size() - offset >= 8) {
        // The length counts the whole frame, including its own four bytes and the four checksum
        // bytes at the end, so 8 is the least a frame can have.
        const std::uint32_t length = box_frame::readU32(bytes.constData() + offset);
        // A length that does not fit leaves no way to find the next frame, so resealing stops here
        // and the rest keeps its old checksums.
        if (length < 8 || length > bytes.size() - offset)
            return;
        // The checksum covers everything before it, the length field included. For a frame of
        // length 20 it is taken over bytes 0 to 15 and stored in bytes 16 to 19.
        const uLong sum = crc32(crc32(0, Z_NULL, 0),
                                reinterpret_cast<const Bytef*>(bytes.constData() + offset),
                                uInt(length - 4));
        QByteArray field;
        box_frame::appendU32(field, std::uint32_t(sum));
        bytes.replace(qsizetype(offset + length - 4), 4, field);
        offset += length;
    }
}

QByteArray mutate(QByteArray bytes, std::mt19937& random) {
    const int edits = 1 + int(random() % 4);
    for (int e = 0; e < edits; ++e) {
        // The empty case comes first because a remainder by zero is undefined. Otherwise the
        // result is a valid index, so cutting at it removes at least one byte.
        const auto at = [&] { return bytes.isEmpty() ? 0 : qsizetype(random() % bytes.size()); };
        switch (random() % 7) {
        case 0: // flip a bit
            if (!bytes.isEmpty())
                bytes[at()] = char(bytes[at()] ^ (1 << (random() % 8)));
            break;
        case 1: // random byte
            if (!bytes.isEmpty())
                bytes[at()] = char(random());
            break;
        case 2: // cut the file
            bytes.truncate(at());
            break;
        case 3: { // insert random bytes
            QByteArray junk(1 + int(random() % 16), '\0');
            for (auto& c : junk)
                c = char(random());
            bytes.insert(at(), junk);
            break;
        }
        case 4: { // an interesting length at a random place
            // The values crowd around the smallest legal length, 8, and include the largest signed
            // and unsigned 32-bit numbers to provoke overflow in offset sums.
            const std::uint32_t lengths[] = {0, 3, 7, 8, 9, 12, 255, 0x7fffffff, 0xffffffff};
            QByteArray field;
            box_frame::appendU32(field, lengths[random() % 9]);
            // The position is capped so that all four bytes overwrite existing ones and the file
            // does not grow: with 10 bytes, a draw of 8 becomes 6.
            if (bytes.size() >= 4)
                bytes.replace(std::min(at(), bytes.size() - 4), 4, field);
            break;
        }
        case 5: // a key or value kind byte
            if (!bytes.isEmpty())
                bytes[at()] = char(random() % 6);
            break;
        case 6: // duplicate a slice
            if (!bytes.isEmpty()) {
                const auto from = at();
                // The slice has 0 to 63 bytes and ends early at the end of the data. It can land
                // in the middle of another frame or even of its own source.
                bytes.insert(at(), bytes.mid(from, qsizetype(random() % 64)));
            }
            break;
        }
    }
    // Only half of the inputs are resealed, so the runs meet both stale checksums and bad contents
    // behind a matching checksum.
    if (random() % 2 == 0)
        reseal(bytes);
    return bytes;
}

TEST(BoxFuzzTest, MutatedFilesOpenOrFailWithAReadableError) {
    // A longer run: KIBU_BOX_FUZZ_SECONDS=60.
    const int seconds = qEnvironmentVariableIsSet("KIBU_BOX_FUZZ_SECONDS")
                            ? qEnvironmentVariableIntValue("KIBU_BOX_FUZZ_SECONDS")
                            : 2;
    // Each run draws a new seed. The trace adds it to any failure message, and with it the same
    // sequence of mutations can be produced again.
    const auto seed = std::random_device{}();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    const QByteArray seedBytes = seedFile();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("b.cask"));
    LogCapture quiet;

    int opened = 0, damaged = 0, unreadable = 0, runs = 0;
    // The run is bounded by time, not by a count. The number of seconds must be positive: with 0
    // the loop does not run and the three counts checked at the end stay 0.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        const QByteArray input = mutate(seedBytes, random);
        writeFile(path, input);
        ++runs;
        try {
            auto box = openBox(dir.path());
            ++opened;
            // A successful open leaves a file of whole frames that reopens to the same box.
            const auto keys = box->keys();
            const auto values = box->values();
            const auto end = box->endOffset();
            // The end offset, keys and values were taken above because the box is gone from here
            // on. Releasing it first means the file is read and reopened with no other box on it.
            box.reset();
            const QByteArray after = readFile(path);
            ASSERT_EQ(after.size(), end);
            // Comparing with the same number of leading input bytes allows a shorter file but no
            // rewritten or moved frame.
            ASSERT_EQ(after, input.left(after.size())) << "only a tail may be cut";
            auto again = openBox(dir.path());
            ASSERT_EQ(again->keys(), keys);
            ASSERT_EQ(again->values(), values);
            // The first open has already cut any broken tail, so the second must find nothing left
            // to change.
            ASSERT_EQ(readFile(path), after);
        } catch (const BoxDamagedError&) {
            ++damaged;
            ASSERT_EQ(readFile(path), input) << "a failed open must not change the file";
        } catch (const BoxFrameError&) {
            ++unreadable;
            ASSERT_EQ(readFile(path), input) << "a failed open must not change the file";
        } catch (const std::exception& error) {
            // The input goes into the message as hex, so the failing file can be rebuilt without
            // replaying the random sequence.
            FAIL() << "unexpected error: " << error.what() << " for "
                   << input.toHex().toStdString();
        }
    }
    std::printf("%d mutated files: %d opened, %d damaged first frame, %d unreadable frame\n",
                runs, opened, damaged, unreadable);
    // Each outcome must occur at least once; otherwise the loop could pass while the mutations
    // reach only one branch of opening.
    EXPECT_GT(opened, 0);
    EXPECT_GT(damaged, 0);
    EXPECT_GT(unreadable, 0);
}

// The frame reader alone, many more inputs: every frame it accepts lies inside the input and
// encodes back to the same bytes.
TEST(BoxFuzzTest, FrameReaderAcceptsOnlyWholeFramesOfMutatedBytes) {
    const auto seed = std::random_device{}();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    const QByteArray seedBytes = seedFile();
    int runs = 0, frames = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (std::chrono::steady_clock::now() < deadline) {
        const QByteArray input = mutate(seedBytes, random);
        ++runs;
        std::int64_t offset = 0;
        // Frames are read one after another until the reader reports anything but a frame. The
        // check for a length of at least 8 also guarantees that the offset grows and the loop
        // ends.
        while (true) {
            const auto result = box_frame::read(input, offset);
            if (result.outcome != box_frame::Outcome::frame)
                break;
            ++frames;
            const auto& frame = result.frame;
            ASSERT_GE(frame.length, 8u);
            ASSERT_LE(offset + frame.length, input.size());
            // The local copy keeps the bytes alive for the pointer passed to the encoder. An
            // absent value becomes a null pointer, which encodes a delete, while an empty value
            // stays a value.
            const QByteArray bytes = frame.value ? frame.value->toByteArray() : QByteArray();
            const QByteArray* value = frame.value ? &bytes : nullptr;
            // Text keys with invalid UTF-8 do not survive the round trip by design.
            const auto* text = std::get_if<QString>(&frame.key);
            if (!text || !text->contains(QChar::ReplacementCharacter)) {
                ASSERT_EQ(box_frame::encode(frame.key, value), input.mid(offset, frame.length));
            }
            offset += frame.length;
        }
    }
    std::printf("%d mutated inputs, %d frames accepted\n", runs, frames);
    // More than one accepted frame per input on average shows that the checks above really ran,
    // which a reader refusing everything would not.
    EXPECT_GT(frames, runs);
}

} // namespace
} // namespace kibu
