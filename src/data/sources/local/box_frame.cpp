/*
 * Turns a key and an optional value into one checksummed byte frame, and turns bytes back into a
 * frame. The encoder computes the full length first, writes the fields in order and ends with a
 * checksum over them. The reader goes the other way: it tests length and checksum before it looks
 * at any field, so a torn write is told apart from an intact frame of unknown layout. No state is
 * kept between calls.
 */
#include "data/sources/local/box_frame.h"

#include <zlib.h>

#include <limits>
#include <stdexcept>

namespace kibu::box_frame {

// Goes through unsigned bytes because a plain char may be signed, and 0xff would then spread ones
// over the higher bits. Reading byte by byte also works at unaligned addresses.
std::uint32_t readU32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
           std::uint32_t(b[3]) << 24;
}

void appendU32(QByteArray& out, std::uint32_t v) {
    const char bytes[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff),
                           char((v >> 24) & 0xff)};
    out.append(bytes, 4);
}

namespace {

std::uint32_t crc(const char* data, std::size_t size) {
    uLong c = crc32(0L, Z_NULL, 0);
    // zlib takes at most 4 GiB per call; frames are far smaller, but stay exact anyway.
    while (size > 0) {
        const uInt chunk = size > std::numeric_limits<uInt>::max()
                               ? std::numeric_limits<uInt>::max()
                               : uInt(size);
        c = crc32(c, reinterpret_cast<const Bytef*>(data), chunk);
        data += chunk;
        size -= chunk;
    }
    return std::uint32_t(c);
}

} // namespace

QByteArray encode(const BoxKey& key, const QByteArray* value) {
    const bool isText = std::holds_alternative<QString>(key);
    QByteArray keyBytes;
    if (const auto* text = std::get_if<QString>(&key)) {
        keyBytes = text->toUtf8();
        if (std::size_t(keyBytes.size()) > kMaxTextKeyBytes)
            throw std::invalid_argument("a box key may hold at most 255 bytes");
    }
    // The length counts its own 4 bytes and the checksum: integer key 7 with value "hi" gives 4 +
    // 1 + 4 + (1 + 4 + 2) + 4 = 20. The sum is 64-bit so that the check below sees an oversized
    // value before it wraps.
    const std::uint64_t length = 4 + 1 + (isText ? 1 + std::uint64_t(keyBytes.size()) : 4) +
                                 (value ? 1 + 4 + std::uint64_t(value->size()) : 0) + 4;
    if (length > std::numeric_limits<std::uint32_t>::max())
        throw std::invalid_argument("a box value is too large for one frame");

    QByteArray out;
    out.reserve(qsizetype(length));
    appendU32(out, std::uint32_t(length));
    if (const auto* n = std::get_if<std::uint32_t>(&key)) {
        out.append(char(kIntKey));
        appendU32(out, *n);
    } else {
        out.append(char(kTextKey));
        out.append(char(keyBytes.size()));
        out.append(keyBytes);
    }
    // The pointer decides, not the size: an empty value still writes its kind and a zero length,
    // which keeps it distinct from a delete frame.
    if (value) {
        out.append(char(kTextValue));
        appendU32(out, std::uint32_t(value->size()));
        out.append(*value);
    }
    appendU32(out, crc(out.constData(), std::size_t(out.size())));
    return out;
}

ReadResult read(QByteArrayView data, std::int64_t offset) {
    ReadResult result;
    const std::int64_t remaining = data.size() - offset;
    if (remaining < 4)
        return result;
    const char* start = data.data() + offset;
    const std::uint32_t length = readU32(start);
    // Eight bytes are the length and checksum alone; anything less would make the checksum overlap
    // the length field or lie before the frame.
    if (length < 8 || std::int64_t(length) > remaining)
        return result;
    if (crc(start, length - 4) != readU32(start + length - 4))
        return result;

    // The checksum matches: from here on a problem is a frame that cannot be read, not a tear.
    const char* p = start + 4;
    const char* end = start + length - 4;
    auto left = [&] { return end - p; };
    if (left() < 1) {
        result.outcome = Outcome::badLayout;
        return result;
    }
    const auto keyKind = std::uint8_t(*p++);
    if (keyKind == kIntKey) {
        if (left() < 4) {
            result.outcome = Outcome::badLayout;
            return result;
        }
        result.frame.key = intKey(readU32(p));
        p += 4;
    } else if (keyKind == kTextKey) {
        // The length byte is read as unsigned, so keys of 128 to 255 bytes do not turn negative.
        if (left() < 1 || left() < 1 + std::uint8_t(*p)) {
            result.outcome = Outcome::badLayout;
            return result;
        }
        const int keyLength = std::uint8_t(*p++);
        result.frame.key = textKey(QString::fromUtf8(p, keyLength));
        p += keyLength;
    } else {
        result.outcome = Outcome::badKeyKind;
        return result;
    }
    if (left() > 0) {
        if (std::uint8_t(*p++) != kTextValue) {
            result.outcome = Outcome::badValueKind;
            return result;
        }
        // The value must fill the rest of the frame exactly; spare bytes are refused as well as
        // missing ones.
        if (left() < 4 || std::int64_t(readU32(p)) != left() - 4) {
            result.outcome = Outcome::badLayout;
            return result;
        }
        p += 4;
        // Points into the caller's data without copying, so that buffer must outlive the frame.
        result.frame.value = QByteArrayView(p, end - p);
    }
    result.frame.length = length;
    result.outcome = Outcome::frame;
    return result;
}

} // namespace kibu::box_frame
