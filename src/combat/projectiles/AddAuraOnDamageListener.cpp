/*
 * Turns a hit into a new aura on the creature, using the aura kind, duration and parameter that
 * ProjectileDamageFactory stored on the damage entity. The attack and the place factor play no
 * part.
 */
#include "combat/projectiles/AddAuraOnDamageListener.h"

#include "combat/auras/AuraContextExtensions.h"
#include "ecs/Aura/AuraContext.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Game/GameEntity.h"

namespace Ecs::Combat {

AddAuraOnDamageListener::AddAuraOnDamageListener(const AddAuraOnDamageListenerNeeds& needs) : Keeps(needs) {}

void AddAuraOnDamageListener::OnDamage(CombatEntity& damage, GameEntity& creature, AttackEntity&, float) {
    // Only damage of an entry that names an aura carries this listener, with both components.
    if (!damage.hasAura() || !damage.hasAuraParameters()) return;
    // Damage without an owner still gives its aura, with the None id as applicator.
    const InstanceId applicator = damage.hasOwner() ? damage.owner().Id : InstanceId::None();
    const auto& parameters = damage.auraParameters();
    Ecs::Auras::AuraContextExtensions::Create(_auras, applicator, creature.id().Value, damage.aura().Id,
                                              parameters.Duration, parameters.Parameter);
}

} // namespace Ecs::Combat
