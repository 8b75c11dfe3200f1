#pragma once

#include "combat/keys/Events/IOnDamageListener.h"
#include "ecs/Aura/AuraFwd.h"
#include "platform/di/Injection.h"

namespace Ecs::Combat {

// Gives each creature a damage area hits a new aura of the damage's kind, applied by the damage's
// owner, with the damage's aura duration and parameter. It hears of the hit when the Attack entity
// is made, before evasion or block are decided, so an evaded or blocked hit still leaves its aura;
// every tick of damage over time leaves one more.
class AddAuraOnDamageListener final : public Events::IOnDamageListener {
public:
    using Injection = Platform::Di::Interfaces<Events::IOnDamageListener>;

    explicit AddAuraOnDamageListener(AuraContext& auras);

    void OnDamage(CombatEntity& damage, GameEntity& creature, AttackEntity& attack, float factor) override;

private:
    AuraContext& _auras;
};

} // namespace Ecs::Combat
