/*
 * Takes apart structures and actions flagged Destroyed, then destroys the entities themselves.
 * StructureDestroyedSystem passes the flag on to the structure's actions and containers, removes
 * its radar icons and empties its components; ActionsDestroyedSystem does the like for flagged
 * actions and takes their icons off the presenter's list. StructureFinallyDestroyedSystem goes by
 * the flag alone, so it has to run after both, or entities would go before their scene objects and
 * shared arrays were released.
 */
#include "world/structures/destruction/StructureDestroyedSystems.h"

#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Actions/ActionsMatcher.h"
#include "ecs/Radar/RadarContext.h"
#include "ecs/Radar/RadarExtensions.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/ecs/EntityIndex.h"

#include <algorithm>
#include <memory>

namespace Ecs::Structures {

namespace {

// Pooled components come back to the next entity: their lists must not carry contents over.
template <typename T>
void Empty(std::shared_ptr<std::vector<T>>& list) {
    // The vector is cleared in place, so whoever else shares the pointer sees it empty too. A null
    // pointer is left as it is.
    if (list) list->clear();
}

template <typename T>
void Empty(std::vector<T>& list) {
    list.clear();
}

// Destroys the whole scene object that owns the behaviour, not just the behaviour. The reference
// is reset even if the object was already gone.
void DestroyObject(Games::SceneBehaviourRef& reference) {
    if (Platform::Engine::ABehaviour* behaviour = reference.Get()) behaviour->Owner().Destroy();
    reference = {};
}

// The behaviour and the blueprints are removed as components; the other lists are emptied while
// their components stay until the entity is destroyed.
void ClearStructure(StructureEntity& entity) {
    if (entity.hasBehaviour()) {
        DestroyObject(entity.behaviour().Component);
        entity.RemoveBehaviour();
    }
    if (entity.hasAnimationExecuteEvent()) Empty(entity.animationExecuteEvent().List);
    if (entity.hasBlockedTarget()) Empty(entity.blockedTarget().List);
    if (entity.hasBlueprintQueue()) Empty(entity.blueprintQueue().Queue);
    if (entity.hasContent()) Empty(entity.content().List);
    if (entity.hasHiddenTarget()) Empty(entity.hiddenTarget().List);
    if (entity.hasLockedSlots()) Empty(entity.lockedSlots().Slots);
    if (entity.hasLootBoxSlots()) Empty(entity.lootBoxSlots().List);
    if (entity.hasReferences()) Empty(entity.references().List);
    if (entity.hasStoredItems()) Empty(entity.storedItems().Items);
    if (entity.hasWishList()) Empty(entity.wishList().List);
    if (entity.hasTemporaryUnlockedSlots()) {
        Empty(entity.temporaryUnlockedSlots().TemporaryUnlockedTimeSlots);
        Empty(entity.temporaryUnlockedSlots().TemporaryUnlockedRunsSlots);
    }
    if (entity.hasBlueprints()) {
        // The station's blueprints are the configuration's: the reference goes, the list stays.
        entity.blueprints().List = nullptr;
        entity.RemoveBlueprints();
    }
}

} // namespace

StructureDestroyedSystem::StructureDestroyedSystem(const StructureDestroyedSystemNeeds& needs,
                                                   StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(StructureMatcher::Destroyed())), Keeps(needs) {}

bool StructureDestroyedSystem::Filter(StructureEntity* entity) { return entity->isDestroyed(); }

void StructureDestroyedSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* structure : entities) {
        const InstanceId id = structure->id().Value;
        // Flagging is enough here: ActionsDestroyedSystem collects these actions and cleans them
        // up.
        for (ActionsEntity* action : GetEntitiesWithActionTarget(_actions, id)) action->isDestroyed(true);
        if (structure->hasContainer()) {
            for (StorekeeperEntity* container : GetEntitiesWithOwner(_storekeeper, id)) container->isDestroyed(true);
        }
        Ecs::Radar::RadarExtensions::RemoveRadarIcons(_radar, id);
        ClearStructure(*structure);
    }
}

ActionsDestroyedSystem::ActionsDestroyedSystem(const ActionsDestroyedSystemNeeds& needs, ActionsContext& actions)
    : AReactiveSystem(actions.CreateCollector(ActionsMatcher::Destroyed())), Keeps(needs) {}

bool ActionsDestroyedSystem::Filter(ActionsEntity* entity) { return entity->isDestroyed(); }

void ActionsDestroyedSystem::React(std::vector<ActionsEntity*>& entities) {
    // A working copy: icons are erased from it in the loop and it is written back once at the end,
    // not once for each action.
    std::vector<Ui::WorldIcons::ActionBehaviourRef> instances = _presenter.Instances.Value();
    for (ActionsEntity* action : entities) {
        if (action->hasId()) Ecs::Radar::RadarExtensions::RemoveRadarIcons(_radar, action->id().Value);
        // The component goes back to the pool: it must not keep the configuration's array. (The
        // parameter indices file the entity by position, so its removal still finds it.)
        if (action->hasConsumeParameters()) {
            action->consumeParameters().Array = nullptr;
            action->RemoveConsumeParameters();
        }
        if (action->hasIconBehaviour()) {
            auto& icon = action->iconBehaviour();
            // The lookup has to come before DestroyObject, which resets the reference. If the
            // component is already gone the cast gives null and the list is left alone.
            if (auto* drawer = dynamic_cast<Games::IEcsActionBehaviour*>(icon.Component.Get())) {
                const auto found = std::find_if(instances.begin(), instances.end(),
                                                [drawer](const auto& instance) { return instance.Get() == drawer; });
                if (found != instances.end()) instances.erase(found);
            }
            DestroyObject(icon.Component);
            icon.Transform = {};
            action->RemoveIconBehaviour();
        }
        if (action->hasIcon()) {
            action->icon().Sprite.reset();
            action->RemoveIcon();
        }
        if (action->hasRewardParameters()) {
            action->rewardParameters().Array = nullptr;
            action->RemoveRewardParameters();
        }
    }
    // Written back even when no icon was erased.
    _presenter.Instances.Value(std::move(instances));
}

StructureFinallyDestroyedSystem::StructureFinallyDestroyedSystem(StructureContext& structures, ActionsContext& actions)
    : _structures(structures.GetGroup(StructureMatcher::Destroyed())),
      _actions(actions.GetGroup(ActionsMatcher::Destroyed())) {}

void StructureFinallyDestroyedSystem::Execute() {
    // The loop walks the buffer and not the group, because destroying an entity takes it out of
    // the group.
    for (StructureEntity* entity : _structures.GetEntities(_structureBuffer)) entity->Destroy();
    // Leaves no pointers to destroyed entities, while the vector keeps its capacity for the next
    // frame.
    _structureBuffer.clear();
    for (ActionsEntity* entity : _actions.GetEntities(_actionBuffer)) entity->Destroy();
    _actionBuffer.clear();
}

} // namespace Ecs::Structures
