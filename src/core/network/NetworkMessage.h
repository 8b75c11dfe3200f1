#pragma once

#include "core/network/NetworkTypes.h"
#include "persistence/binary/INetSerializable.h"
#include "platform/core/Exception.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Network::Quorvel {

using QuorvelLib::Utils::INetSerializable;
using QuorvelLib::Utils::NetDataReader;
using QuorvelLib::Utils::NetDataWriter;

// Every message type writes and reads itself.
class ANetworkMessage : public INetSerializable {
public:
    void Serialize(NetDataWriter& writer) const override = 0;
    void Deserialize(NetDataReader& reader) override = 0;
};

// One byte as the enumeration's number; a number no member names is kept as it is.
template <typename TEnum>
requires std::is_enum_v<TEnum> TEnum GetEnumFromByte(NetDataReader& reader) {
    return static_cast<TEnum>(reader.GetByte());
}

// Flags have no packed form yet: nothing is written.
inline void PutBits(NetDataWriter& /*writer*/, bool /*b0*/, bool /*b1*/ = false, bool /*b2*/ = false,
                    bool /*b3*/ = false, bool /*b4*/ = false, bool /*b5*/ = false, bool /*b6*/ = false,
                    bool /*b7*/ = false) {}

} // namespace Network::Quorvel

namespace Network {

class RemoteServer final : public QuorvelLib::Utils::INetSerializable {
public:
    RemoteServer() = default;
    RemoteServer(Enums::ZoneType zone, std::string address) : Zone(zone), Address(std::move(address)) {}

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override {
        writer.Put(static_cast<std::uint8_t>(Zone));
        writer.Put(std::string_view(Address));
    }
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override {
        Zone = Quorvel::GetEnumFromByte<Enums::ZoneType>(reader);
        Address = reader.GetString();
    }

    Enums::ZoneType Zone = Enums::ZoneType::Euro;
    std::string Address;
};

// What an echo request came back with; the transport's pinger fills it.
enum class IPStatus : std::int32_t { Success = 0, TimedOut = 1, DestinationUnreachable = 2, Unknown = 3 };

struct PingStatus {
    PingStatus(RemoteServer server, IPStatus status, std::int32_t ping)
        : Server(std::move(server)), Status(status), Ping(ping) {}
    RemoteServer Server;
    IPStatus Status;
    std::int32_t Ping;
};

// Packets and bytes received per code, split by whether a handler was registered for it.
struct MessageStatistics {
    std::unordered_map<MessageCode, std::uint64_t> HandlersRegisteredPackets;
    std::unordered_map<MessageCode, std::uint64_t> HandlersUnregisteredPackets;
    std::unordered_map<MessageCode, std::uint64_t> HandlersRegisteredBytes;
    std::unordered_map<MessageCode, std::uint64_t> HandlersUnregisteredBytes;
};

} // namespace Network

namespace Network::Extensions {

// A list that writes its count as an int16, then each element.
template <typename T>
requires std::derived_from<T, QuorvelLib::Utils::INetSerializable> && std::default_initializable<T>
class NetList final : public QuorvelLib::Utils::INetSerializable {
public:
    static constexpr std::size_t MaxCount = static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max());

    std::vector<T>& Items() { return _items; }
    const std::vector<T>& Items() const { return _items; }
    void Add(T item) { _items.push_back(std::move(item)); }
    std::size_t Count() const { return _items.size(); }

    // A longer list is refused before anything is written: its count would not survive the trip.
    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override {
        if (_items.size() > MaxCount) {
            throw Platform::Exception("[NetList] " + std::to_string(_items.size()) +
                                      " elements do not fit the count; at most 32767 are sent");
        }
        writer.Put(static_cast<std::int16_t>(_items.size()));
        for (const T& item : _items) item.Serialize(writer);
    }

    // Appends what it reads to the elements already held; a count of 0 or less reads nothing.
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override {
        const std::int16_t count = reader.GetShort();
        for (std::int16_t i = 0; i < count; ++i) {
            T item;
            item.Deserialize(reader);
            _items.push_back(std::move(item));
        }
    }

private:
    std::vector<T> _items;
};

} // namespace Network::Extensions
