#pragma once

// The deferred queue's helpers: making a message and putting it in the queue.

#include "progression/quests/keys/DeferredMessage/EDeferredMessageType.h"

class DeferredMessageContext;
class DeferredMessageEntity;

namespace Ecs::DeferredMessage::DeferredMessageExtensions {

// Whether any message of the type exists: waiting, current, or ended and not yet destroyed.
bool Has(DeferredMessageContext& context, EDeferredMessageType type);

// A message entity with a new id, the type and the single flag; it is not queued. With isSingle,
// nothing is made while Has is true for the type: entity is none and the result false.
[[nodiscard]] bool Create(DeferredMessageContext& context, EDeferredMessageType type, DeferredMessageEntity*& entity,
                          bool isSingle);

// Create, then Enqueue when it made one; Create's result.
bool CreateAndEnqueue(DeferredMessageContext& context, EDeferredMessageType type, DeferredMessageEntity*& entity,
                      bool isSingle);

// Create, then EnqueueFirst when it made one; Create's result.
bool CreateAndEnqueueFirst(DeferredMessageContext& context, EDeferredMessageType type, DeferredMessageEntity*& entity,
                           bool isSingle);

// Appends the message's id to the blocking queue while the queue entity is Blocked, else to the
// normal queue, and replaces that list's component with the same list so its watchers see it.
// Without a queue entity yet, one is made, so a message is never left unqueued.
void Enqueue(DeferredMessageContext& context, DeferredMessageEntity& message);

// The same, putting the id at the head of the list.
void EnqueueFirst(DeferredMessageContext& context, DeferredMessageEntity& message);

} // namespace Ecs::DeferredMessage::DeferredMessageExtensions
