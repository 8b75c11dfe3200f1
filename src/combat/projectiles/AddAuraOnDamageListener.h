#pragma once

// Least stand-in: the projectile damage hands its aura hits to this listener; the damage-side
// systems complete it with the aura it applies.

#include "combat/keys/Events/IOnDamageListener.h"
#include "platform/di/Injection.h"

namespace Ecs::Combat {

// Gives the creature a damage area hits the area's aura. Applies nothing yet.
class AddAuraOnDamageListener final : public Events::IOnDamageListener {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<Events::IOnDamageListener>>;

    void OnDamage(CombatEntity&, GameEntity&, AttackEntity&, float) override {}
};

} // namespace Ecs::Combat
