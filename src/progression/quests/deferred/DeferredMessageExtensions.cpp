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

bool CreateAndEnqueueFirst(DeferredMessageContext& context, EDeferredMessageType type, DeferredMessageEntity*& entity,
                           bool isSingle) {
    if (!Create(context, type, entity, isSingle)) return false;
    const InstanceId id = entity->id().Value;
    DeferredMessageEntity* queue = context.queueEntity();
    if (queue != nullptr && queue->hasBlockingQueue()) {
        std::vector<InstanceId> list = queue->blockingQueue().List;
        list.insert(list.begin(), id);
        queue->ReplaceBlockingQueue(std::move(list));
        return true;
    }
    std::vector<InstanceId> list = queue != nullptr ? context.queue().List : std::vector<InstanceId>{};
    list.insert(list.begin(), id);
    context.ReplaceQueue(std::move(list));
    return true;
}

} // namespace Ecs::DeferredMessage::DeferredMessageExtensions
