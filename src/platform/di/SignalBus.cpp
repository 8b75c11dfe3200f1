/*
 * Ends a bus's subscriptions on parent buses and looks signals up along the parent chain.
 */
#include "platform/di/SignalBus.h"

namespace Platform::Di {

SignalBus::DeclarationBuilder& SignalBus::DeclarationBuilder::OptionalSubscriber() {
    _declaration->optional = true;
    return *this;
}

SignalBus::SignalBus(std::string containerName, SignalBus* parent)
    : _containerName(std::move(containerName)), _parent(parent) {}

SignalBus::~SignalBus() {
    // Parents outlive their children's buses, so these declarations are still alive.
    for (const Remote& remote : _remote) remote.declaration->Unsubscribe(remote.token);
}

// The nearest declaration wins: a key declared here hides the same key in a parent. The id is part
// of the key, so an undeclared id finds nothing.
SignalBus::ADeclaration* SignalBus::Find(const Key& key) const {
    for (const SignalBus* bus = this; bus != nullptr; bus = bus->_parent) {
        auto it = bus->_declarations.find(key);
        if (it != bus->_declarations.end()) return it->second.get();
    }
    return nullptr;
}

} // namespace Platform::Di
