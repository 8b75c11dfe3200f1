/*
 * Turns a typed message into bytes and hands them to the client or server transport under a fixed
 * code. An abstract base for each of the three interfaces serializes into a shared writer, then
 * calls a byte-level Send that the final classes override with one transport call. Delivery thus
 * depends on which class is bound, not on the caller. The bytes last only until the next send
 * through the same base and message type, so the transport must finish with them before it
 * returns.
 */
#pragma once

#include "core/network/NetworkMessage.h"
#include "core/network/NetworkTypes.h"
#include "core/network/Transport.h"
#include "platform/di/Injection.h"

#include <concepts>
#include <cstdint>
#include <span>

namespace Network {

template <typename T>
class IClientNetSender {
public:
    virtual ~IClientNetSender() = default;
    virtual void Send(const T& message) = 0;
};

// The connection is named on each call, so one sender can serve many connections.
template <typename T>
class IServerNetSender {
public:
    virtual ~IServerNetSender() = default;
    virtual void Send(ConnectionId connectionId, const T& message) = 0;
};

template <typename T>
class IServerNetSenderAll {
public:
    virtual ~IServerNetSenderAll() = default;
    virtual void SendAll(const T& message) = 0;
};

namespace SendersDetail {
// One writer per sender base and message type for the whole run, shared by its reliable and
// unreliable sender and rewound on each send: sending allocates nothing once it has grown.
template <typename TBase, typename T>
QuorvelLib::Utils::NetDataWriter& WriterFor() {
    // Built on first use. Calls for one base and message type must not overlap, since a nested or
    // parallel send would rewind bytes still being read.
    static QuorvelLib::Utils::NetDataWriter writer;
    return writer;
}
} // namespace SendersDetail

// The constraint guarantees that T has the Serialize called below. Two overloads of Send work
// together: the typed one fills the writer, the byte-level one is left to the derived class.
template <typename T>
requires std::derived_from<T, Quorvel::ANetworkMessage>
class AClientNetSender : public IClientNetSender<T> {
public:
    using Injection = Platform::Di::Interfaces<IClientNetSender<T>>;
    void Send(const T& message) override {
        auto& writer = SendersDetail::WriterFor<AClientNetSender, T>();
        // Rewinding first also drops what a failed send left behind: if Serialize throws, as a
        // NetList above 32767 elements does, nothing reaches the transport and the next send
        // starts from zero.
        writer.Reset();
        message.Serialize(writer);
        Send(writer.Data(), writer.Length());
    }
    // Only the first length bytes belong to the message; the span is a view of the shared writer
    // and must not be kept.
    virtual void Send(std::span<const std::uint8_t> message, std::int32_t length) = 0;

protected:
    // Copies the code out, because the factory in BindSenderFor passes a local container that is
    // gone once the sender is built.
    explicit AClientNetSender(const MessageCodeContainer& code) : _messageId(code.Code) {}
    MessageCode _messageId;
};

template <typename T>
requires std::derived_from<T, Quorvel::ANetworkMessage>
class AServerNetSender : public IServerNetSender<T> {
public:
    using Injection = Platform::Di::Interfaces<IServerNetSender<T>>;
    void Send(ConnectionId connectionId, const T& message) override {
        auto& writer = SendersDetail::WriterFor<AServerNetSender, T>();
        writer.Reset();
        message.Serialize(writer);
        Send(connectionId, writer.Data(), writer.Length());
    }
    virtual void Send(ConnectionId connectionId, std::span<const std::uint8_t> message, std::int32_t length) = 0;

protected:
    explicit AServerNetSender(const MessageCodeContainer& code) : _messageId(code.Code) {}
    MessageCode _messageId;
};

// SendAll and the byte-level Send have different names, so the derived classes hide nothing and
// need no using-declaration.
template <typename T>
requires std::derived_from<T, Quorvel::ANetworkMessage>
class AServerNetSenderAll : public IServerNetSenderAll<T> {
public:
    using Injection = Platform::Di::Interfaces<IServerNetSenderAll<T>>;
    void SendAll(const T& message) override {
        auto& writer = SendersDetail::WriterFor<AServerNetSenderAll, T>();
        writer.Reset();
        message.Serialize(writer);
        Send(writer.Data(), writer.Length());
    }
    virtual void Send(std::span<const std::uint8_t> message, std::int32_t length) = 0;

protected:
    explicit AServerNetSenderAll(const MessageCodeContainer& code) : _messageId(code.Code) {}
    MessageCode _messageId;
};

// Overriding one Send hides the base's other overload, so the using-declaration keeps the typed
// Send callable on this class. Transport names the dependency that BindSenderFor resolves for the
// constructor.
template <typename T>
class MessageClientSenderReliable final : public AClientNetSender<T> {
public:
    using Transport = INetClient;
    MessageClientSenderReliable(const MessageCodeContainer& code, INetClient& client)
        : AClientNetSender<T>(code), _client(client) {}
    using AClientNetSender<T>::Send;
    // A refused send is the transport's to report.
    void Send(std::span<const std::uint8_t> message, std::int32_t length) override {
        // The transport reports a refused send itself.
        static_cast<void>(_client.SendReliable(this->_messageId, message, length));
    }

private:
    // Borrowed, not owned: the transport must outlive the sender.
    INetClient& _client;
};

template <typename T>
class MessageClientSenderUnreliable final : public AClientNetSender<T> {
public:
    using Transport = INetClient;
    MessageClientSenderUnreliable(const MessageCodeContainer& code, INetClient& client)
        : AClientNetSender<T>(code), _client(client) {}
    using AClientNetSender<T>::Send;
    void Send(std::span<const std::uint8_t> message, std::int32_t length) override {
        // The transport reports a refused send itself; an unreliable message may be lost anyway.
        static_cast<void>(_client.SendUnreliable(this->_messageId, message, length));
    }

private:
    INetClient& _client;
};

template <typename T>
class MessageServerSenderReliable final : public AServerNetSender<T> {
public:
    using Transport = INetServer;
    MessageServerSenderReliable(const MessageCodeContainer& code, INetServer& server)
        : AServerNetSender<T>(code), _server(server) {}
    using AServerNetSender<T>::Send;
    void Send(ConnectionId connectionId, std::span<const std::uint8_t> message, std::int32_t length) override {
        // The base depends on T, so _messageId is found only through this->.
        _server.SendReliable(connectionId, this->_messageId, message, length);
    }

private:
    INetServer& _server;
};

template <typename T>
class MessageServerSenderUnreliable final : public AServerNetSender<T> {
public:
    using Transport = INetServer;
    MessageServerSenderUnreliable(const MessageCodeContainer& code, INetServer& server)
        : AServerNetSender<T>(code), _server(server) {}
    using AServerNetSender<T>::Send;
    void Send(ConnectionId connectionId, std::span<const std::uint8_t> message, std::int32_t length) override {
        _server.SendUnreliable(connectionId, this->_messageId, message, length);
    }

private:
    INetServer& _server;
};

template <typename T>
class MessageServerSenderReliableAll final : public AServerNetSenderAll<T> {
public:
    using Transport = INetServer;
    MessageServerSenderReliableAll(const MessageCodeContainer& code, INetServer& server)
        : AServerNetSenderAll<T>(code), _server(server) {}
    void Send(std::span<const std::uint8_t> message, std::int32_t length) override {
        // The message was serialized once in SendAll; spreading it to the connections is the
        // transport's work.
        _server.SendReliableForAll(this->_messageId, message, length);
    }

private:
    INetServer& _server;
};

template <typename T>
class MessageServerSenderUnreliableAll final : public AServerNetSenderAll<T> {
public:
    using Transport = INetServer;
    MessageServerSenderUnreliableAll(const MessageCodeContainer& code, INetServer& server)
        : AServerNetSenderAll<T>(code), _server(server) {}
    void Send(std::span<const std::uint8_t> message, std::int32_t length) override {
        _server.SendUnreliableForAll(this->_messageId, message, length);
    }

private:
    INetServer& _server;
};

} // namespace Network
