#include "progression/quests/deferred/DeferredMessageExtensions.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"

#include <vector>

namespace Ecs::DeferredMessage::DeferredMessageExtensions {

bool Create(DeferredMessageContext& context, EDeferredMessageType type, DeferredMessageEntity*& entity, bool isSingle) {
    if (isSingle && !GetEntitiesWithType(context, type).Empty()) {
        entity = nullptr;
        return false;
    }
    entity = context.CreateEntity();
    entity->AddId(Gaming::InstanceIdGenerator::GetNext());
    entity->AddType(type);
    entity->isSingle(isSingle);
    return true;
}

namespace {

// Puts the id at the front or the back of the blocking queue while the queue entity has one, else
// of the normal queue (made when the scene has none yet, so a message is never left unqueued). The
// list component is replaced, so its listeners run.
void Put(DeferredMessageContext& context, const InstanceId& id, bool first) {
    DeferredMessageEntity* queue = context.queueEntity();
    if (queue != nullptr && queue->hasBlockingQueue()) {
        std::vector<InstanceId> list = queue->blockingQueue().List;
        list.insert(first ? list.begin() : list.end(), id);
        queue->ReplaceBlockingQueue(std::move(list));
        return;
    }
    std::vector<InstanceId> list = queue != nullptr ? context.queue().List : std::vector<InstanceId>{};
    list.insert(first ? list.begin() : list.end(), id);
    context.ReplaceQueue(std::move(list));
}

} // namespace

bool CreateAndEnqueue(DeferredMessageContext& context, EDeferredMessageType type, DeferredMessageEntity*& entity,
                      bool isSingle) {
    if (!Create(context, type, entity, isSingle)) return false;
    Put(context, entity->id().Value, false);
    return true;
}

bool CreateAndEnqueueFirst(DeferredMessageContext& context, EDeferredMessageType type, DeferredMessageEntity*& entity,
                           bool isSingle) {
    if (!Create(context, type, entity, isSingle)) return false;
    Put(context, entity->id().Value, true);
    return true;
}

void Enqueue(DeferredMessageContext& context, DeferredMessageEntity& message) {
    Put(context, message.id().Value, false);
}

} // namespace Ecs::DeferredMessage::DeferredMessageExtensions
