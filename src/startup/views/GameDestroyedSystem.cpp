/*
 * Ends a batch of flagged Game entities. For each one, React flags its children, hands back or
 * destroys the view's object, has the component collections emptied and destroys the entity last,
 * since all the earlier steps read components it must still hold. ClearCollections passes each
 * component to Empty with the small function that knows how to clear it, and Empty decides by the
 * reference count whether the contents may go.
 */
#include "startup/views/GameDestroyedSystem.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/ecs/EntityIndex.h"

namespace Ecs::Games {

namespace {

// The component's collection, emptied when this entity is its only holder.
template <typename TComponent, typename TClear>
void Empty(bool has, TComponent& (GameEntity::*get)() const, const GameEntity& entity, TClear clear) {
    // The getter comes as a member pointer, so it is not called at all for a component the entity
    // lacks.
    if (!has) return;
    TComponent& component = (entity.*get)();
    // A count of 1 means the hold of this entity is the last. With two holders the count is 2 and
    // the contents stay; the second entity clears them in its own clean-up, once the first has let
    // go.
    if (component.refCount() == 1) clear(component);
}

} // namespace

GameDestroyedSystem::GameDestroyedSystem(const GameDestroyedSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::Destroyed())), Keeps(needs) {}

void GameDestroyedSystem::ClearCollections(GameEntity& e) {
    // Generic, so that one function serves every component type whose collection goes by the same
    // member name.
    const auto list = [](auto& component) { component.List.clear(); };
    const auto messages = [](auto& component) { component.Messages.clear(); };
    const auto dictionary = [](auto& component) { component.Dictionary.Clear(); };
    Empty(e.hasAgentSounds(), &GameEntity::agentSounds, e, [](auto& c) { c.Value.Clear(); });
    Empty(e.hasNearestEnemies(), &GameEntity::nearestEnemies, e, list);
    Empty(e.hasSpeak(), &GameEntity::speak, e, messages);
    Empty(e.hasSpeakLoot(), &GameEntity::speakLoot, e, messages);
    // The points are reached through List(), which can give null; there is nothing to clear then.
    Empty(e.hasPath(), &GameEntity::path, e, [](auto& c) {
        if (auto* points = c.Points.List()) points->clear();
    });
    Empty(e.hasVisionWariness(), &GameEntity::visionWariness, e, [](auto& c) { c.List.Clear(); });
    Empty(e.hasHearingWariness(), &GameEntity::hearingWariness, e, [](auto& c) { c.List.Clear(); });
    Empty(e.hasInspectedNoiseSources(), &GameEntity::inspectedNoiseSources, e, list);
    Empty(e.hasVisionList(), &GameEntity::visionList, e, list);
    Empty(e.hasHearingList(), &GameEntity::hearingList, e, list);
    Empty(e.hasWaypoint(), &GameEntity::waypoint, e, list);
    Empty(e.hasAttackTargetsInRadius(), &GameEntity::attackTargetsInRadius, e, list);
    Empty(e.hasAnimationExecuteEvent(), &GameEntity::animationExecuteEvent, e, list);
    Empty(e.hasAnimationTriggerEvents(), &GameEntity::animationTriggerEvents, e, dictionary);
    Empty(e.hasCharacterAnimationExecuteEvent(), &GameEntity::characterAnimationExecuteEvent, e, list);
    Empty(e.hasWeapons(), &GameEntity::weapons, e, [](auto& c) { c.Database.Clear(); });
    Empty(e.hasWeaponPositions(), &GameEntity::weaponPositions, e, [](auto& c) { c.Values.Clear(); });
    Empty(e.hasCurrentPursueWeight(), &GameEntity::currentPursueWeight, e, dictionary);
    Empty(e.hasNpcDefaultWeapons(), &GameEntity::npcDefaultWeapons, e, list);
    Empty(e.hasHostileTeams(), &GameEntity::hostileTeams, e, list);
    Empty(e.hasLocationCreatures(), &GameEntity::locationCreatures, e, list);
    Empty(e.hasVirtualCameras(), &GameEntity::virtualCameras, e, [](auto& c) { c.Cameras.Clear(); });
    Empty(e.hasLoot(), &GameEntity::loot, e, list);
    Empty(e.hasMinions(), &GameEntity::minions, e, list);
    Empty(e.hasSubordinates(), &GameEntity::subordinates, e, list);
    Empty(e.hasTargetPoints(), &GameEntity::targetPoints, e, [](auto& c) { c.Points.Clear(); });
}

void GameDestroyedSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        // An earlier entity's clean-up may have ended this one already.
        if (!entity->isEnabled()) continue;
        // The children are collected now and go on the next run.
        if (entity->hasId()) {
            // Only direct children are flagged, so a tree goes level by level: with A over B over
            // C and just A flagged, the first run ends A, the second B and the third C.
            for (GameEntity* child : GetEntitiesWithParent(_game, entity->id().Value)) child->isDestroyed(true);
        }
        if (entity->hasBehaviour()) {
            // The entity may outlast its view; the handle then reads as null and only the entity's
            // own clean-up is left to do.
            if (Platform::Engine::ABehaviour* view = entity->behaviour().Component.Get()) {
                if (entity->hasPrefab()) {
                    _pool.Return(view->Owner().InstanceId());
                } else {
                    view->Owner().Destroy();
                }
            }
        }
        // Has to come before Destroy: it looks the components up on the entity and counts this
        // entity among their holders.
        ClearCollections(*entity);
        entity->Destroy();
    }
}

} // namespace Ecs::Games
