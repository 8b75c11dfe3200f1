/*
 * Answers world questions by chaining index lookups: a name, character, station or building id
 * leads to an entity, whose own id then leads to its actions, its umpire entity or its structure.
 * Missing entities yield an ordinary answer such as false or null, and only the GetCrazyTutorial
 * overloads throw. SetActiveZone is the one path that changes the world.
 */
#include "world/structures/plan/LocationNavigator.h"

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/ActionRules.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <string>

namespace Ecs::Structures {

namespace {

constexpr const char* NoCrazyTutorial = "No CrazyTutorial";

} // namespace

bool LocationNavigator::AreInOutdoor() {
    const StructureEntity* outdoor = GetEntityWithName(_structures, std::string(Outdoor));
    return outdoor != nullptr && outdoor->isActive();
}

bool LocationNavigator::GoToOutdoor(bool /*setArrow*/) { return AreInOutdoor(); }

bool LocationNavigator::AreInEnemyZone(std::string_view zone) {
    const StructureEntity* structure = GetEntityWithName(_structures, std::string(zone));
    return structure != nullptr && structure->isActive() && structure->hasSignal() && structure->signal().IsActive();
}

bool LocationNavigator::AreInFirstEnemyZone() { return AreInEnemyZone(EnemyZoneFirst); }

void LocationNavigator::SetActiveZone(std::string_view zone, bool value) {
    StructureEntity* structure = GetEntityWithName(_structures, std::string(zone));
    if (structure == nullptr) return;
    // Active means not locked, hence the negation. The bit is written without touching the Locked
    // flag, so a later change of that flag lets LockedSystem overwrite what is set here.
    StructureContextExtension::SetOperate(*structure, !value, EStructureOperate::Locked);
}

void LocationNavigator::SetFirstEnemyZone(bool value) { SetActiveZone(EnemyZoneFirst, value); }

GameEntity& LocationNavigator::GetCrazyTutorial() {
    // The loop only serves to take the first match; an empty result falls through to the throw.
    for (GameEntity* entity : GetEntitiesWithNpc(_game, CrazyTutorial)) return *entity;
    throw Platform::Exception(NoCrazyTutorial);
}

// Null entries are skipped, so a list holding nothing but nulls throws just like an empty one.
GameEntity& LocationNavigator::GetCrazyTutorial(std::span<GameEntity* const> candidates) {
    for (GameEntity* entity : candidates)
        if (entity != nullptr) return *entity;
    throw Platform::Exception(NoCrazyTutorial);
}

bool LocationNavigator::IsFirstEnemyKilled() {
    for (const GameEntity* enemy : GetEntitiesWithNpc(_game, CrazyTutorial)) {
        // An enemy that has no id, or no umpire entity under that id, counts as still alive. The
        // return below ends the loop at the first match, so further enemies of this kind are not
        // examined.
        const UmpireEntity* umpire = enemy->hasId() ? GetEntityWithId(_umpire, enemy->id().Value) : nullptr;
        return umpire != nullptr && umpire->isDead();
    }
    return true;
}

bool LocationNavigator::AreInStructureRadius(const InstanceId& structure) {
    if (GetEntityWithId(_structures, structure) == nullptr) return false;
    // No distance is measured here: a highlighted action stands for the player being in reach.
    for (const ActionsEntity* action : GetEntitiesWithActionTarget(_actions, structure))
        if (action->isHighlighted()) return true;
    return false;
}

bool LocationNavigator::PlayerAreInGameRadius(const InstanceId& creature, float radius) {
    const GameEntity* target = GetEntityWithId(_game, creature);
    const GameEntity* player = _game.playerEntity();
    if (target == nullptr || player == nullptr || !target->hasPosition() || !player->hasPosition()) return false;
    return AreInRadius(target->position().Vector, player->position().Vector, radius);
}

bool LocationNavigator::AreInRadius(const Platform::Vector3& target, const Platform::Vector3& current, float radius) {
    // Comparing squares avoids a square root. With radius 5 and an offset of (3, 0, 4), 25 <= 25
    // holds, so the point is inside. Squaring also drops the sign of a negative radius.
    return (target - current).SqrMagnitude() <= radius * radius;
}

ActionsEntity* LocationNavigator::GetFirstAction(const Stations::StationId& station) {
    for (const StructureEntity* structure : GetEntitiesWithStation(_structures, station)) {
        // Actions are found by their target's id, so a structure without one is passed over.
        if (!structure->hasId()) continue;
        for (ActionsEntity* action : GetEntitiesWithActionTarget(_actions, structure->id().Value)) {
            // An action with no visibility component has nothing hiding it and qualifies at once.
            if (!action->hasActionVisibility() || ActionRules::IsVisible(action->actionVisibility().Type))
                return action;
        }
    }
    return nullptr;
}

StructureEntity* LocationNavigator::GetFirstBuildingStructure(const Building::BuildingId& id) {
    for (const BuildingEntity* building : GetEntitiesWithBuildingId(_buildings, id)) {
        if (building->hasStructureTarget()) return GetEntityWithId(_structures, building->structureTarget().Id);
    }
    return nullptr;
}

} // namespace Ecs::Structures
