/*
 * Separates typed messages from the sockets that carry them. Outgoing bytes pass through the
 * client or server interface together with their code. An incoming message reaches a delegate as a
 * message pointer, from which the handler reads the type it expects. The code is the link between
 * the two sides, since the bytes are passed on without their C++ type.
 */
#pragma once

#include "core/network/NetworkMessage.h"
#include "core/network/NetworkTypes.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

// What the message layer asks of a transport: sockets, connections, delivery and the handler
// registry live behind these.
namespace Network {

class INetClient {
public:
    virtual ~INetClient() = default;
    virtual bool IsConnected() const = 0;
    virtual void Connect(const std::string& ip, std::int32_t port) = 0;
    // The bytes are the first `length` of `message`; the transport takes them before returning.
    virtual bool SendReliable(MessageCode messageCode, std::span<const std::uint8_t> message, std::int32_t length) = 0;
    // The senders pass a view of a writer they reuse, so here too the bytes must be taken before
    // returning.
    virtual bool SendUnreliable(MessageCode messageCode, std::span<const std::uint8_t> message,
                                std::int32_t length) = 0;
    virtual void Disconnect() = 0;
};

class INetServer {
public:
    virtual ~INetServer() = default;
    virtual std::int32_t TickRate() const = 0;
    virtual void TickRate(std::int32_t value) = 0;
    virtual bool IsConnected() const = 0;
    virtual void Subscribe(std::int32_t port) = 0;
    // As on the client, the bytes come from a reused writer and must not be kept after the call.
    virtual void SendReliable(ConnectionId connectionId, MessageCode messageId, std::span<const std::uint8_t> message,
                              std::int32_t length) = 0;
    virtual void SendUnreliable(ConnectionId connectionId, MessageCode messageId, std::span<const std::uint8_t> message,
                                std::int32_t length) = 0;
    virtual void SendReliableForAll(MessageCode messageId, std::span<const std::uint8_t> message,
                                    std::int32_t length) = 0;
    virtual void SendUnreliableForAll(MessageCode messageId, std::span<const std::uint8_t> message,
                                      std::int32_t length) = 0;
    virtual void Disconnect() = 0;
    virtual void DisconnectUser(ConnectionId userConnectionId) = 0;
};

// A received message, read by the handler that takes it.
class IMessagePointer {
public:
    virtual ~IMessagePointer() = default;
    virtual ConnectionId Connection() const = 0;
    virtual MessageCode Message() const = 0;

    // A member template cannot be virtual, so this builds T and leaves the reading to the virtual
    // ReadInto. The caller picks T; it is not checked against Message().
    template <typename T>
    requires std::derived_from<T, Quorvel::ANetworkMessage> && std::default_initializable<T> T ReadMessage() {
        // A fresh message matters for types that append while reading, such as NetList, which
        // would otherwise keep older elements.
        T message;
        ReadInto(message);
        return message;
    }

protected:
    virtual void ReadInto(Quorvel::ANetworkMessage& message) = 0;
};

using MessageDelegate = std::function<void(IMessagePointer&)>;

class INetHandlers {
public:
    virtual ~INetHandlers() = default;
    virtual void RegisterHandlers() = 0;
    // Passed as a std::function, so whatever the handler captures must be copyable.
    virtual void RegisterHandler(MessageCode code, MessageDelegate handler) = 0;
    virtual void UnregisterHandler(MessageCode code) = 0;
    virtual void UnregisterAllHandlers() = 0;
};

class IConnection {
public:
    virtual ~IConnection() = default;
    virtual bool IsReady() const = 0;
    // The return type is qualified because the method's name hides the type's inside this class.
    virtual Network::ConnectionId ConnectionId() const = 0;
    virtual void SetReady() = 0;
};

class INetConnections {
public:
    virtual ~INetConnections() = default;
    virtual void OnDisconnect(IConnection& connection) = 0;
    virtual void OnConnect(IConnection& connection) = 0;
    // Takes a plain number, to which a ConnectionId converts implicitly. A reference cannot say
    // that nothing was found; TryGetConnection can.
    virtual IConnection& GetConnection(std::int32_t connectionId) = 0;
    // Null when there is none.
    virtual IConnection* TryGetConnection(std::int32_t connectionId) = 0;
};

class IPing {
public:
    virtual ~IPing() = default;
    // The status is lent by reference; a callback that needs it later must copy it.
    virtual void SendAsync(std::function<void(const PingStatus&)> callback) = 0;
};

// Marks a handler that goes for good when its manager stops.
class IUnregister {
public:
    virtual ~IUnregister() = default;
};

} // namespace Network

namespace Network::Quorvel {

// Feeds a handler a default message without a transport.
class FakeMessagePointer final : public IMessagePointer {
public:
    FakeMessagePointer(ConnectionId connection, MessageCode message) : _connection(connection), _message(message) {}
    ConnectionId Connection() const override { return _connection; }
    MessageCode Message() const override { return _message; }

protected:
    // Leaves the message as its default constructor made it, so ReadMessage returns that.
    void ReadInto(ANetworkMessage& /*message*/) override {}

private:
    ConnectionId _connection;
    MessageCode _message;
};

} // namespace Network::Quorvel
