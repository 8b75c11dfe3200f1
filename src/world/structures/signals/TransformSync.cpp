/*
 * Carries position and rotation between Game entities, structures, scene objects and actions. A
 * moved Game structure is copied onto the structure with the same id; OnTransformChangedSystem
 * collects such changes, rebuilds the matrix and places the structure's actions again. The two
 * behaviours work from the other end: Link registers them as listeners, and they are called back
 * later to turn or reparent their scene object. A moved place of type NpcPosition ends as a Goto
 * command for the creature that bears its name.
 */
#include "world/structures/signals/TransformSync.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Quaternion.h"
#include "world/structures/plan/StructureTransforms.h"

namespace Ecs::Structures {

namespace {

const Platform::Vector3 Up{0.0f, 1.0f, 0.0f};

// Null covers both a structure without Behaviour and one whose reference yields nothing, so
// callers need a single test.
Platform::Engine::SceneObject* ObjectOf(const StructureEntity& entity) {
    if (!entity.hasBehaviour()) return nullptr;
    Platform::Engine::ABehaviour* view = entity.behaviour().Component.Get();
    return view != nullptr ? &view->Owner() : nullptr;
}

} // namespace

void SynchronizeRotationStructureBehaviour::Link(StructureEntity& entity, StructureContext&) {
    // The structure has one slot for a rotation listener, so linking another behaviour takes this
    // one's place.
    entity.ReplaceOnRotationChangedListener(this);
}

void SynchronizeRotationStructureBehaviour::OnRotationChanged(StructureEntity& entity) {
    // The rotation is set outright from the angle and not added to the old one, so a repeated call
    // with the same angle changes nothing. It is local, that is, relative to the parent object.
    Owner().LocalRotation(Platform::Quaternion::AngleAxis(entity.rotation().Angle, Up));
}

void ParentChangedBehaviour::Link(StructureEntity& entity, StructureContext&) {
    entity.ReplaceOnParentChangedListener(this);
}

void ParentChangedBehaviour::OnParentChanged(StructureEntity&, Platform::Engine::SceneObject& parentTransform) {
    Platform::Engine::SceneObject& object = Owner();
    // The world position has to be read while the old parent still applies. Written back after
    // SetParent, it holds the object where it stood, whatever the new parent's transform; only the
    // position is restored this way.
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(object);
    object.SetParent(&parentTransform);
    Platform::Engine::SetWorldPosition(object, pose.position);
}

void RecalculateActionPositions(ActionsContext& actions, const StructureEntity& structure, const NavmeshSnap& snap) {
    // A structure without an id cannot be matched to its actions, and one without a matrix is not
    // ready to place them; in both cases the actions stay where they are.
    if (!structure.hasId() || !structure.hasMatrix()) return;
    for (ActionsEntity* action : GetEntitiesWithActionTarget(actions, structure.id().Value)) {
        // A door's or stair's side action stands by its side, leading to the far one (its offset).
        if (!action->hasOffset()) ActionsContextExtensions::RecalculatePosition(*action, structure, snap);
    }
}

OnSynchronizationStructureSystem::OnSynchronizationStructureSystem(const OnSynchronizationStructureSystemNeeds& needs,
                                                                   GameContext& game)
    : AReactiveSystem(game.CreateCollector(
          Platform::Ecs::Matcher().AnyOf({GameComponentsLookup::Position, GameComponentsLookup::Rotation}))),
      Keeps(needs), _snap(needs._navigation, needs._active) {}

bool OnSynchronizationStructureSystem::Filter(GameEntity* entity) {
    // The collector wakes on either component alone, but React reads both, so an entity with just
    // one of them is dropped here.
    return entity->hasPosition() && entity->hasRotation() && entity->isStructure();
}

void OnSynchronizationStructureSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        if (!entity->hasId()) continue;
        StructureEntity* structure = GetEntityWithId(_structures, entity->id().Value);
        if (structure == nullptr) continue;
        // Both values are written before the actions are recalculated, so that these see the moved
        // structure. The matrix is not touched here; that is left to OnTransformChangedSystem,
        // which watches these same two components.
        structure->ReplacePosition(Platform::Vector3(entity->position().Vector));
        structure->ReplaceRotation(entity->rotation().Angle);
        RecalculateActionPositions(_actions, *structure, _snap);
    }
}

OnTransformChangedSystem::OnTransformChangedSystem(const OnTransformChangedSystemNeeds& needs,
                                                   StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(
          Platform::Ecs::Matcher().AnyOf({StructureComponentsLookup::Position, StructureComponentsLookup::Rotation}))),
      Keeps(needs), _snap(needs._navigation, needs._active) {}

bool OnTransformChangedSystem::Filter(StructureEntity* entity) {
    // Requiring Matrix means this system renews a matrix but does not give a structure its first
    // one. Writing Matrix does not wake the system again, since it collects only Position and
    // Rotation.
    return entity->hasPosition() && entity->hasRotation() && entity->hasMatrix() && !entity->hasPassage();
}

void OnTransformChangedSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        if (Platform::Engine::SceneObject* object = ObjectOf(*entity)) {
            // With a scene object, the pose comes from the scene, and the entity's own Position
            // and Rotation serve only as the signal that something moved.
            entity->ReplaceMatrix(LocalToWorld(Platform::Engine::PoseOf(*object)));
        } else {
            // Without an object the components are all there is. For position (2, 0, 3) and angle
            // 0, the local point (1, 0, 0) lands on (3, 0, 3).
            entity->ReplaceMatrix(TranslationRotationScale(
                entity->position().Vector, Platform::Quaternion::AngleAxis(entity->rotation().Angle, Up),
                {1.0f, 1.0f, 1.0f}));
        }
        // Comes after both branches, so the actions are placed against the new matrix.
        RecalculateActionPositions(_actions, *entity, _snap);
    }
}

SynchronizeGameTransformSystem::SynchronizeGameTransformSystem(const SynchronizeGameTransformSystemNeeds& needs,
                                                               StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(
          Platform::Ecs::Matcher().AnyOf({StructureComponentsLookup::Position, StructureComponentsLookup::Rotation}))),
      Keeps(needs) {}

bool SynchronizeGameTransformSystem::Filter(StructureEntity* entity) {
    // Rotation is not required, although a change of it also wakes the system; React copies it
    // only when present.
    return entity->hasPosition() && entity->hasStructure() && entity->structure().Type == EStructureType::NpcPosition;
}

void SynchronizeGameTransformSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        if (!entity->hasName()) continue;
        // Place and creature are tied by name, not by id. A place whose creature is not found
        // gives no command, and nothing here tries again until the place next changes.
        GameEntity* creature = GetEntityWithName(_game, entity->name().Value);
        if (creature == nullptr || !creature->hasId()) continue;
        // Each change makes a new command entity; earlier ones for the same creature are not
        // looked at here.
        CommandEntity& command = *_commands.CreateEntity();
        command.AddId(Gaming::InstanceIdGenerator::GetNext());
        command.AddOwner(creature->id().Value);
        command.AddInteractAction(::Plan::EActionType::Goto);
        command.AddPosition(entity->position().Vector);
        if (entity->hasRotation()) command.AddRotation(entity->rotation().Angle);
    }
}

} // namespace Ecs::Structures
