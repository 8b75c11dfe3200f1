/*
 * Raises the player's stored best gear score when equipment changes. The collector picks up
 * containers whose Changed flag was added or removed, Filter narrows them to the player's flagged
 * equipment, and React rescans the owner's containers instead of adding up the ones that changed.
 * The result goes to the player entity of the shared context, not to the Game entity that Filter
 * compares owners with.
 */
#include "items/entities/gearscore/UpdateMaxGearScoreSystem.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "platform/ecs/EntityIndex.h"

#include <cmath>
#include <cstdint>

namespace Ecs::Storekeeper {

UpdateMaxGearScoreSystem::UpdateMaxGearScoreSystem(const UpdateMaxGearScoreSystemNeeds& needs)
    : AReactiveSystem(
          needs._storekeeper.CreateCollector(StorekeeperMatcher::Changed(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

bool UpdateMaxGearScoreSystem::IsEquipment(EContainerType type) {
    return type == EContainerType::MeleeWeapon || type == EContainerType::RangedWeapon || type == EContainerType::Cloth;
}

bool UpdateMaxGearScoreSystem::Filter(StorekeeperEntity* entity) {
    // The collector also reports removals of Changed, so entities that no longer carry the flag
    // are dropped here.
    if (!entity->isChanged()) return false;
    if (!entity->hasContainerType() || !IsEquipment(entity->containerType().Value)) return false;
    GameEntity* player = _game.playerEntity();
    if (player == nullptr) return false;
    return entity->hasOwner() && player->hasId() && entity->owner().Id == player->id().Value;
}

void UpdateMaxGearScoreSystem::React(std::vector<StorekeeperEntity*>& entities) {
    if (entities.empty()) return;
    // Filter admits containers of one owner, the player, so the first entity's owner stands for
    // the whole batch.
    const InstanceId owner = entities.front()->owner().Id;
    double sum = 0.0;
    for (StorekeeperEntity* container : GetEntitiesWithOwner(_storekeeper, owner)) {
        if (container->isEmpty() || !container->hasCells() || !container->cells().Array) continue;
        const auto& cells = *container->cells().Array;
        // An empty first cell holds the None instance, which scores nothing.
        if (cells.empty() || !cells.front() || cells.front()->IsEmpty()) continue;
        sum += static_cast<double>(_calculator.GetGearScore(cells.front()->Item().Target));
    }
    SharedEntity* player = _shared.Context().playerEntity();
    if (player == nullptr) return;
    const std::int32_t best = player->hasMaxGearScore() ? player->maxGearScore().Value : 0;
    if (sum <= static_cast<double>(best)) return;
    // Rounding up keeps the stored value from falling below the sum. With a best of 120, a sum of
    // 120.3 stores 121, and the same equipment then stops at the test above.
    player->ReplaceMaxGearScore(static_cast<std::int32_t>(std::ceil(sum)));
}

} // namespace Ecs::Storekeeper
