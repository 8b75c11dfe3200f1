#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// The small values of the client-server message layer: codes, connections and the enumerations
// the messages and their descriptions use.
namespace Network {

// The one-byte code a message travels under.
class MessageCode {
public:
    constexpr MessageCode() = default;
    constexpr explicit MessageCode(std::uint8_t value) : _value(value) {}
    constexpr operator std::uint8_t() const { return _value; }
    friend constexpr bool operator==(MessageCode, MessageCode) = default;
    std::size_t Hash() const { return _value; }
    std::string ToString() const;

private:
    std::uint8_t _value = 0;
};

class ConnectionId {
public:
    constexpr ConnectionId() = default;
    constexpr explicit ConnectionId(std::int32_t value) : _value(value) {}
    constexpr operator std::int32_t() const { return _value; }
    friend constexpr bool operator==(ConnectionId, ConnectionId) = default;
    std::size_t Hash() const { return static_cast<std::size_t>(static_cast<std::uint32_t>(_value)); }
    std::string ToString() const;

private:
    std::int32_t _value = 0;
};

// Carries a sender's code through the container to that sender only.
class MessageCodeContainer {
public:
    explicit MessageCodeContainer(MessageCode code) : Code(code) {}
    explicit MessageCodeContainer(std::uint8_t code) : Code(code) {}
    MessageCode Code;
};

// "Unrealiable" is the name the messages' descriptions use.
enum class Delivery : std::int32_t { Reliable = 0, Unrealiable = 1 };
enum class Recipient : std::int32_t { All = 0, Single = 1, Both = 2 };
enum class Sender : std::int32_t { Server = 0, Client = 1, Battle = 2 };

} // namespace Network

namespace Network::Enums {
enum class ZoneType : std::uint8_t { Euro = 0, Asian = 1, Russia = 2 };
} // namespace Network::Enums

namespace CodeGenerators::Enums {
enum class ServerType : std::int32_t { Game = 0, Instance = 1 };
} // namespace CodeGenerators::Enums

namespace Zelk::Sniffer::Enums {
enum class EReliability : std::int32_t { Reliable = 0, Unreliable = 1 };
} // namespace Zelk::Sniffer::Enums

namespace Plugins::Extensions::Zelk::Sniffer {
enum class EMessageSide : std::int32_t { Client = 0, Server = 1, Both = 2 };
enum class EParserType : std::int32_t {
    Bit = 0,
    Bool = 1,
    Byte = 2,
    UShort = 3,
    Short = 4,
    Int = 5,
    Long = 6,
    Float = 7,
    Double = 8,
    ArrayBegin = 9,
    ArrayEnd = 10
};
} // namespace Plugins::Extensions::Zelk::Sniffer

template <>
struct std::hash<Network::MessageCode> {
    std::size_t operator()(Network::MessageCode code) const noexcept { return code.Hash(); }
};

template <>
struct std::hash<Network::ConnectionId> {
    std::size_t operator()(Network::ConnectionId id) const noexcept { return id.Hash(); }
};
