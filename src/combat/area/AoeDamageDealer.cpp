/*
 * Turns one damage entity into an Attack entity for each creature in its area. A filter picks the
 * creatures and gives each a place, the curve turns the place into power, and the listeners then
 * hear of the finished attack.
 */
#include "combat/area/AoeDamageDealer.h"

#include "combat/keys/Events/IOnDamageListener.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Game/GameEntity.h"

#include <cstddef>

namespace Ecs::Combat {

void AoeDamageDealer::DealDamage(CombatEntity& damage) {
    for (IAreaDamageFilter* filter : _filters) {
        if (!filter->Accepts(damage)) continue;
        AreaPooledList::Scope hits(filter->ProcessArea(damage));
        for (const AreaHit& hit : hits.List()) DealDamageToAgent(damage, *hit.first, hit.second);
        // Stops at the first filter that accepts, even if it found nobody, so no creature is hit
        // through two filters.
        return;
    }
}

// The damage must carry power, curve and owner, and the creature an id. Missing critical or
// lifesteal parts fall back to 0, and the critical multiplier to 2.
void AoeDamageDealer::DealDamageToAgent(CombatEntity& damage, GameEntity& creature, float position) {
    const float power = damage.power().Amount * damage.curve().Value->Evaluate(position);
    const float criticalChance = damage.hasCriticalChance() ? damage.criticalChance().Amount : 0.0f;
    const float criticalMultiplier = damage.hasCriticalMultiplier() ? damage.criticalMultiplier().Amount : 2.0f;
    const float lifesteal = damage.hasLifesteal() ? damage.lifesteal().Amount : 0.0f;
    AttackEntity& attack = _attacks.DealDamage(damage.owner().Id, creature.id().Value, power, criticalChance,
                                               criticalMultiplier, lifesteal);
    // Added before the listeners run, so they see the attack with its weapon.
    if (damage.hasItemInstanceId()) {
        const auto& item = damage.itemInstanceId().Value;
        attack.AddWeapon(item.Id, item.Target);
    }
    if (!damage.hasOnDamageListener()) return;
    // By index: a listener that adds to the list is not left holding a stale iterator.
    const auto& listeners = damage.onDamageListener().List;
    for (std::size_t i = 0; i < listeners.size(); ++i) listeners[i]->OnDamage(damage, creature, attack, position);
}

} // namespace Ecs::Combat
