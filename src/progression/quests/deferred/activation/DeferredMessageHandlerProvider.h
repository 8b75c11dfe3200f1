#pragma once

#include "platform/di/Injection.h"
#include "progression/quests/deferred/IDeferredMessageHandler.h"
#include "progression/quests/keys/DeferredMessage/EDeferredMessageType.h"

#include <unordered_map>
#include <vector>

class DeferredMessageEntity;

namespace Dudero {
class WindowOpenerFacade;
}

namespace Ecs::DeferredMessage {

// Routes a message to the scene's handler of its type, or, for a self-sufficient message, to the
// window it names: such a message is always accepted, opens its WindowType with itself as the
// window's argument, and is in progress until the window sets Complete.
class DeferredMessageHandlerProvider final {
public:
    // Two handlers of one type are a binding error: the construction fails naming the type.
    DeferredMessageHandlerProvider(std::vector<IDeferredMessageHandler*> handlers, Dudero::WindowOpenerFacade& opener);

    bool InProgress(DeferredMessageEntity& message);
    bool Accept(DeferredMessageEntity& message);
    void Activate(DeferredMessageEntity& message);

private:
    // A type without a handler in this scene is a programming error, reported naming the type.
    IDeferredMessageHandler& HandlerOf(const DeferredMessageEntity& message) const;

    std::unordered_map<EDeferredMessageType, IDeferredMessageHandler*> _handlers;
    Dudero::WindowOpenerFacade& _opener;
};

} // namespace Ecs::DeferredMessage
