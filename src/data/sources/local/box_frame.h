#pragma once

#include "data/sources/local/box_key.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>

namespace kibu {

// The on-disk frame of a box: length (4 bytes), key kind (0 integer, 1 text), the key, then for a
// value the value kind (4, text), its length (4 bytes) and bytes, and last a CRC-32 over
// everything before it. Integers are unsigned little-endian.
namespace box_frame {

inline constexpr std::uint8_t kIntKey = 0;
inline constexpr std::uint8_t kTextKey = 1;
inline constexpr std::uint8_t kTextValue = 4;
inline constexpr std::size_t kMaxTextKeyBytes = 255;

// One frame; a frame without value is a delete frame. Throws std::invalid_argument for a text
// key longer than 255 bytes or a value too large for a frame.
QByteArray encode(const BoxKey& key, const QByteArray* value);

struct Frame {
    BoxKey key;
    std::optional<QByteArrayView> value; // absent: a delete frame; else a view into the input
    std::uint32_t length = 0;
};

enum class Outcome {
    frame,         // a valid frame was read
    end,           // not a frame: too short, a bad length or a checksum that does not match
    badKeyKind,    // checksum matches, key kind is neither 0 nor 1
    badLayout,     // checksum matches, but the key or value does not fit the frame
    badValueKind,  // checksum matches, value kind is not text
};

struct ReadResult {
    Outcome outcome = Outcome::end;
    Frame frame;
};

// Reads the frame that starts at `offset` of `data`.
ReadResult read(QByteArrayView data, std::int64_t offset);

std::uint32_t readU32(const char* p);
void appendU32(QByteArray& out, std::uint32_t v);

} // namespace box_frame
} // namespace kibu
