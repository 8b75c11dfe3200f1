#pragma once

#include "combat/projectiles/ProjectileEntry.h"
#include "ecs/Combat/CombatFwd.h"

namespace Ecs::Combat {

// Makes the effect entity of one kind of projectile effect.
class IProjectileEffectFactory {
public:
    virtual ~IProjectileEffectFactory() = default;
    virtual bool Accepts(const ProjectileEffectEntry& entry) const = 0;
    // The new entity, or null when the effect is not made (switched off, no target to show it on).
    virtual CombatEntity* Create(CombatEntity& source, const ProjectileEffectEntry& entry) = 0;
};

} // namespace Ecs::Combat
