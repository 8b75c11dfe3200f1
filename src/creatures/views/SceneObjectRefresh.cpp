/*
 * Brings a newly made scene object up to date with an entity that already has state. When an
 * entity gains its Behaviour, the strategy runs the commands that accept it, and these replace
 * components with their present values so that the usual change handling runs again.
 * GameReparentSystem handles Parent changes, including those replayed here, and hangs the child's
 * object under its parent's.
 */
#include "creatures/views/SceneObjectRefresh.h"

#include "creatures/views/animation/AnimationsDatabase.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Queries.h"

#include <algorithm>
#include <span>
#include <vector>

namespace Ecs::Games {

void UpdateGameComponentsStrategy::Execute(GameEntity& entity) {
    for (IUpdateGameComponentsCommand* command : _commands) {
        // A command may tear the entity down (a trigger that destroys what enters it).
        if (!entity.isEnabled()) return;
        // Accept is asked right before Apply, so a command judges the entity as the earlier
        // commands left it.
        if (command->Accept(entity)) command->Apply(entity);
    }
}

// The replays --------------------------------------------------------------------------------------

void UpdateGameEntitiesInGameCommand::Apply(GameEntity& entity) {
    // The very component objects: a look shared with the Shared player stays shared.
    for (const int index :
         {GameComponentsLookup::ActivateWeapon, GameComponentsLookup::Clothes, GameComponentsLookup::Skin}) {
        // Enabled is tested anew for each component, since a reaction to the previous replacement
        // may have destroyed the entity.
        if (entity.isEnabled() && entity.HasComponent(index))
            entity.ReplaceComponent(index, entity.GetComponent(index));
    }
    if (entity.isEnabled()) UpdateCoordinate(entity);
}

void UpdateGameEntitiesInGameCommand::UpdateCoordinate(GameEntity& entity) {
    if (!entity.hasCoordinate() || !entity.hasPosition()) return;
    // For a creature at (2, 0, 5) the sphere sits at (2, 1, 5) and spans heights 0.7 to 1.3, which
    // keeps it clear of a floor at the creature's feet.
    const Platform::Vector3 center = entity.position().Vector + Platform::Vector3{0.0f, TriggerProbeHeight, 0.0f};
    Platform::Physics::QueryOptions options;
    options.triggers = Platform::Physics::EQueryTriggerInteraction::Collide;
    // The buffer holds 16 colliders, and written counts the entries filled, so the loop must stop
    // there.
    const Platform::Physics::QueryCount count = _physics.OverlapSphere(
        center, TriggerProbeRadius, std::span<Platform::Physics::ACollider*>(_overlaps), options);
    for (std::size_t i = 0; i < count.written; ++i) {
        StructureEntity* structure = GetEntityWithInstanceId(_structures, _overlaps[i]->Owner().InstanceId());
        // Colliders that belong to no structure, or to one without trigger listeners, are passed
        // over and the search goes on.
        if (structure == nullptr || !structure->hasOnTriggerListeners()) continue;
        const auto& listeners = structure->onTriggerListeners().Listeners;
        if (listeners) {
            // A listener may add or remove listeners, which changes the shared list in place: the
            // list is walked as it was. Once per new scene object inside a trigger, not each frame.
            const std::vector<Structures::IOnStructureTriggerListener*> calls(listeners->begin(), listeners->end());
            for (Structures::IOnStructureTriggerListener* listener : calls)
                listener->OnTrigger(*structure, entity, Structures::ETriggerState::Enter);
        }
        // The first structure with trigger listeners ends the search, so a creature standing in
        // several overlapping triggers enters one of them.
        break;
    }
    // Clears the buffer so that no pointer to a collider outlives this call.
    _overlaps.fill(nullptr);
}

void UpdateGameEntitiesCommand::Apply(GameEntity& entity) {
    if (entity.hasPosition()) entity.ReplacePosition(entity.position().Vector);
    if (entity.hasRotation()) entity.ReplaceRotation(entity.rotation().Angle);
    // Raises the Parent change again for GameReparentSystem, whose filter needs a Behaviour. A
    // parent set before the child had its object would otherwise not take effect on it.
    if (entity.hasParent()) entity.ReplaceParent(entity.parent().Id);
}

void UpdateDeadGameEntitiesInGameCommand::Apply(GameEntity& entity) {
    entity.ReplaceAnimationClip("Death", _animations.Get(Humans::Enums::EHumanAnimatorAction::Die));
}

// Systems ------------------------------------------------------------------------------------------

UpdateGameComponentsAfterInitializePrefabSystem::UpdateGameComponentsAfterInitializePrefabSystem(
    const UpdateGameComponentsAfterInitializePrefabSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Behaviour())), Keeps(needs) {}

void UpdateGameComponentsAfterInitializePrefabSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        // Commands run for an earlier entity of the batch may have destroyed this one.
        if (entity->isEnabled()) _strategy.Execute(*entity);
    }
}

GameReparentSystem::GameReparentSystem(const GameReparentSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::Parent())), Keeps(needs) {}

void GameReparentSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* child : entities) {
        const GameEntity* parent = GetEntityWithId(_game, child->parent().Id);
        // A child whose parent has no view yet is left where it is; a later replacement of its
        // Parent brings it here again.
        if (parent == nullptr || !parent->hasBehaviour()) continue;
        Platform::Engine::ABehaviour* childView = child->behaviour().Component.Get();
        Platform::Engine::ABehaviour* parentView = parent->behaviour().Component.Get();
        if (childView == nullptr || parentView == nullptr) continue;
        Platform::Engine::SceneObject& object = childView->Owner();
        // Parent first, then the local placement, since the local values are measured from the new
        // parent. A child without a position lands on the parent's origin.
        object.SetParent(&parentView->Owner());
        object.LocalPosition(child->hasPosition() ? child->position().Vector : Platform::Vector3{});
        object.LocalRotation(child->hasRotation()
                                 ? Platform::Quaternion::AngleAxis(child->rotation().Angle, Platform::Vector3::Up())
                                 : Platform::Quaternion::Identity());
    }
}

} // namespace Ecs::Games
