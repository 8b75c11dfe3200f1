/*
 * Connects handlers to the transport's table by message code while the registry is started.
 * Handlers added earlier are only listed, and Start registers them.
 */
#include "core/network/HandlersManager.h"

#include "platform/core/Exception.h"

namespace Network::Handlers {

namespace HandlersManagerDetail {

template <typename THandler>
void HandlerRegistry<THandler>::Start() {
    if (_initialized) throw Platform::Exception("[" + _name + "] Already has been initialized.");
    _initialized = true;
    for (THandler* handler : _handlers) Register(*handler);
    for (THandler* handler : _unregistered) Register(*handler);
}

// Marked handlers leave their list here, while the others stay listed and are registered again by
// a later Start.
template <typename THandler>
void HandlerRegistry<THandler>::Stop() {
    if (!_initialized) throw Platform::Exception("[" + _name + "] Not initialized.");
    UnregisterMarked();
    for (THandler* handler : _handlers) Unregister(*handler);
    _initialized = false;
}

template <typename THandler>
void HandlerRegistry<THandler>::AddHandler(THandler& handler) {
    // The IUnregister mark decides the list, and so whether UnregisterMarked takes the handler
    // out.
    if (dynamic_cast<IUnregister*>(&handler) != nullptr)
        _unregistered.push_back(&handler);
    else
        _handlers.push_back(&handler);
    Register(handler);
}

template <typename THandler>
void HandlerRegistry<THandler>::Register(THandler& handler) {
    if (!_initialized) return;
    // The callback holds a reference, so the handler must outlive its registration.
    _netHandlers.RegisterHandler(handler.Message(), [&handler](IMessagePointer& pointer) { handler.Receive(pointer); });
}

template <typename THandler>
void HandlerRegistry<THandler>::UnregisterMarked() {
    for (THandler* handler : _unregistered) Unregister(*handler);
    _unregistered.clear();
}

template <typename THandler>
void HandlerRegistry<THandler>::Dispose() {
    if (_initialized) UnregisterMarked();
}

// The member templates are defined in this source file, so other files can link only against these
// two instantiations.
template class HandlerRegistry<IClientNetHandler>;
template class HandlerRegistry<IServerNetHandler>;

} // namespace HandlersManagerDetail

ClientHandlersManager::ClientHandlersManager(INetHandlers& netHandlers)
    : _registry(netHandlers, "ClientHandlersManager") {}

ServerHandlersManager::ServerHandlersManager(INetHandlers& netHandlers, MessageStatistics& /*statistics*/)
    : _registry(netHandlers, "ServerHandlersManager") {}

} // namespace Network::Handlers
