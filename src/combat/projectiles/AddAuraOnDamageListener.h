#pragma once

#include "combat/keys/Events/IOnDamageListener.h"
#include "ecs/Aura/AuraFwd.h"
#include "platform/di/Injection.h"

namespace Ecs::Combat {

// What AddAuraOnDamageListener keeps.
struct AddAuraOnDamageListenerNeeds {
    AuraContext& _auras;
};

// Gives each creature a damage area hits a new aura of the damage's kind, applied by the damage's
// owner, with the damage's aura duration and parameter. It hears of the hit when the Attack entity
// is made, before evasion or block are decided, so an evaded or blocked hit still leaves its aura;
// every tick of damage over time leaves one more.
class AddAuraOnDamageListener final : public Events::IOnDamageListener,
                                      private Platform::Di::Keeps<AddAuraOnDamageListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Events::IOnDamageListener>;

    explicit AddAuraOnDamageListener(const AddAuraOnDamageListenerNeeds& needs);

    void OnDamage(CombatEntity& damage, GameEntity& creature, AttackEntity& attack, float factor) override;
};

} // namespace Ecs::Combat
