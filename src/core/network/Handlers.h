/*
 * Defines what receives a network message on either side. A caller holding only the interface asks
 * Message for the code and passes a pointer to Receive; the templates then read a T from it and
 * forward that to the typed Receive, which concrete handlers implement.
 */
#pragma once

#include "core/network/NetworkMessage.h"
#include "core/network/NetworkTypes.h"
#include "core/network/Transport.h"
#include "platform/di/Injection.h"

#include <concepts>
#include <cstdint>

namespace Network {

class IClientNetHandler {
public:
    virtual ~IClientNetHandler() = default;
    virtual MessageCode Message() const = 0;
    virtual void Receive(IMessagePointer& pointer) = 0;
};

class IServerNetHandler {
public:
    virtual ~IServerNetHandler() = default;
    virtual MessageCode Message() const = 0;
    virtual void Receive(IMessagePointer& pointer) = 0;
};

template <typename T>
requires std::derived_from<T, Quorvel::ANetworkMessage> && std::default_initializable<T>
class AClientNetHandler : public IClientNetHandler {
public:
    using Injection = Platform::Di::Interfaces<IClientNetHandler>;
    MessageCode Message() const override { return _message; }
    void Receive(IMessagePointer& pointer) override { Receive(ReadMessage(pointer)); }
    // Virtual, so a handler can replace how its message is read without touching the dispatch in
    // Receive.
    virtual T ReadMessage(IMessagePointer& pointer) { return pointer.ReadMessage<T>(); }
    virtual void Receive(const T& message) = 0;

protected:
    explicit AClientNetHandler(MessageCode message) : _message(message) {}
    // Lets a derived handler give its code as a plain byte.
    explicit AClientNetHandler(std::uint8_t message) : _message(message) {}

private:
    MessageCode _message;
};

// Works like the client template, but also passes on the connection the message came from.
template <typename T>
requires std::derived_from<T, Quorvel::ANetworkMessage> && std::default_initializable<T>
class AServerNetHandler : public IServerNetHandler {
public:
    using Injection = Platform::Di::Interfaces<IServerNetHandler>;
    MessageCode Message() const override { return _message; }
    // C++ does not fix which argument is evaluated first, so ReadMessage must not rely on
    // Connection having been called, nor the reverse.
    void Receive(IMessagePointer& pointer) override { Receive(pointer.Connection(), ReadMessage(pointer)); }
    virtual T ReadMessage(IMessagePointer& pointer) { return pointer.ReadMessage<T>(); }
    virtual void Receive(ConnectionId connectionId, const T& message) = 0;

protected:
    explicit AServerNetHandler(MessageCode message) : _message(message) {}
    explicit AServerNetHandler(std::uint8_t message) : _message(message) {}

private:
    MessageCode _message;
};

} // namespace Network
