#pragma once

#include "core/network/NetworkTypes.h"

#include <array>
#include <cstdint>
#include <span>

namespace Network::Quorvel {

// One frame at a time: the code, a zero byte, then the message. The array is reused for every
// frame, so a frame must be taken before the next is written.
class MessageBuffer {
public:
    static constexpr std::int32_t Size = 1280;
    static constexpr std::int32_t HeaderSize = 2;
    static constexpr std::int32_t MaxMessageLength = Size - HeaderSize;

    MessageBuffer() = default;
    MessageBuffer(const MessageBuffer&) = delete;
    MessageBuffer& operator=(const MessageBuffer&) = delete;

    // Refuses a message longer than 1,278 bytes, writing nothing.
    std::span<const std::uint8_t> Write(MessageCode code, std::span<const std::uint8_t> message);

    std::int32_t Length() const { return _length; }
    void Length(std::int32_t value) { _length = value; }

private:
    std::array<std::uint8_t, Size> _buffer{};
    std::int32_t _length = 0;
};

} // namespace Network::Quorvel
