/*
 * Turns projectile requests into damage and effect entities, and does so again when a flight
 * arrives. Requests come through the collector and Filter to OnCreate, which works through the
 * entry's OnCreate lists. An effect made with a listener calls back into OnComplete, where it
 * becomes the source for the OnSuccess lists. In both passes damage is made before effects.
 */
#include "combat/projectiles/ProjectileFactoryCombatSystem.h"

#include "ecs/Combat/CombatEntity.h"
#include "ecs/Combat/CombatMatcher.h"
#include "services/logging/D.h"

#include <utility>

namespace Ecs::Combat {

ProjectileFactoryCombatSystem::ProjectileFactoryCombatSystem(const ProjectileFactoryCombatSystemNeeds& needs,
                                                             CombatContext& combat)
    : AReactiveSystem(combat.CreateCollector(CombatMatcher::EffectType())), Keeps(needs) {}

// Effects made here may carry both an effect type and a projectile id, so the test for the type
// Projectile is what stops them from being handled as requests.
bool ProjectileFactoryCombatSystem::Filter(CombatEntity* entity) {
    return entity->hasEffectType() && entity->effectType().Value == ECombatEffectType::Projectile &&
           entity->hasProjectile();
}

void ProjectileFactoryCombatSystem::React(std::vector<CombatEntity*>& entities) {
    for (CombatEntity* request : entities) OnCreate(*request);
}

const ProjectileEntry* ProjectileFactoryCombatSystem::Find(const CombatEntity& entity) const {
    const ProjectileEntry* entry = _database.Find(entity.projectile().Id);
    if (entry == nullptr)
        D::Error("[ProjectileFactoryCombatSystem]", "No projectile", entity.projectile().Id.Value(),
                 "in the projectile table; nothing is made");
    return entry;
}

void ProjectileFactoryCombatSystem::OnCreate(CombatEntity& request) {
    // Marked first, so a request with an unknown id goes away too. Its components are still read
    // below, so the mark must not take the entity apart at once.
    request.isDestroyed(true);
    const ProjectileEntry* entry = Find(request);
    if (entry == nullptr) return;
    for (const ProjectileDamageEntry& damage : entry->OnCreateDamage) {
        if (CanMake(request, damage)) _damageFactory.Create(request, damage);
    }
    for (const ProjectileEffectEntry& effect : entry->OnCreateEffects) ProcessEffect(request, effect);
}

void ProjectileFactoryCombatSystem::OnComplete(CombatEntity& effect) {
    effect.isDestroyed(true);
    // This finds the row because ProcessEffect put the source's projectile id on the effect.
    const ProjectileEntry* entry = Find(effect);
    if (entry == nullptr) return;
    for (const ProjectileDamageEntry& damage : entry->OnSuccessDamage) {
        if (CanMake(effect, damage)) _damageFactory.Create(effect, damage);
    }
    for (const ProjectileEffectEntry& made : entry->OnSuccessEffects) ProcessEffect(effect, made);
}

// A "Target" entry on a source without a target would throw out of the loop on every such shot and
// drop the requests after it: it is skipped, with one error for its row.
bool ProjectileFactoryCombatSystem::CanMake(const CombatEntity& source, const ProjectileDamageEntry& damage) {
    if (damage.AreaType != EAreaType::Target || source.hasTarget()) return true;
    const std::string& row = source.projectile().Id.Value();
    // insert reports true only for a new id, so later shots of the same row are skipped silently.
    if (_refused.insert(row).second) {
        D::Error("[ProjectileFactoryCombatSystem]", "The projectile", row,
                 "has a \"Target\" damage entry, which a shot without a target can't make; it is skipped");
    }
    return false;
}

void ProjectileFactoryCombatSystem::ProcessEffect(CombatEntity& source, const ProjectileEffectEntry& effect) {
    for (IProjectileEffectFactory* factory : _effectFactories) {
        if (!factory->Accepts(effect)) continue;
        if (CombatEntity* made = factory->Create(source, effect)) {
            made->AddProjectile(source.projectile().Id);
            // The effect keeps a pointer to this system, which has to outlive it.
            if (effect.OnCompleteListener) made->AddOnCompleteListener({this});
        }
        // The first factory that accepts the entry settles it, even when it makes nothing; a
        // switched-off effect is not offered to the others.
        return;
    }
}

} // namespace Ecs::Combat
