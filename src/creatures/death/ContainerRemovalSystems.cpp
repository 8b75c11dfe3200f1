/*
 * Keeps a structure's Locked state in step with whether its container is empty; despite the names,
 * nothing is removed here. Both systems collect containers whose Empty flag was added or removed,
 * filter them by container type, find the owning structure and pass the flag on through
 * FollowEmpty. They differ in the types they accept and in that shelves must also be marked as
 * blocked when empty.
 */
#include "creatures/death/ContainerRemovalSystems.h"

#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "world/structures/plan/StructureContextExtension.h"

namespace Ecs::Games {

using ::Ecs::Storekeeper::EContainerType;
using Platform::Ecs::GroupEvent;

namespace {

// A container without a type matches none; the has check must come before the read.
bool IsOfType(const StorekeeperEntity& container, EContainerType type) {
    return container.hasContainerType() && container.containerType().Value == type;
}

// The structure that owns the container; none for a container without owner or whose owner is gone.
StructureEntity* Holder(StructureContext& structures, const StorekeeperEntity& container) {
    return container.hasOwner() ? GetEntityWithId(structures, container.owner().Id) : nullptr;
}

// Reads the flag as it stands when the reaction runs, not as it was at the event: a container
// emptied and refilled in between is passed on as not empty.
void FollowEmpty(StructureEntity& holder, const StorekeeperEntity& container) {
    Structures::StructureContextExtension::SetOperate(holder, container.isEmpty(),
                                                      Structures::EStructureOperate::Locked);
}

} // namespace

// The storekeeper context serves only to make the collector; the structures are what the system
// keeps.
RemoveCorpseWhenContainerIsEmptySystem::RemoveCorpseWhenContainerIsEmptySystem(
    const RemoveCorpseWhenContainerIsEmptySystemNeeds& needs, StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Empty(), GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

// A player's corpse is treated like any other.
bool RemoveCorpseWhenContainerIsEmptySystem::Filter(StorekeeperEntity* entity) {
    return IsOfType(*entity, EContainerType::Corpse) || IsOfType(*entity, EContainerType::PlayerCorpse);
}

void RemoveCorpseWhenContainerIsEmptySystem::React(std::vector<StorekeeperEntity*>& entities) {
    for (StorekeeperEntity* entity : entities) {
        // A container whose owner is no structure, or is gone, is skipped.
        if (StructureEntity* holder = Holder(_structures, *entity)) FollowEmpty(*holder, *entity);
    }
}

RemoveContainerWhenContainerIsEmptySystem::RemoveContainerWhenContainerIsEmptySystem(
    const RemoveContainerWhenContainerIsEmptySystemNeeds& needs, StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Empty(), GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

bool RemoveContainerWhenContainerIsEmptySystem::Filter(StorekeeperEntity* entity) {
    return IsOfType(*entity, EContainerType::Shelf);
}

void RemoveContainerWhenContainerIsEmptySystem::React(std::vector<StorekeeperEntity*>& entities) {
    for (StorekeeperEntity* entity : entities) {
        StructureEntity* holder = Holder(_structures, *entity);
        // Other shelves stay usable when empty, so their lock state is not touched here.
        if (holder != nullptr && holder->isBlockedWhenEmpty()) FollowEmpty(*holder, *entity);
    }
}

} // namespace Ecs::Games
