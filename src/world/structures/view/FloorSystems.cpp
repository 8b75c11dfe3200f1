/*
 * Spreads the player's whereabouts through the tree of outdoor, buildings, floors and rooms by
 * setting flags that further systems react to. An active room switches on its contents and its
 * floor, an active floor switches on its building and switches off its siblings, and an active
 * outdoor puts floors and rooms back to rest. Floor visibility follows from the active floor's
 * level and is copied to the creatures standing there. The remaining systems keep action
 * positions, the Hidden operate bit and visibility listeners in step with their entities. Parent
 * links and ids tie it together, so a structure without a parent drops out of the upward steps.
 */
#include "world/structures/view/FloorSystems.h"

#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Game/GameComponentsLookup.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/physics/Collider.h"
#include "world/structures/actions/ActionsContextExtensions.h"
#include "world/structures/plan/StructureContextExtension.h"

namespace Ecs::Structures {

namespace {

bool IsKind(const StructureEntity& entity, EStructureType type) {
    return entity.hasStructure() && entity.structure().Type == type;
}

// Null means either that the entity has no parent or that no structure has the parent's id;
// callers treat both alike.
StructureEntity* ParentOf(StructureContext& structures, const StructureEntity& entity) {
    return entity.hasParent() ? GetEntityWithId(structures, entity.parent().Id) : nullptr;
}

// The scene object the structure was made from, when it has one.
Platform::Engine::SceneObject* SceneObjectOf(const StructureEntity& entity) {
    if (!entity.hasBehaviour()) return nullptr;
    Platform::Engine::ABehaviour* behaviour = entity.behaviour().Component.Get();
    return behaviour != nullptr ? &behaviour->Owner() : nullptr;
}

void ShowSceneObject(const StructureEntity& entity, bool shown) {
    if (Platform::Engine::SceneObject* object = SceneObjectOf(entity)) object->SetActive(shown);
}

// Reports the flag going on and going off, for structures of every type; each system that uses it
// narrows the type in its own Filter.
std::unique_ptr<Platform::Ecs::Collector<StructureEntity>> ActiveChanges(StructureContext& structures) {
    return structures.CreateCollector(StructureMatcher::Active(), Platform::Ecs::GroupEvent::AddedOrRemoved);
}

} // namespace

RoomActivationSystem::RoomActivationSystem(const RoomActivationSystemNeeds& needs)
    : AReactiveSystem(ActiveChanges(needs._structures)), Keeps(needs) {}

bool RoomActivationSystem::Filter(StructureEntity* entity) { return IsKind(*entity, EStructureType::Room); }

void RoomActivationSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* room : entities) {
        // The same value goes down to child structures and actions, so leaving a room switches its
        // contents off. A darkness cover that is a child of the room gets its change here, which
        // DarknessVisibilitySystem then turns into a fade.
        const bool active = room->isActive();
        // Active is no index key: the sets stay as they are while it changes.
        for (StructureEntity* child : GetEntitiesWithParent(_structures, room->id().Value)) child->isActive(active);
        for (ActionsEntity* action : GetEntitiesWithParent(_actions, room->id().Value)) action->isActive(active);
        // Leaving a room leaves its floor to the next activation.
        if (active) {
            if (StructureEntity* floor = ParentOf(_structures, *room)) floor->isActive(true);
        }
    }
}

FloorActivationSystem::FloorActivationSystem(const FloorActivationSystemNeeds& needs)
    : AReactiveSystem(ActiveChanges(needs._structures)), Keeps(needs) {}

bool FloorActivationSystem::Filter(StructureEntity* entity) { return IsKind(*entity, EStructureType::Floor); }

void FloorActivationSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* floor : entities) {
        // Floors switched off by the loop below raise a change as well and are passed over here.
        // If floors 1 and 2 become active in one batch and 1 comes first, it switches 2 off, and 2
        // is then skipped, so one floor stays active.
        if (!floor->isActive()) continue;
        StructureEntity* building = ParentOf(_structures, *floor);
        if (building == nullptr) continue;
        building->isActive(true);
        for (StructureEntity* child : GetEntitiesWithParent(_structures, building->id().Value)) {
            // This covers every other active child of the building, not just floors: an object
            // placed directly in the building goes off too, until the outdoor becomes active
            // again.
            if (child != floor && child->isActive()) child->isActive(false);
        }
    }
}

