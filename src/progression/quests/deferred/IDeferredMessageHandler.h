#pragma once

#include "progression/quests/keys/DeferredMessage/EDeferredMessageType.h"

class DeferredMessageEntity;

namespace Ecs::DeferredMessage {

// Shows one kind of deferred message. A scene binds at most one handler per type; the queue asks
// it to accept a waiting message (one without a delay) each frame the scan reaches it, applies it
// once accepted, and keeps it current while the handler says it is in progress.
class IDeferredMessageHandler {
public:
    virtual ~IDeferredMessageHandler() = default;

    // Read once, when the scene's provider files its handlers.
    virtual EDeferredMessageType Type() const = 0;
    // Whether the message it applied last is still being shown.
    virtual bool InProgress() const = 0;
    virtual bool Accept(DeferredMessageEntity& message) = 0;
    // Called right after a successful Accept, before the message becomes current.
    virtual void Apply(DeferredMessageEntity& message) = 0;
};

} // namespace Ecs::DeferredMessage
