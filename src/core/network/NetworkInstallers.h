#pragma once

#include "core/network/HandlersManager.h"
#include "core/network/NetworkTypes.h"
#include "core/network/Senders.h"
#include "platform/di/Container.h"

#include <cstdint>
#include <memory>

// Binding the message layer's handlers and senders. The container must also hold the transport
// (for the senders) and the handler manager (for the handlers); those are the transport's set-up.
namespace Network::Extensions {

namespace HandlerInstallerExtension {

// One instance under its own type and its interfaces, made as soon as the container is built so
// the manager knows it before the first message.
template <typename T, typename TManager>
void BindHandler(Platform::Di::Container& container) {
    container.Bind<T>()
        .FromMethod([](const Platform::Di::InjectContext& request) {
            auto& manager = request.container.Resolve<TManager>();
            return typename TManager::template NetFactory<T>(request.container, manager).Create();
        })
        .NonLazy();
}

template <typename T>
void BindClientHandler(Platform::Di::Container& container) {
    BindHandler<T, Handlers::ClientHandlersManager>(container);
}

template <typename T>
void BindServerHandler(Platform::Di::Container& container) {
    BindHandler<T, Handlers::ServerHandlersManager>(container);
}

} // namespace HandlerInstallerExtension

namespace SenderInstallerExtension {

// The code goes only to the one sender it is for, never into the container where another could
// take it; the sender answers its message type's interface.
template <typename TSender>
void BindSenderFor(Platform::Di::Container& container, std::uint8_t withId) {
    container.Bind<TSender>().FromMethod([withId](const Platform::Di::InjectContext& request) {
        const MessageCodeContainer code(withId);
        return std::make_unique<TSender>(code, request.container.Resolve<typename TSender::Transport>());
    });
}

template <typename T>
void BindClientReliableFor(Platform::Di::Container& container, std::uint8_t withId) {
    BindSenderFor<MessageClientSenderReliable<T>>(container, withId);
}
template <typename T>
void BindClientUnreliableFor(Platform::Di::Container& container, std::uint8_t withId) {
    BindSenderFor<MessageClientSenderUnreliable<T>>(container, withId);
}
template <typename T>
void BindServerReliableFor(Platform::Di::Container& container, std::uint8_t withId) {
    BindSenderFor<MessageServerSenderReliable<T>>(container, withId);
}
template <typename T>
void BindServerUnreliableFor(Platform::Di::Container& container, std::uint8_t withId) {
    BindSenderFor<MessageServerSenderUnreliable<T>>(container, withId);
}
template <typename T>
void BindServerReliableAllFor(Platform::Di::Container& container, std::uint8_t withId) {
    BindSenderFor<MessageServerSenderReliableAll<T>>(container, withId);
}
template <typename T>
void BindServerUnreliableAllFor(Platform::Di::Container& container, std::uint8_t withId) {
    BindSenderFor<MessageServerSenderUnreliableAll<T>>(container, withId);
}

} // namespace SenderInstallerExtension

} // namespace Network::Extensions