BuildingDeactivationSystem::BuildingDeactivationSystem(const BuildingDeactivationSystemNeeds& needs)
    : AReactiveSystem(ActiveChanges(needs._structures)), Keeps(needs) {}

bool BuildingDeactivationSystem::Filter(StructureEntity* entity) { return IsKind(*entity, EStructureType::Outdoor); }

void BuildingDeactivationSystem::React(std::vector<StructureEntity*>& entities) {
    // There is one outdoor.
    StructureEntity& outdoor = *entities.front();
    const bool active = outdoor.isActive();
    for (StructureEntity* child : GetEntitiesWithParent(_structures, outdoor.id().Value)) {
        const bool isBuilding = IsKind(*child, EStructureType::Building);
        if (!active) {
            // On leaving the outdoor, buildings keep their state, since the player may be entering
            // one; the other children go off.
            if (!isBuilding) child->isActive(false);
            continue;
        }
        child->isActive(true);
        if (!isBuilding) continue;
        for (StructureEntity* part : GetEntitiesWithParent(_structures, child->id().Value)) {
            // An object placed in the building itself, outside its floors, is live from the outdoor
            // with its actions; only floors (and their rooms) wait for the player to come in.
            if (!IsKind(*part, EStructureType::Floor)) {
                part->isActive(true);
                for (ActionsEntity* action : GetEntitiesWithParent(_actions, part->id().Value)) action->isActive(true);
                continue;
            }
            part->isActive(false);
            // FloorVisibilitySystem may have hidden the upper floors while the player was inside,
            // so their scene objects are shown again for the view from outside. The isVisible flag
            // is not touched here.
            ShowSceneObject(*part, true);
            // A room that was still active raises a change through this, and RoomActivationSystem
            // then switches off its contents.
            for (StructureEntity* room : GetEntitiesWithParent(_structures, part->id().Value)) room->isActive(false);
        }
        for (ActionsEntity* action : GetEntitiesWithParent(_actions, child->id().Value)) action->isActive(true);
    }
    // The outdoor's own actions follow the flag both ways, while the actions of buildings and of
    // their loose parts are only switched on by this system.
    for (ActionsEntity* action : GetEntitiesWithParent(_actions, outdoor.id().Value)) action->isActive(active);
}

FloorVisibilitySystem::FloorVisibilitySystem(const FloorVisibilitySystemNeeds& needs)
    : AReactiveSystem(needs._structures.CreateCollector(StructureMatcher::Active(), Platform::Ecs::GroupEvent::Added)),
      Keeps(needs) {}

bool FloorVisibilitySystem::Filter(StructureEntity* entity) {
    // The flag is tested again because the floor may have been switched off since it was
    // collected, and an inactive floor must not decide what is shown.
    return IsKind(*entity, EStructureType::Floor) && entity->isActive();
}

void FloorVisibilitySystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* floor : entities) {
        StructureEntity* building = ParentOf(_structures, *floor);
        if (building == nullptr || !floor->hasLevel()) continue;
        const std::int32_t level = floor->level().Index;
        for (StructureEntity* child : GetEntitiesWithParent(_structures, building->id().Value)) {
            if (!child->hasLevel()) continue;
            // Floors up to the active one are shown and those above are hidden, so they don't
            // cover the player. With level 1 active, levels 0 and 1 are shown and level 2 is not.
            // Children without a level keep their state.
            const bool shown = level >= child->level().Index;
            child->isVisible(shown);
            ShowSceneObject(*child, shown);
        }
    }
}

OnNpcChangeFloorSystem::OnNpcChangeFloorSystem(const OnNpcChangeFloorSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::LastCollisionEnter())), Keeps(needs) {}

bool OnNpcChangeFloorSystem::Filter(GameEntity* entity) { return entity->hasLastCollisionEnter(); }

void OnNpcChangeFloorSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* creature : entities) {
        StructureEntity* structure =
            StructureContextExtension::GetTouched(_structures, creature->lastCollisionEnter().Collider.Get());
        // A collider that belongs to no structure says nothing about the floor, so the creature
        // keeps the one it had. A structure that is on no floor does take it away, further down.
        if (structure == nullptr) continue;
        StructureEntity* floor =
            structure->hasParent() ? StructureContextExtension::GetFloor(_structures, *structure) : nullptr;
        if (floor != nullptr) {
            // The floor's visibility is stored along with its id, so the creature carries both;
            // NpcInFloorVisibilitySystem renews the copy when the floor's flag changes later.
            creature->ReplaceFloor(floor->id().Value, floor->isVisible());
        } else if (creature->hasFloor()) {
            creature->RemoveFloor();
        }
    }
}

NpcInFloorVisibilitySystem::NpcInFloorVisibilitySystem(const NpcInFloorVisibilitySystemNeeds& needs,
                                                       StructureContext& structures)
    : AReactiveSystem(
          structures.CreateCollector(StructureMatcher::Visible(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

bool NpcInFloorVisibilitySystem::Filter(StructureEntity* entity) { return IsKind(*entity, EStructureType::Floor); }

void NpcInFloorVisibilitySystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* floor : entities) {
        _onFloor.clear();
        // The creatures are copied out first: ReplaceFloor rewrites the component this index is
        // built on, which could change the set while it is being walked.
        for (GameEntity* creature : GetEntitiesWithFloor(_game, floor->id().Value)) _onFloor.push_back(creature);
        for (GameEntity* creature : _onFloor) {
            // The id stays the same and only the visibility is renewed. The player is left out, so
            // its copy changes only through OnNpcChangeFloorSystem.
            if (!creature->isPlayer()) creature->ReplaceFloor(floor->id().Value, floor->isVisible());
        }
    }
}

OnNpcMoveSystem::OnNpcMoveSystem(const OnNpcMoveSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(
          Platform::Ecs::Matcher().AnyOf({GameComponentsLookup::Position, GameComponentsLookup::Rotation}))),
      Keeps(needs) {}

bool OnNpcMoveSystem::Filter(GameEntity* entity) {
    // Either a move or a turn brings an entity here, but it needs both position and rotation, and
    // an id to find the actions that target it. Game entities flagged as structures are left out.
    return entity->hasId() && entity->hasPosition() && entity->hasRotation() && !entity->isStructure();
}

void OnNpcMoveSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* creature : entities) {
        for (ActionsEntity* action : GetEntitiesWithActionTarget(_actions, creature->id().Value)) {
            ActionsContextExtensions::RecalculatePosition(*action, *creature);
        }
    }
}

HiddenSystem::HiddenSystem(StructureContext& structures)
    : AReactiveSystem(
          structures.CreateCollector(StructureMatcher::Hidden(), Platform::Ecs::GroupEvent::AddedOrRemoved)) {}

// An entity that is no longer enabled is dropped, because React writes to it.
bool HiddenSystem::Filter(StructureEntity* entity) { return entity->isEnabled(); }

void HiddenSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        // The current flag is passed as the value, so one call both sets the Hidden bit and clears
        // it.
        StructureContextExtension::SetOperate(*entity, entity->isHidden(), EStructureOperate::Hidden);
    }
}

OnVisibleChangedStructureSystem::OnVisibleChangedStructureSystem(StructureContext& structures)
    : AReactiveSystem(
          structures.CreateCollector(StructureMatcher::Visible(), Platform::Ecs::GroupEvent::AddedOrRemoved)) {}

bool OnVisibleChangedStructureSystem::Filter(StructureEntity* entity) { return entity->hasOnVisibleChangedListener(); }

void OnVisibleChangedStructureSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        // Asked again although Filter has checked it: a listener called earlier in this loop may
        // have removed this one.
        if (!entity->hasOnVisibleChangedListener()) continue;
        if (auto* listener = entity->onVisibleChangedListener().Reference) listener->OnVisibleChanged(*entity);
    }
}

} // namespace Ecs::Structures
