#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace QuorvelLib::Utils {

// Takes little-endian values off a caller's byte array in the order they were written. The array is
// borrowed, never copied: it must outlive its use as the source, until SetSource or Clear.
//
// Every read is checked against the end of the array; a failing read throws and leaves the position
// at the start of the value it could not read.
class NetDataReader {
public:
    NetDataReader() = default;
    explicit NetDataReader(std::span<const std::uint8_t> source) { SetSource(source); }
    // A temporary array would be gone before the first read.
    explicit NetDataReader(std::vector<std::uint8_t>&&) = delete;

    void SetSource(std::span<const std::uint8_t> source);
    // Starts at `offset`; the data size stays the full length of the array.
    void SetSource(std::span<const std::uint8_t> source, std::int32_t offset);
    void SetSource(std::vector<std::uint8_t>&&) = delete;
    void SetSource(std::vector<std::uint8_t>&&, std::int32_t) = delete;

    bool EndOfData() const { return _position == _dataSize; }
    std::int32_t Position() const { return _position; }
    std::int32_t DataSize() const { return _dataSize; }
    std::int32_t Offset() const { return _offset; }
    // Bytes from the position to the end of the array; 0 without a source.
    std::int32_t AvailableBytes() const;

    std::uint8_t GetByte();
    // Any non-zero byte is true.
    bool GetBool();
    std::int16_t GetShort();
    std::uint16_t GetUShort();
    // An unsigned 16-bit value with its top bit dropped.
    std::int32_t GetUShortFixMinus();
    std::int32_t GetInt();
    std::int64_t GetLong();
    float GetFloat();
    double GetDouble();
    // A count of 0 or below is the empty string and consumes only the count.
    std::string GetString();
    std::string GetStringByte();
    std::string GetStringOptimal();
    // Up to a zero byte or the data size; the position ends one past where the scan stopped.
    std::string GetStringUntilZero();
    std::vector<std::uint8_t> GetBytesWithLength();

    // Moves the position without checking it; the next read checks.
    void Skip(std::int32_t count);
    // Drops the source; the offset is kept.
    void Clear();

private:
    // Throws unless `size` bytes are readable at the position plus `ahead`.
    void Require(std::int64_t ahead, std::int64_t size, const char* what) const;
    std::string TakeString(std::int64_t countSize, std::int64_t length);

    template <typename U>
    U Take();

    std::span<const std::uint8_t> _data;
    bool _hasSource = false;
    std::int32_t _position = 0;
    std::int32_t _dataSize = 0;
    std::int32_t _offset = 0;
};

} // namespace QuorvelLib::Utils
