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

// What DeferredMessageHandlerProvider keeps.
struct DeferredMessageHandlerProviderNeeds {
    Dudero::WindowOpenerFacade& _opener;
};

// Routes a message to the scene's handler of its type, or, for a self-sufficient message, to the
// window it names: such a message is always accepted, opens its WindowType with itself as the
// window's argument, and is in progress until the window sets Complete.
class DeferredMessageHandlerProvider final : private Platform::Di::Keeps<DeferredMessageHandlerProviderNeeds> {
public:
    // Two handlers of one type are a binding error: the construction fails naming the type.
    DeferredMessageHandlerProvider(const DeferredMessageHandlerProviderNeeds& needs,
                                   std::vector<IDeferredMessageHandler*> handlers);

    bool InProgress(DeferredMessageEntity& message);
    bool Accept(DeferredMessageEntity& message);
    void Activate(DeferredMessageEntity& message);

private:
    // A type without a handler in this scene is a programming error, reported naming the type.
    IDeferredMessageHandler& HandlerOf(const DeferredMessageEntity& message) const;

    std::unordered_map<EDeferredMessageType, IDeferredMessageHandler*> _handlers;
};

} // namespace Ecs::DeferredMessage
