/*
 * Builds the packet records for both directions: Make checks the length, copies the bytes and
 * stamps the time, and the two public methods append the result to their own list.
 */
#include "core/network/Sniffer.h"

#include "platform/core/ArgumentOutOfRange.h"

#include <string>

namespace Zelk::Sniffer::Models {

namespace SnifferTime {
// Milliseconds from 1601-01-01 to 1970-01-01.
constexpr std::int64_t EpochOffsetMilliseconds = 11644473600000;
} // namespace SnifferTime

Packet SnifferHook::Make(std::int32_t peer, Network::MessageCode code, std::span<const std::uint8_t> data,
                         std::int32_t length, Enums::EReliability reliability) const {
    // Must come before the copy, which could otherwise run past the buffer. For a 4-byte buffer, 0
    // and 4 pass while -1 and 5 throw.
    if (length < 0 || static_cast<std::size_t>(length) > data.size()) {
        throw Platform::ArgumentOutOfRangeException("length", "A packet of " + std::to_string(length) +
                                                                  " bytes from a buffer of " +
                                                                  std::to_string(data.size()));
    }
    // Ticks of 100 ns divided by 1000 are tenths of a millisecond.
    const std::int64_t tenths = (_time.UtcNowMilliseconds() + SnifferTime::EpochOffsetMilliseconds) * 10;
    // A clock at 0 ms gives 116444736000000; whole numbers of that size are far below 2^53, so the
    // double holds them exactly.
    return Packet(peer, code, std::vector<std::uint8_t>(data.begin(), data.begin() + length), length, reliability,
                  static_cast<double>(tenths));
}

void SnifferHook::SendPacket(std::int32_t receiver, Network::MessageCode code, std::span<const std::uint8_t> data,
                             std::int32_t length, Enums::EReliability reliability) {
    // A throw from Make leaves the list as it was.
    _outgoing.push_back(Make(receiver, code, data, length, reliability));
}

void SnifferHook::ReceivePacket(std::int32_t sender, Network::MessageCode code, std::span<const std::uint8_t> data,
                                std::int32_t length, Enums::EReliability reliability) {
    _incoming.push_back(Make(sender, code, data, length, reliability));
}

} // namespace Zelk::Sniffer::Models
