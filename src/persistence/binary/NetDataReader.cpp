/*
 * Reads numbers, strings and byte arrays from a borrowed byte span, moving one position forward as
 * it goes. Reads other than the zero-terminated string pass through Require, which checks the
 * range in 64-bit arithmetic before a byte is touched. The position is advanced last, so a count
 * and its payload are consumed together or not at all. SetSource must come before the first read,
 * and Clear returns the reader to having no source.
 */
#include "persistence/binary/NetDataReader.h"

#include "persistence/binary/LittleEndian.h"
#include "persistence/binary/Utf8.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace QuorvelLib::Utils {

namespace {

// Held as 64-bit so that sums compared with it are not cut to 32 bits first.
constexpr std::int64_t MaxPosition = std::numeric_limits<std::int32_t>::max();

std::int32_t CheckedLength(std::span<const std::uint8_t> source) {
    if (source.size() > static_cast<std::size_t>(MaxPosition)) {
        throw Platform::Exception("NetDataReader: a source of " + std::to_string(source.size()) + " bytes is too long");
    }
    return static_cast<std::int32_t>(source.size());
}

} // namespace

void NetDataReader::SetSource(std::span<const std::uint8_t> source) { SetSource(source, 0); }

void NetDataReader::SetSource(std::span<const std::uint8_t> source, std::int32_t offset) {
    // Runs before any member is assigned, so a source that is too long throws and leaves the
    // previous one in place.
    const std::int32_t length = CheckedLength(source);
    _data = source;
    // A separate flag, because an empty span is a valid source: reading from it reports missing
    // data, while reading with no source reports misuse.
    _hasSource = true;
    _position = offset;
    _offset = offset;
    _dataSize = length;
}

std::int32_t NetDataReader::AvailableBytes() const {
    // The position can lie before the data or past its end after SetSource or Skip, and both cases
    // count as nothing left.
    if (!_hasSource || _position < 0 || static_cast<std::size_t>(_position) >= _data.size()) return 0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(_data.size()) - _position);
}

void NetDataReader::Require(std::int64_t ahead, std::int64_t size, const char* what) const {
    if (!_hasSource) throw Platform::Exception("NetDataReader: no source to read from");
    const std::int64_t at = static_cast<std::int64_t>(_position) + ahead;
    const auto length = static_cast<std::int64_t>(_data.size());
    // Comparing with the remainder also handles a start past the end: the remainder is then
    // negative, so even a size of 0 fails. At exactly the end, a size of 0 passes.
    if (_position < 0 || size > length - at) {
        const std::int64_t remaining = _position < 0 ? 0 : std::max<std::int64_t>(length - at, 0);
        throw Platform::DataException("NetDataReader: " + std::string(what) + " of " + std::to_string(size) +
                                      " bytes at position " + std::to_string(at) + " reaches past the " +
                                      std::to_string(remaining) + " bytes that remain");
    }
}

template <typename U>
U NetDataReader::Take() {
    Require(0, sizeof(U), "a value");
    const U value = LittleEndian::Load<U>(_data.data() + _position);
    _position += static_cast<std::int32_t>(sizeof(U));
    return value;
}

std::uint8_t NetDataReader::GetByte() { return Take<std::uint8_t>(); }

bool NetDataReader::GetBool() { return GetByte() != 0; }

std::int16_t NetDataReader::GetShort() { return static_cast<std::int16_t>(Take<std::uint16_t>()); }

std::uint16_t NetDataReader::GetUShort() { return Take<std::uint16_t>(); }

std::int32_t NetDataReader::GetUShortFixMinus() {
    const std::int32_t value = GetUShort();
    // 32773 comes back as 5, and values below 32768 are returned unchanged.
    return value >= 32768 ? value - 32768 : value;
}

std::int32_t NetDataReader::GetInt() { return static_cast<std::int32_t>(Take<std::uint32_t>()); }

std::int64_t NetDataReader::GetLong() { return static_cast<std::int64_t>(Take<std::uint64_t>()); }

float NetDataReader::GetFloat() { return std::bit_cast<float>(Take<std::uint32_t>()); }

double NetDataReader::GetDouble() { return std::bit_cast<double>(Take<std::uint64_t>()); }

