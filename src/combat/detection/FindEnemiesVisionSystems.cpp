/*
 * Refreshes attack targets by two routes: the player's search is handed whole to the enemy
 * processor, while turrets choose from the vision list they already carry.
 */
#include "combat/detection/FindEnemiesVisionSystems.h"

#include "creatures/GameContextExtensions.h"
#include "creatures/keys/ECharacterType.h"
#include "ecs/Game/GameEntity.h"
#include "platform/ecs/EntityIndex.h"

#include <algorithm>

namespace Ecs::Games {

void FindEnemiesVisionSystem::Execute() {
    if (GameEntity* player = _game.playerEntity()) _processor.Execute(*player);
}

void TurretFindEnemiesVisionSystem::Execute() {
    for (GameEntity* turret : GetEntitiesWithCharacterType(_game, ECharacterType::Turret)) TryChangeTarget(*turret);
}

void TurretFindEnemiesVisionSystem::TryChangeTarget(GameEntity& turret) {
    // With nothing in sight the turret returns early, so its present target stays as it is.
    if (!turret.hasVisionList() || turret.visionList().List.empty()) return;
    const auto& seen = turret.visionList().List;
    if (turret.hasAttackTarget()) {
        const InstanceId id = turret.attackTarget().Id;
        const GameEntity* target = GetEntityWithId(_game, id);
        const bool stillSeen =
            std::any_of(seen.begin(), seen.end(), [&](const LastKnown& entry) { return entry.Id == id; });
        // Seeing 7 and 9 with target 9, a turret keeps 9; once 9 is captured it takes 7, the front
        // of the list.
        if (target != nullptr && stillSeen && !target->isDead() && !GameContextExtensions::IsCaptured(*target)) return;
    }
    turret.ReplaceAttackTarget(seen.front().Id);
}

} // namespace Ecs::Games
