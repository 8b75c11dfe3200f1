// The combat services and systems, as the installers bind them.

#include "combat/GizmosSettings.h"
#include "combat/attack/AttackHelper.h"
#include "combat/attack/DamageCalculators.h"
#include "combat/attack/TrapDamage.h"
#include "combat/projectiles/AddAuraOnDamageListener.h"
#include "combat/projectiles/AllTrueVisualEffectsSettings.h"
#include "combat/projectiles/OnCompleteCombatSystem.h"
#include "combat/projectiles/ProjectileDamageFactory.h"
#include "combat/projectiles/ProjectileDatabase.h"
#include "combat/projectiles/ProjectileEffectFactories.h"
#include "combat/projectiles/ProjectileFactoryCombatSystem.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Adds one entry for each class to the caller's registry: the template argument gives the type,
// the string its name. Nothing is kept here, so the result lives wholly in the registry passed in.
// The compiler doesn't compare the string with the type, so a misspelt name still builds.
void RegisterCombat(Composition::Registry& registry) {
    registry.Add<Ecs::Combat::AttackHelper>("AttackHelper");
    // The two trap classes are named only in this list; CombatInstallables.h has the other names
    // but not these.
    registry.Add<Ecs::Combat::TrapDamageHandler>("TrapDamageHandler");
    registry.Add<Ecs::Combat::CreateTrapTriggerSystem>("CreateTrapTriggerSystem");
    registry.Add<Ecs::Combat::RegularDamage>("RegularDamage");
    registry.Add<Ecs::Combat::TrueDamage>("TrueDamage");
    registry.Add<Ecs::Combat::DamageCalculatorsProvider>("DamageCalculatorsProvider");
    // The entry names the concrete class; its Injection alias says that it stands in for
    // IGizmosSettings.
    registry.Add<Ecs::Combat::GizmosSettings>("GizmosSettings");
    // From here to the visual effects settings come the projectile classes, each under its
    // unqualified class name.
    registry.Add<Ecs::Combat::ProjectileDatabase>("ProjectileDatabase");
    registry.Add<Ecs::Combat::ProjectileFactoryCombatSystem>("ProjectileFactoryCombatSystem");
    registry.Add<Ecs::Combat::ProjectileDamageFactory>("ProjectileDamageFactory");
    registry.Add<Ecs::Combat::OnCompleteCombatSystem>("OnCompleteCombatSystem");
    registry.Add<Ecs::Combat::AddAuraOnDamageListener>("AddAuraOnDamageListener");
    registry.Add<Ecs::Combat::AllTrueVisualEffectsSettings>("AllTrueVisualEffectsSettings");
    // The effect factories are added one by one, as each is a separate type and the template takes
    // one type per call.
    registry.Add<Ecs::Combat::TimedEffectProjectileEffectFactory>("TimedEffectProjectileEffectFactory");
    registry.Add<Ecs::Combat::ProjectileTrailEffectFactory>("ProjectileTrailEffectFactory");
    registry.Add<Ecs::Combat::MuzzleFlashProjectileEffectFactory>("MuzzleFlashProjectileEffectFactory");
    registry.Add<Ecs::Combat::MissileProjectileEffectFactory>("MissileProjectileEffectFactory");
    registry.Add<Ecs::Combat::ImpulseProjectileEffectFactory>("ImpulseProjectileEffectFactory");
    registry.Add<Ecs::Combat::GrenadeProjectileEffectFactory>("GrenadeProjectileEffectFactory");
    registry.Add<Ecs::Combat::ExplosionProjectileEffectFactory>("ExplosionProjectileEffectFactory");
    registry.Add<Ecs::Combat::CountdownProjectileEffectFactory>("CountdownProjectileEffectFactory");
    registry.Add<Ecs::Combat::BloodProjectileEffectFactory>("BloodProjectileEffectFactory");
}

} // namespace Registries
