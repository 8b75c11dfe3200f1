#pragma once

// The deferred queue's helpers: making a message and putting it in the queue.

#include "ecs/keys/Ecs/DeferredMessage/EDeferredMessageType.h"

class DeferredMessageContext;
class DeferredMessageEntity;

namespace Ecs::DeferredMessage::DeferredMessageExtensions {

// A message entity with a new id, the type and the single flag. With isSingle, nothing is made
// while a message of that type exists: entity is none and the result false.
bool Create(DeferredMessageContext& context, EDeferredMessageType type, DeferredMessageEntity*& entity, bool isSingle);

// Create, then put the message at the back of the queue: of the blocking queue while the queue
// entity has one, else of the normal queue.
bool CreateAndEnqueue(DeferredMessageContext& context, EDeferredMessageType type, DeferredMessageEntity*& entity,
                      bool isSingle);

// Create, then put the message at the front of the queue: of the blocking queue while the queue
// entity has one, else of the normal queue (made when the scene has none yet, so a message is
// never made without being queued). The list component is replaced, so its listeners run.
bool CreateAndEnqueueFirst(DeferredMessageContext& context, EDeferredMessageType type, DeferredMessageEntity*& entity,
                           bool isSingle);

// Puts a made message at the back of the queue, as CreateAndEnqueue does.
void Enqueue(DeferredMessageContext& context, DeferredMessageEntity& message);

} // namespace Ecs::DeferredMessage::DeferredMessageExtensions