// Expects the position to still be at the count, whose width is countSize. For a 4-byte count of
// 5, it decodes the five bytes after the count and moves on by 9.
std::string NetDataReader::TakeString(std::int64_t countSize, std::int64_t length) {
    // Checked before anything is allocated, so a hostile count costs nothing.
    Require(countSize, length, "a string");
    std::string text =
        Utf8::Decode(_data.subspan(static_cast<std::size_t>(_position + countSize), static_cast<std::size_t>(length)));
    _position += static_cast<std::int32_t>(countSize + length);
    return text;
}

std::string NetDataReader::GetString() {
    Require(0, 4, "a string count");
    const auto count = static_cast<std::int32_t>(LittleEndian::Load<std::uint32_t>(_data.data() + _position));
    // Handled before TakeString, as a negative length would pass the range check there and turn
    // into a huge size.
    if (count <= 0) {
        _position += 4;
        return {};
    }
    return TakeString(4, count);
}

std::string NetDataReader::GetStringByte() {
    Require(0, 1, "a string count");
    return TakeString(1, _data[static_cast<std::size_t>(_position)]);
}

std::string NetDataReader::GetStringOptimal() {
    Require(0, 1, "a string count");
    const std::uint8_t first = _data[static_cast<std::size_t>(_position)];
    // Lengths up to 254 fit in the first byte; 255 announces a 16-bit length after it. A length of
    // 300 is thus stored as 255, 44, 1, and the read consumes 303 bytes in total.
    if (first != 255) return TakeString(1, first);

    Require(1, 2, "a string count");
    const auto count = static_cast<std::int16_t>(LittleEndian::Load<std::uint16_t>(_data.data() + _position + 1));
    if (count < 0) {
        throw Platform::DataException("NetDataReader: negative string length " + std::to_string(count) +
                                      " at position " + std::to_string(_position));
    }
    return TakeString(3, count);
}

// Does its own checks because the length is unknown until the scan ends, and a missing terminator
// is accepted: the text then runs to the end of the data.
std::string NetDataReader::GetStringUntilZero() {
    if (!_hasSource) throw Platform::Exception("NetDataReader: no source to read from");
    if (_position < 0) {
        throw Platform::Exception("NetDataReader: position " + std::to_string(_position) + " is before the data");
    }
    const std::int64_t end = std::min<std::int64_t>(_dataSize, static_cast<std::int64_t>(_data.size()));
    std::int64_t stop = _position;
    while (stop < end && _data[static_cast<std::size_t>(stop)] != 0) ++stop;
    if (stop + 1 > MaxPosition) throw Platform::DataException("NetDataReader: position overflows");

    std::string text;
    // Skipped for an empty text, and also when the position already lies past the end, where
    // subspan would be out of range.
    if (stop > _position) {
        text = Utf8::Decode(
            _data.subspan(static_cast<std::size_t>(_position), static_cast<std::size_t>(stop - _position)));
    }
    _position = static_cast<std::int32_t>(stop + 1);
    return text;
}

std::vector<std::uint8_t> NetDataReader::GetBytesWithLength() {
    Require(0, 4, "an array count");
    const auto count = static_cast<std::int32_t>(LittleEndian::Load<std::uint32_t>(_data.data() + _position));
    if (count < 0) {
        throw Platform::DataException("NetDataReader: negative array length " + std::to_string(count) +
                                      " at position " + std::to_string(_position));
    }
    // Once this passes, count is no larger than the source, so the vector below is bounded by data
    // that exists and the new position fits in 32 bits.
    Require(4, count, "an array");
    const auto first = _data.begin() + _position + 4;
    std::vector<std::uint8_t> bytes(first, first + count);
    _position += 4 + count;
    return bytes;
}

void NetDataReader::Skip(std::int32_t count) {
    // A negative count moves backwards, possibly to before the data; later reads then throw.
    const std::int64_t moved = static_cast<std::int64_t>(_position) + count;
    // The only guard: the position itself must stay a valid int32.
    if (moved > MaxPosition || moved < std::numeric_limits<std::int32_t>::min()) {
        throw Platform::DataException("NetDataReader: skipping " + std::to_string(count) +
                                      " bytes overflows the position");
    }
    _position = static_cast<std::int32_t>(moved);
}

void NetDataReader::Clear() {
    _data = {};
    _hasSource = false;
    // Position and size both become 0, so EndOfData is true after clearing.
    _position = 0;
    _dataSize = 0;
}

} // namespace QuorvelLib::Utils
