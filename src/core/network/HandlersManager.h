/*
 * Keeps the client's and the server's message handlers and controls when they are connected to the
 * transport. Both managers forward to a HandlerRegistry of their own, which differs only in the
 * handler interface. NetFactory feeds them: it builds a handler through the container, then adds
 * it, which registers it at once if the manager has been started.
 */
#pragma once

#include "core/network/Handlers.h"
#include "core/network/NetworkMessage.h"
#include "core/network/Transport.h"
#include "platform/di/Container.h"

#include <concepts>
#include <memory>

#include <string>
#include <vector>

namespace Network::Handlers {

namespace HandlersManagerDetail {

// The registration rules both sides share. Handlers are owned by their container; the manager
// only lists them, in the order they came.
template <typename THandler>
class HandlerRegistry {
public:
    // The name only prefixes the exceptions thrown by Start and Stop.
    HandlerRegistry(INetHandlers& netHandlers, std::string name) : _netHandlers(netHandlers), _name(std::move(name)) {}

    void Start();
    void Stop();
    void AddHandler(THandler& handler);
    // Does nothing until Start has run, and does not list the handler: one passed only here is not
    // covered by Stop.
    void Register(THandler& handler);
    void UnregisterMarked();
    void Dispose();
    bool Initialized() const { return _initialized; }

private:
    // Removal goes by message code alone, so Message must return the same value as at
    // registration.
    void Unregister(THandler& handler) { _netHandlers.UnregisterHandler(handler.Message()); }

    INetHandlers& _netHandlers;
    std::string _name;
    // Handlers without the IUnregister mark; they stay listed through Stop.
    std::vector<THandler*> _handlers;
    // Handlers marked with IUnregister; UnregisterMarked empties this list.
    std::vector<THandler*> _unregistered;
    bool _initialized = false;
};

// Makes a handler through the container, so its constructor gets its collaborators, and hands it
// to the manager.
template <typename TManager, typename T>
class NetFactory {
public:
    NetFactory(Platform::Di::Container& container, TManager& manager) : _container(container), _manager(manager) {}
    // The caller owns the result while the manager keeps a bare pointer to it, so the handler must
    // live as long as it is listed or registered.
    std::unique_ptr<T> Create() {
        std::unique_ptr<T> handler = _container.Instantiate<T>();
        _manager.AddHandler(*handler);
        return handler;
    }

private:
    // Both are held by reference and must outlive the factory.
    Platform::Di::Container& _container;
    TManager& _manager;
};

} // namespace HandlersManagerDetail

class ClientHandlersManager {
public:
    template <typename T>
    requires std::derived_from<T, IClientNetHandler>
    using NetFactory = HandlersManagerDetail::NetFactory<ClientHandlersManager, T>;

    explicit ClientHandlersManager(INetHandlers& netHandlers);
    ClientHandlersManager(const ClientHandlersManager&) = delete;
    ClientHandlersManager& operator=(const ClientHandlersManager&) = delete;

    void Start() { _registry.Start(); }
    void Stop() { _registry.Stop(); }
    void AddHandler(IClientNetHandler& handler) { _registry.AddHandler(handler); }
    void Register(IClientNetHandler& handler) { _registry.Register(handler); }
    // Unregisters the marked handlers for good.
    void Unregistered() { _registry.UnregisterMarked(); }
    // Takes out only marked handlers, and only while started; the others are unregistered by Stop.
    void Dispose() { _registry.Dispose(); }

private:
    HandlersManagerDetail::HandlerRegistry<IClientNetHandler> _registry;
};

class ServerHandlersManager {
public:
    template <typename T>
    requires std::derived_from<T, IServerNetHandler>
    using NetFactory = HandlersManagerDetail::NetFactory<ServerHandlersManager, T>;

    // The statistics are the transport's to keep.
    ServerHandlersManager(INetHandlers& netHandlers, MessageStatistics& statistics);
    ServerHandlersManager(const ServerHandlersManager&) = delete;
    ServerHandlersManager& operator=(const ServerHandlersManager&) = delete;

    void Start() { _registry.Start(); }
    void Stop() { _registry.Stop(); }
    void AddHandler(IServerNetHandler& handler) { _registry.AddHandler(handler); }
    void Register(IServerNetHandler& handler) { _registry.Register(handler); }
    void Unregister() { _registry.UnregisterMarked(); }
    void Dispose() { _registry.Dispose(); }

private:
    HandlersManagerDetail::HandlerRegistry<IServerNetHandler> _registry;
};

} // namespace Network::Handlers
