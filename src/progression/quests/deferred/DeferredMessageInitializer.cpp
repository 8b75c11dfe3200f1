#include "progression/quests/deferred/DeferredMessageInitializer.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"

namespace Ecs::DeferredMessage {

void DeferredMessageInitializer::Initialize() {
    // A message posted by an earlier initializer already made the queue entity: its ids stay.
    DeferredMessageEntity* queue = _context.queueEntity();
    if (queue == nullptr) queue = _context.SetQueue({});
    if (!queue->hasBlockingQueue()) queue->AddBlockingQueue({});
}

} // namespace Ecs::DeferredMessage
