/*
 * Answers the activation system's three questions about a message, either through the handler
 * found by the message's type or, for a self-sufficient one, from the message itself. A waiting
 * message goes through Accept and then Activate; once it is current, InProgress decides when it
 * ends. The handler map is filled in the constructor and only read afterwards.
 */
#include "progression/quests/deferred/activation/DeferredMessageHandlerProvider.h"

#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "platform/core/Exception.h"
#include "ui/elements/WindowOpenerFacade.h"

namespace Ecs::DeferredMessage {

DeferredMessageHandlerProvider::DeferredMessageHandlerProvider(const DeferredMessageHandlerProviderNeeds& needs,
                                                               std::vector<IDeferredMessageHandler*> handlers)
    : Keeps(needs) {
    for (IDeferredMessageHandler* handler : handlers) {
        // A null entry is passed over, since the next line calls Type() on it.
        if (handler == nullptr) continue;
        const EDeferredMessageType type = handler->Type();
        // emplace keeps the first handler and returns false for a second of the same type, so a
        // duplicate stops the construction instead of being dropped unseen.
        if (!_handlers.emplace(type, handler).second) {
            throw Platform::Exception("[DeferredMessageHandlerProvider] Two handlers serve the message type " +
                                          TypeName(type),
                                      "Bind one handler per message type in a scene");
        }
    }
}

IDeferredMessageHandler& DeferredMessageHandlerProvider::HandlerOf(const DeferredMessageEntity& message) const {
    if (!message.hasType()) {
        throw Platform::Exception("[DeferredMessageHandlerProvider] The message " + message.id().Value.ToString() +
                                  " has no type");
    }
    const EDeferredMessageType type = message.type().Value;
    const auto found = _handlers.find(type);
    // When this is thrown out of Accept or Activate, TryShowMessage destroys the message and
    // ProcessQueue takes it off its list, so the error comes once per message and not every frame.
    if (found == _handlers.end()) {
        throw Platform::Exception("[DeferredMessageHandlerProvider] No handler of the message type " + TypeName(type) +
                                      " is bound in this scene",
                                  "Bind its handler in the scene, or do not post this type here");
    }
    return *found->second;
}

bool DeferredMessageHandlerProvider::InProgress(DeferredMessageEntity& message) {
    if (message.isSelfSufficient()) return !message.isComplete();
    // The handler is asked without the message, so its answer is about whatever it applied last.
    return HandlerOf(message).InProgress();
}

bool DeferredMessageHandlerProvider::Accept(DeferredMessageEntity& message) {
    if (message.isSelfSufficient()) return true;
    return HandlerOf(message).Accept(message);
}

void DeferredMessageHandlerProvider::Activate(DeferredMessageEntity& message) {
    if (!message.isSelfSufficient()) {
        HandlerOf(message).Apply(message);
        return;
    }
    // Accept takes a self-sufficient message without looking at its window, so a missing or empty
    // WindowType is found only here.
    if (!message.hasWindowType() || message.windowType().Value.IsEmpty()) {
        throw Platform::Exception("[DeferredMessageHandlerProvider] The self-sufficient message " +
                                      message.id().Value.ToString() + " of type " + TypeName(message.type().Value) +
                                      " names no window",
                                  "Add its WindowType when it is posted");
    }
    _opener.OpenWindow(message.windowType().Value, &message, Tarvesk::Windows::EOpenWindowType::Default);
}

} // namespace Ecs::DeferredMessage
