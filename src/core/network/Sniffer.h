/*
 * Keeps a log of network packets in memory and defines plain data types that describe messages.
 * Code that sends or receives reports through one interface, and code that inspects the log reads
 * through another. A single hook object implements both over two lists, one per direction, so what
 * is reported shows up at once to the reader.
 */
#pragma once

#include "core/network/NetworkTypes.h"
#include "platform/engine/Time.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Zelk::Sniffer::Models {

struct Packet {
    // Takes the bytes by value and moves them in; it does not check that length matches them.
    Packet(std::int32_t destination, Network::MessageCode code, std::vector<std::uint8_t> data, std::int32_t length,
           Enums::EReliability reliability, double timestamp)
        : Destination(destination), Code(code), Data(std::move(data)), Length(length), Reliability(reliability),
          Timestamp(timestamp) {}

    std::int32_t Destination; // the receiver of an outgoing packet, the sender of an incoming one
    Network::MessageCode Code;
    std::vector<std::uint8_t> Data;
    // Equals Data.size() for packets made by SnifferHook, which copies just that many bytes.
    std::int32_t Length;
    Enums::EReliability Reliability;
    double Timestamp; // 100-nanosecond intervals since 1601-01-01 UTC, divided by 1000
};

} // namespace Zelk::Sniffer::Models

namespace Sniffer::Interfaces {

// SnifferHook names this with a leading :: because, inside Zelk::Sniffer, a plain Sniffer would
// mean that namespace.
class ISnifferHook {
public:
    virtual ~ISnifferHook() = default;
    virtual void SendPacket(std::int32_t receiver, Network::MessageCode code, std::span<const std::uint8_t> data,
                            std::int32_t length, Zelk::Sniffer::Enums::EReliability reliability) = 0;
    virtual void ReceivePacket(std::int32_t sender, Network::MessageCode code, std::span<const std::uint8_t> data,
                               std::int32_t length, Zelk::Sniffer::Enums::EReliability reliability) = 0;
};

class ISnifferDatabase {
public:
    virtual ~ISnifferDatabase() = default;
    // A reference to the live list, not a snapshot: a later packet can reallocate it and
    // invalidate iterators and element references.
    virtual const std::vector<Zelk::Sniffer::Models::Packet>& OutgoingPackets() const = 0;
    virtual const std::vector<Zelk::Sniffer::Models::Packet>& IncomingPackets() const = 0;
};

} // namespace Sniffer::Interfaces

namespace Zelk::Sniffer::Models {

// Records every packet sent and received. Senders reuse their buffers, so each packet keeps a copy
// of its bytes; the time keeps its full 64 bits.
class SnifferHook final : public ::Sniffer::Interfaces::ISnifferHook, public ::Sniffer::Interfaces::ISnifferDatabase {
public:
    explicit SnifferHook(const Platform::Engine::ITime& time) : _time(time) {}

    void SendPacket(std::int32_t receiver, Network::MessageCode code, std::span<const std::uint8_t> data,
                    std::int32_t length, Enums::EReliability reliability) override;
    void ReceivePacket(std::int32_t sender, Network::MessageCode code, std::span<const std::uint8_t> data,
                       std::int32_t length, Enums::EReliability reliability) override;

    const std::vector<Packet>& OutgoingPackets() const override { return _outgoing; }
    const std::vector<Packet>& IncomingPackets() const override { return _incoming; }

private:
    // Shared by both directions; peer becomes the packet's Destination in either case.
    Packet Make(std::int32_t peer, Network::MessageCode code, std::span<const std::uint8_t> data, std::int32_t length,
                Enums::EReliability reliability) const;

    // Borrowed: the clock must outlive the hook.
    const Platform::Engine::ITime& _time;
    // In call order; no method of the class removes a packet.
    std::vector<Packet> _outgoing;
    std::vector<Packet> _incoming;
};

} // namespace Zelk::Sniffer::Models

namespace Plugins::Extensions::Zelk::Sniffer {

// One step of a message's layout. The list is flat, so an array is marked by ArrayBegin and
// ArrayEnd steps rather than by nesting.
struct NetworkMessageFormat {
    std::string Name;
    EParserType Type = EParserType::Bit;
    std::string AsType;
};

// An entry left at its defaults reads as a reliable Game message with Side Client, sent by Server
// to All.
struct NetworkMessageEntry {
    std::string Name;
    // Wider than the one-byte MessageCode, so only 0 to 255 can match a code on the wire.
    std::int32_t MessageId = 0;
    EMessageSide Side = EMessageSide::Client;
    CodeGenerators::Enums::ServerType ServerType = CodeGenerators::Enums::ServerType::Game;
    Network::Delivery Delivery = Network::Delivery::Reliable;
    Network::Recipient Recipient = Network::Recipient::All;
    Network::Sender Sender = Network::Sender::Server;
    std::vector<NetworkMessageFormat> Format; // the fields in wire order
};

// The catalogue of messages and their fields.
struct MessagesDatabase {
    std::vector<NetworkMessageEntry> List;
};

} // namespace Plugins::Extensions::Zelk::Sniffer
