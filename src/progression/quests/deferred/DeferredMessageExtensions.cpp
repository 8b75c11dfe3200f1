/*
 * Makes deferred messages and files their ids in one of two lists on the queue entity. The list
 * holds ids, not pointers, and Put is the one place that picks between the lists and writes them
 * back.
 */
#include "progression/quests/deferred/DeferredMessageExtensions.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "platform/ecs/EntityIndex.h"

#include <utility>
#include <vector>

namespace Ecs::DeferredMessage::DeferredMessageExtensions {

bool Has(DeferredMessageContext& context, EDeferredMessageType type) {
    // The type index keeps a message until it is destroyed, whatever its state.
    return !GetEntitiesWithType(context, type).Empty();
}

bool Create(DeferredMessageContext& context, EDeferredMessageType type, DeferredMessageEntity*& entity, bool isSingle) {
    if (isSingle && Has(context, type)) {
        // Clears the caller's pointer so that a stale one can't be taken for a new message.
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

// With first set, adding c to [a, b] gives [c, a, b], otherwise [a, b, c].
void Put(DeferredMessageContext& context, const InstanceId& id, bool first) {
    DeferredMessageEntity* queue = context.queueEntity();
    if (queue == nullptr) {
        // The pointer is still null here, so the entity just made is fetched again.
        context.SetQueue({});
        queue = context.queueEntity();
    }
    if (queue->isBlocked()) {
        std::vector<InstanceId> list;
        // Without a blocking list yet, the new one starts empty and holds just this id.
        if (queue->hasBlockingQueue()) list = std::move(queue->blockingQueue().List);
        list.insert(first ? list.begin() : list.end(), id);
        queue->ReplaceBlockingQueue(list);
        return;
    }
    // The ids are moved out, so the replace below must follow to put them back.
    std::vector<InstanceId> list = std::move(queue->queue().List);
    list.insert(first ? list.begin() : list.end(), id);
    queue->ReplaceQueue(list);
}

} // namespace

bool CreateAndEnqueue(DeferredMessageContext& context, EDeferredMessageType type, DeferredMessageEntity*& entity,
                      bool isSingle) {
    // Without a message the pointer is null and must not be dereferenced below.
    if (!Create(context, type, entity, isSingle)) return false;
    Enqueue(context, *entity);
    return true;
}

bool CreateAndEnqueueFirst(DeferredMessageContext& context, EDeferredMessageType type, DeferredMessageEntity*& entity,
                           bool isSingle) {
    if (!Create(context, type, entity, isSingle)) return false;
    EnqueueFirst(context, *entity);
    return true;
}

// The message must already have its id, which Create gives it.
void Enqueue(DeferredMessageContext& context, DeferredMessageEntity& message) {
    Put(context, message.id().Value, false);
}

void EnqueueFirst(DeferredMessageContext& context, DeferredMessageEntity& message) {
    Put(context, message.id().Value, true);
}

} // namespace Ecs::DeferredMessage::DeferredMessageExtensions
