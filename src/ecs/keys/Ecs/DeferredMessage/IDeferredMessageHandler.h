#pragma once

#include "ecs/keys/Ecs/DeferredMessage/EDeferredMessageType.h"

class DeferredMessageEntity;

namespace Ecs::DeferredMessage {

// Shows one kind of deferred message. The queue keeps one handler per type: each frame, unless it
// is paused, it drops the current message once its handler is no longer in progress and, when
// there is none, applies the first waiting message (in queue order, without a delay) whose handler
// accepts it, which then becomes current.
class IDeferredMessageHandler {
public:
    virtual ~IDeferredMessageHandler() = default;

    virtual EDeferredMessageType Type() const = 0;
    // While true the applied message stays current.
    virtual bool InProgress() const = 0;
    virtual bool Accept(DeferredMessageEntity& message) = 0;
    virtual void Apply(DeferredMessageEntity& message) = 0;
};

} // namespace Ecs::DeferredMessage
