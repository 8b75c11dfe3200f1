/*
 * Builds a frame in the reused array, checking the size first so that a refused message leaves the
 * previous frame intact.
 */
#include "core/network/MessageBuffer.h"

#include "platform/core/ArgumentOutOfRange.h"

#include <algorithm>
#include <string>

namespace Network::Quorvel {

std::span<const std::uint8_t> MessageBuffer::Write(MessageCode code, std::span<const std::uint8_t> message) {
    if (message.size() > static_cast<std::size_t>(MaxMessageLength)) {
        throw Platform::ArgumentOutOfRangeException("message", "A message of " + std::to_string(message.size()) +
                                                                   " bytes does not fit a frame of 1280 bytes");
    }
    _buffer[0] = static_cast<std::uint8_t>(code);
    _buffer[1] = 0;
    std::copy(message.begin(), message.end(), _buffer.begin() + HeaderSize);
    _length = static_cast<std::int32_t>(message.size()) + HeaderSize;
    // The span covers all 1280 bytes; Length tells how many belong to this frame, 12 for a 10-byte
    // message. Bytes beyond may remain from earlier frames.
    return _buffer;
}

} // namespace Network::Quorvel
