/*
 * Writes values back to back into one byte buffer at a moving position. The float, double, int16
 * and bool overloads convert and pass on to an integer overload; that one asks Room for space,
 * stores its bytes and only then advances the position. Strings go through PutString, which
 * measures and checks the text before it asks for space. A refused put therefore throws with the
 * position unmoved, and what was written earlier stays valid.
 */
#include "persistence/binary/NetDataWriter.h"

#include "persistence/binary/LittleEndian.h"
#include "persistence/binary/Utf8.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <string>

namespace QuorvelLib::Utils {

namespace {

// Position and capacity are int32, so sums are made in int64 and held to this limit before they
// are narrowed back.
constexpr std::int64_t MaxBuffer = std::numeric_limits<std::int32_t>::max();

} // namespace

NetDataWriter::NetDataWriter() : NetDataWriter(true, InitialSize) {}

NetDataWriter::NetDataWriter(bool autoResize, std::int32_t initialSize) : _autoResize(autoResize) {
    // Doubling an empty buffer would never make room.
    if (initialSize < (autoResize ? 1 : 0)) {
        // A fixed buffer may have size 0, but an auto-resizing one needs at least 1; negative
        // sizes are refused for both.
        throw Platform::Exception("NetDataWriter: initial size " + std::to_string(initialSize) + " is too small");
    }
    _data.resize(static_cast<std::size_t>(initialSize));
}

// Stops at the position, so bytes left over from before a Reset are not copied.
std::vector<std::uint8_t> NetDataWriter::CopyData() const { return {_data.begin(), _data.begin() + _position}; }

// `size` must fit, while `reserve` alone drives growth, so `reserve` may not be smaller than
// `size`. A later call can reallocate the buffer, so the pointer must be used before the next put.
std::uint8_t* NetDataWriter::Room(std::int64_t size, std::int64_t reserve) {
    const std::int64_t capacity = Capacity();
    const std::int64_t fits = _position + size;
    if (fits > MaxBuffer) throw Platform::Exception("NetDataWriter: a buffer cannot exceed 2 GiB");
    if (_autoResize) {
        // Capped, so a reserve that passes the limit does not refuse a put whose own size still
        // fits.
        const std::int64_t need = std::min(_position + reserve, MaxBuffer);
        if (need > capacity) {
            // A capacity of 64 with a need of 200 goes to 128, then 256. In int64 the doubling can
            // pass the limit without wrapping, and the resize cuts it back.
            std::int64_t grown = capacity;
            while (grown < need) grown *= 2;
            _data.resize(static_cast<std::size_t>(std::min(grown, MaxBuffer)));
        }
    } else if (fits > capacity) {
        throw Platform::Exception("NetDataWriter: " + std::to_string(size) + " bytes do not fit at position " +
                                  std::to_string(_position) + " of a fixed buffer of " + std::to_string(capacity) +
                                  " bytes");
    }
    return _data.data() + _position;
}

// Stores the bit pattern, not a converted number: 1.0f is 0x3F800000 and is written as 00 00 80
// 3F.
void NetDataWriter::Put(float value) { Put(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(value))); }

void NetDataWriter::Put(double value) { Put(static_cast<std::int64_t>(std::bit_cast<std::uint64_t>(value))); }

void NetDataWriter::Put(std::int64_t value) {
    LittleEndian::Store(Room(8, 8), static_cast<std::uint64_t>(value));
    _position += 8;
}

void NetDataWriter::Put(std::int32_t value) {
    LittleEndian::Store(Room(4, 4), static_cast<std::uint32_t>(value));
    _position += 4;
}

void NetDataWriter::Put(std::uint16_t value) {
    LittleEndian::Store(Room(2, 2), value);
    _position += 2;
}

void NetDataWriter::Put(std::int16_t value) { Put(static_cast<std::uint16_t>(value)); }

void NetDataWriter::Put(std::uint8_t value) {
    *Room(1, 1) = value;
    _position += 1;
}

void NetDataWriter::Put(bool value) { Put(static_cast<std::uint8_t>(value ? 1 : 0)); }

void NetDataWriter::Put(std::string_view value) { PutString(value, 4, 4, std::numeric_limits<std::int32_t>::max()); }

// Reserves as much as the int32-count form, as stored buffers have always grown that way.
void NetDataWriter::PutStringByte(std::string_view value) { PutString(value, 1, 4, MaxStringByteLength); }

// A width of 0 lets PutString choose the count form by length, and it then replaces the zero
// reserve too.
void NetDataWriter::PutStringOptimal(std::string_view value) { PutString(value, 0, 0, MaxStringOptimalLength); }

void NetDataWriter::PutString(std::string_view value, int countWidth, std::int64_t reserveExtra,
                              std::int32_t maxLength) {
    if (value.empty()) {
        if (countWidth == 4)
            Put(std::int32_t{0});
        else
            Put(std::uint8_t{0});
        return;
    }
    bool wellFormed = true;
    // Replacement can lengthen the text: a lone byte 0xFF becomes three bytes. The limit is
    // therefore checked on this size, not on value.size().
    const std::size_t encoded = Utf8::EncodedSize(value, wellFormed);
    // Refused before anything is written: a count that does not fit its field would read back wrong.
    if (encoded > static_cast<std::size_t>(maxLength)) {
        throw Platform::Exception("NetDataWriter: a string of " + std::to_string(encoded) +
                                  " UTF-8 bytes is longer than its count allows (" + std::to_string(maxLength) + ")");
    }
    const auto n = static_cast<std::int64_t>(encoded);
    std::int64_t countSize = countWidth;
    // 254 bytes get the single count byte FE, while 300 bytes get FF 2C 01.
    if (countWidth == 0) { // the optimal form: one byte, or the escape 255 and an int16
        countSize = n < 255 ? 1 : 3;
        reserveExtra = countSize;
    }
    // Count and text are reserved together, so the count is never left in the buffer without its
    // text.
    std::uint8_t* out = Room(countSize + n, n + reserveExtra);
    if (countSize == 4) {
        LittleEndian::Store(out, static_cast<std::uint32_t>(n));
    } else if (countSize == 1) {
        out[0] = static_cast<std::uint8_t>(n);
    } else {
        // One-byte counts of this form end at 254, so 255 is unambiguous here. PutStringByte
        // writes 255 as a plain count, so a reader must know which form was used.
        out[0] = 255;
        LittleEndian::Store(out + 1, static_cast<std::uint16_t>(n));
    }
    if (wellFormed)
        std::memcpy(out + countSize, value.data(), encoded);
    else
        Utf8::EncodeReplacing(value, out + countSize);
    // The narrowing can't overflow, as Room has already held position plus size to the int32
    // range.
    _position += static_cast<std::int32_t>(countSize + n);
}

void NetDataWriter::PutBytesWithLength(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw Platform::Exception("NetDataWriter: an array of " + std::to_string(bytes.size()) +
                                  " bytes is longer than its count allows");
    }
    const auto n = static_cast<std::int64_t>(bytes.size());
    std::uint8_t* out = Room(4 + n, 4 + n);
    LittleEndian::Store(out, static_cast<std::uint32_t>(n));
    // An empty span may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (n > 0) std::memcpy(out + 4, bytes.data(), bytes.size());
    _position += static_cast<std::int32_t>(4 + n);
}

} // namespace QuorvelLib::Utils
