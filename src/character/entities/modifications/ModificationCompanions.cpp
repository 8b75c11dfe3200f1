/*
 * Four reactive rules that work around the modification queues. One passes queued stamina amounts
 * to the statistics. Two form a chain: a changed character sheet places a countdown request on the
 * entity, and when that runs out, health and stamina above the sheet's maximum are sent through
 * their own queues to be bounded. The last one reacts to the dead flag and takes it back for the
 * player's companions.
 */
#include "character/entities/modifications/ModificationCompanions.h"

#include "character/entities/UmpireContextExtension.h"
#include "character/entities/modifications/ModificationSystems.h"
#include "ecs/Umpire/UmpireMatcher.h"

namespace Ecs::Umpire {

StaminaModificationAnalyticsSystem::StaminaModificationAnalyticsSystem(
    const StaminaModificationAnalyticsSystemNeeds& needs, UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(Modifications::Trigger<Modifications::StaminaRow>())), Keeps(needs) {}

bool StaminaModificationAnalyticsSystem::Filter(UmpireEntity* entity) {
    return Modifications::Admits<Modifications::StaminaRow>(entity);
}

void StaminaModificationAnalyticsSystem::React(std::vector<UmpireEntity*>& entities) {
    // Amounts keep their sign and are not netted: a queue of 3 and -2 passes 3 under the restore
    // key and -2 under the spent key.
    for (UmpireEntity* entity : entities)
        for (float amount : *entity->staminaModification().List)
            _statistics.IncrementValue(amount > 0 ? _restoreKey : _spentKey, amount);
}

MaxHealthClampSystem::MaxHealthClampSystem(UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Character())) {}

void MaxHealthClampSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) entity->ReplaceMaxHealthUpdateRequest(Cooldown);
}

UpdateMaxHealthByRequestSystem::UpdateMaxHealthByRequestSystem(UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::MaxHealthUpdateRequest())) {}

void UpdateMaxHealthByRequestSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) {
        // Starting from 5, five passes replace the request with 4, 3, 2, 1 and 0, and the sixth
        // does the clamping.
        const std::int32_t cooldown = entity->maxHealthUpdateRequest().Cooldown;
        if (cooldown > 0) {
            // Replacing collects the entity again for the next frame.
            entity->ReplaceMaxHealthUpdateRequest(cooldown - 1);
            continue;
        }
        // A sheet-only entity (no quantities) has nothing to clamp.
        if (entity->hasCharacter()) {
            const Character& sheet = *entity->character().Reference;
            // With health 120 and a maximum of 100, the queued 1 folds to 121 and is then bounded
            // to 100.
            if (entity->hasHealth() && entity->health().Value > sheet.HealthMaximum)
                UmpireContextExtension::ApplyHealth(*entity, 1);
            if (entity->hasStamina() && entity->stamina().Value > sheet.StaminaMaximum)
                UmpireContextExtension::ApplyStamina(*entity, 1);
        }
        // Removed even if nothing was above its maximum, so a finished request does not linger at
        // 0.
        entity->RemoveMaxHealthUpdateRequest();
    }
}

SubordinateCancelDeadSystem::SubordinateCancelDeadSystem(const SubordinateCancelDeadSystemNeeds& needs,
                                                         UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Dead())), Keeps(needs) {}

void SubordinateCancelDeadSystem::React(std::vector<UmpireEntity*>& entities) {
    const GameEntity* player = _game.playerEntity();
    if (!player || !player->hasId()) return;
    const InstanceId playerId = player->id().Value;
    for (UmpireEntity* entity : entities) {
        if (!entity->hasId()) continue;
        // A structure's Umpire entity has no creature behind it: its flag stays as it is.
        const GameEntity* body = GetEntityWithId(_game, entity->id().Value);
        if (!body || !body->hasCharacter() || !body->hasSenior()) continue;
        // Only the flag is cleared; the health value is not touched here.
        if (body->senior().Id == playerId) entity->isDead(false);
    }
}

} // namespace Ecs::Umpire
