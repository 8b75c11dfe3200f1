#pragma once

#include "combat/keys/Events/IOnCompleteListener.h"
#include "combat/projectiles/IProjectileEffectFactory.h"
#include "combat/projectiles/ProjectileDamageFactory.h"
#include "combat/projectiles/ProjectileDatabase.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <set>
#include <string>
#include <vector>

namespace Ecs::Combat {

// What ProjectileFactoryCombatSystem keeps.
struct ProjectileFactoryCombatSystemNeeds {
    ProjectileDatabase& _database;
    ProjectileDamageFactory& _damageFactory;
    std::vector<IProjectileEffectFactory*> _effectFactories;
};

// Turns each projectile request into the damage and effects of its kind, and each arrived flight
// that reports back into the kind's damage and effects on arrival. A request or flight is flagged
// Destroyed first, so it lives until this frame's clean-up; one whose kind the table lacks is
// dropped with an error naming it, and nothing is made. A "Target" damage entry on a source without
// a target is skipped (one error per row) and the rest is made.
class ProjectileFactoryCombatSystem final : public Ecs::AReactiveSystem<CombatEntity>,
                                            public Events::IOnCompleteListener,
                                            private Platform::Di::Keeps<ProjectileFactoryCombatSystemNeeds> {
public:
    ProjectileFactoryCombatSystem(const ProjectileFactoryCombatSystemNeeds& needs, CombatContext& combat);

    void OnComplete(CombatEntity& effect) override;

protected:
    bool Filter(CombatEntity* entity) override;
    void React(std::vector<CombatEntity*>& entities) override;

private:
    void OnCreate(CombatEntity& request);
    const ProjectileEntry* Find(const CombatEntity& entity) const;
    void ProcessEffect(CombatEntity& source, const ProjectileEffectEntry& effect);
    bool CanMake(const CombatEntity& source, const ProjectileDamageEntry& damage);

    // Rows already refused for a damage entry they can't make, so the error is told once.
    std::set<std::string> _refused;
};

} // namespace Ecs::Combat
