#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace QuorvelLib::Utils {

// Appends little-endian values to a byte buffer with no tags or padding. Made once and reused with
// Reset, so its buffer only grows to the largest record it has held.
class NetDataWriter {
public:
    static constexpr std::int32_t InitialSize = 64;
    // Longest string of each count form.
    static constexpr std::int32_t MaxStringByteLength = 255;
    static constexpr std::int32_t MaxStringOptimalLength = 32767;

    NetDataWriter();
    NetDataWriter(bool autoResize, std::int32_t initialSize);

    std::int32_t Capacity() const { return static_cast<std::int32_t>(_data.size()); }
    // The whole buffer; callers may patch bytes they wrote before taking them.
    std::span<std::uint8_t> Data() { return _data; }
    std::span<const std::uint8_t> Data() const { return _data; }
    std::int32_t Length() const { return _position; }

    // Rewinds without shrinking or clearing the buffer.
    void Reset() { _position = 0; }
    std::vector<std::uint8_t> CopyData() const;

    void Put(float value);
    void Put(double value);
    void Put(std::int64_t value);
    void Put(std::int32_t value);
    void Put(std::uint16_t value);
    void Put(std::int16_t value);
    void Put(std::uint8_t value);
    void Put(bool value);
    // Int32 byte count, then the UTF-8 bytes; null and empty write the count 0.
    void Put(std::string_view value);
    // Without it a string literal would pick Put(bool).
    void Put(const char* value) { Put(value == nullptr ? std::string_view{} : std::string_view{value}); }

    // One count byte; refuses a string of more than 255 UTF-8 bytes.
    void PutStringByte(std::string_view value);
    // One count byte below 255, else 255 and an int16 count; refuses more than 32767 UTF-8 bytes.
    void PutStringOptimal(std::string_view value);
    void PutBytesWithLength(std::span<const std::uint8_t> bytes);

private:
    // Makes room for `size` bytes at the position (growing by `reserve` when auto-resizing) and
    // returns where they go; the position moves only once the caller has written them.
    std::uint8_t* Room(std::int64_t size, std::int64_t reserve);
    void PutString(std::string_view value, int countWidth, std::int64_t reserveExtra, std::int32_t maxLength);

    std::vector<std::uint8_t> _data;
    std::int32_t _position = 0;
    bool _autoResize = true;
};

} // namespace QuorvelLib::Utils
