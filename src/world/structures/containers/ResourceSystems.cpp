/*
 * Four reactive systems carry a structure from a requested state to being hidden, and they share
 * nothing but the entity's components. A new StructureState is copied to CurrentStructureState for
 * an entity with a behaviour. A current PickUpEnd waits for the end clip and then requests Used
 * through StructureState, so the request takes the same copy step before the hiding system sees
 * it. The statistics system listens to StructureState itself and therefore needs no behaviour on
 * the entity.
 */
#include "world/structures/containers/ResourceSystems.h"

#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "ecs/Structure/StructureTexts.h"
#include "platform/ecs/EntityRef.h"
#include "services/analytics/statistics/IStatistics.h"
#include "world/structures/containers/ResourceBehaviours.h"
#include "world/structures/keys/EStructureType.h"
#include "world/structures/plan/StructureBehaviours.h"
#include "world/structures/signals/StructureAnimation.h"

#include <functional>
#include <memory>
#include <string>

namespace Ecs::Structures {

namespace {

// The order of the tests matters: the component is read only once hasCurrentStructureState() has
// confirmed it is there.
bool HasCurrentState(const StructureEntity* entity, EStructureState state) {
    return entity->hasBehaviour() && entity->hasCurrentStructureState() &&
           entity->currentStructureState().State == state;
}

// Held, so a structure destroyed before its clip ends is left alone rather than someone else's.
std::function<void()> BecomeUsed(StructureEntity& structure) {
    // std::function needs a callable that can be copied; through the shared pointer all copies use
    // one reference, which is let go with the last of them.
    auto held =
        std::make_shared<Platform::Ecs::EntityRef<StructureEntity>>("ResourceChangeToUsedStateSystem", &structure);
    return [held] {
        StructureEntity* entity = held->Get();
        // Writes StructureState, not CurrentStructureState, so that ResourceChangeAnimationSystem
        // passes the change on and the hiding follows from there.
        if (entity != nullptr && entity->isEnabled()) entity->ReplaceStructureState(EStructureState::Used);
    };
}

} // namespace

ResourceChangeAnimationSystem::ResourceChangeAnimationSystem(StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::StructureState())) {}

bool ResourceChangeAnimationSystem::Filter(StructureEntity* entity) {
    return entity->hasBehaviour() && entity->hasStructureState();
}

void ResourceChangeAnimationSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) entity->ReplaceCurrentStructureState(entity->structureState().State);
}

ResourceChangeToUsedStateSystem::ResourceChangeToUsedStateSystem(StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::CurrentStructureState())) {}

bool ResourceChangeToUsedStateSystem::Filter(StructureEntity* entity) {
    return HasCurrentState(entity, EStructureState::PickUpEnd);
}

void ResourceChangeToUsedStateSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        Platform::Engine::ABehaviour* view = entity->behaviour().Component.Get();
        if (auto* animated = dynamic_cast<IStateAnimation*>(view)) {
            // A false result means there is no end to wait for, so the callback will not come and
            // Used is requested here instead.
            if (!animated->SubscribeToEnd(BecomeUsed(*entity))) entity->ReplaceStructureState(EStructureState::Used);
            continue;
        }
        auto* structure = dynamic_cast<IStructureBehaviour*>(view);
        // A view that is null fails both casts and ends here, since dynamic_cast of a null pointer
        // gives null.
        if (structure == nullptr) continue;
        for (const StructureChildRef& child : structure->Children()) {
            if (auto* player = dynamic_cast<StructureAnimationPlayerBehaviour*>(child.Get())) {
                // Each animated child gets its own callback, so the first clip to end is enough to
                // request Used.
                player->Subscribe(BecomeUsed(*entity));
            }
        }
    }
}

ResourceHideSystem::ResourceHideSystem(StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::CurrentStructureState())) {}

bool ResourceHideSystem::Filter(StructureEntity* entity) { return HasCurrentState(entity, EStructureState::Used); }

void ResourceHideSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) entity->isVisible(false);
}

ResourcePickUpStatisticsSystem::ResourcePickUpStatisticsSystem(const ResourcePickUpStatisticsSystemNeeds& needs,
                                                               StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::StructureState())), Keeps(needs) {}

bool ResourcePickUpStatisticsSystem::Filter(StructureEntity* entity) {
    // hasResourceName() is part of the filter because React reads the name without testing for it.
    return entity->hasStructureState() && entity->structureState().State == EStructureState::PickUpEnd &&
           entity->hasStructure() && entity->structure().Type == EStructureType::Resource && entity->hasResourceName();
}

void ResourcePickUpStatisticsSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        // A resource whose name text is Wood adds 1 to "Resource.Wood.Gathered".
        _statistics.IncrementValue("Resource." + Texts::ResourceNameText(entity->resourceName().Value) + ".Gathered",
                                   1.0);
    }
}

} // namespace Ecs::Structures
