/*
 * Each run gathers the messages flagged Destroyed and destroys them from that list, as the group
 * itself changes while they go.
 */
#include "progression/quests/deferred/DeferredMessageDestroyedSystem.h"

#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/DeferredMessage/DeferredMessageMatcher.h"

namespace Ecs::DeferredMessage {

DeferredMessageDestroyedSystem::DeferredMessageDestroyedSystem(const DeferredMessageDestroyedSystemNeeds& needs)
    : Keeps(needs), _destroyed(needs._context.GetGroup(DeferredMessageMatcher::Destroyed())) {}

void DeferredMessageDestroyedSystem::Execute() {
    for (DeferredMessageEntity* message : _destroyed.GetEntities(_buffer)) message->Destroy();
    // Drops the pointers to entities that no longer exist; the capacity stays.
    _buffer.clear();
}

} // namespace Ecs::DeferredMessage
