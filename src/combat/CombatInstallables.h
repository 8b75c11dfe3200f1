/*
 * Pairs the combat services, the projectile systems and the projectile effect factories with
 * string names, one VARNHOLT_INSTALLABLE line for each class. Each string is the class's own name
 * without its namespace, so a renamed class touches both halves of its line. RegisterCombat lists
 * the same names and adds two trap classes, so a change here has to be weighed there too.
 */
#pragma once

// The combat services and systems, as the installers bind them.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "combat/GizmosSettings.h"
#include "combat/attack/AttackHelper.h"
#include "combat/attack/DamageCalculators.h"
#include "combat/projectiles/AddAuraOnDamageListener.h"
#include "combat/projectiles/AllTrueVisualEffectsSettings.h"
#include "combat/projectiles/OnCompleteCombatSystem.h"
#include "combat/projectiles/ProjectileDamageFactory.h"
#include "combat/projectiles/ProjectileDatabase.h"
#include "combat/projectiles/ProjectileEffectFactories.h"
#include "combat/projectiles/ProjectileFactoryCombatSystem.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("AttackHelper", Ecs::Combat::AttackHelper);
VARNHOLT_INSTALLABLE("RegularDamage", Ecs::Combat::RegularDamage);
VARNHOLT_INSTALLABLE("TrueDamage", Ecs::Combat::TrueDamage);
VARNHOLT_INSTALLABLE("DamageCalculatorsProvider", Ecs::Combat::DamageCalculatorsProvider);
// Named by its concrete class, while its Injection alias offers IGizmosSettings; code that asks
// for the interface need not know which switches are in use.
VARNHOLT_INSTALLABLE("GizmosSettings", Ecs::Combat::GizmosSettings);

VARNHOLT_INSTALLABLE("ProjectileDatabase", Ecs::Combat::ProjectileDatabase);
VARNHOLT_INSTALLABLE("ProjectileFactoryCombatSystem", Ecs::Combat::ProjectileFactoryCombatSystem);
VARNHOLT_INSTALLABLE("ProjectileDamageFactory", Ecs::Combat::ProjectileDamageFactory);
VARNHOLT_INSTALLABLE("OnCompleteCombatSystem", Ecs::Combat::OnCompleteCombatSystem);
VARNHOLT_INSTALLABLE("AddAuraOnDamageListener", Ecs::Combat::AddAuraOnDamageListener);
VARNHOLT_INSTALLABLE("AllTrueVisualEffectsSettings", Ecs::Combat::AllTrueVisualEffectsSettings);

// Each effect factory is a class of its own and has its own line; a new one needs a line here and
// one in RegisterCombat to be listed like the others.
VARNHOLT_INSTALLABLE("TimedEffectProjectileEffectFactory", Ecs::Combat::TimedEffectProjectileEffectFactory);
VARNHOLT_INSTALLABLE("ProjectileTrailEffectFactory", Ecs::Combat::ProjectileTrailEffectFactory);
VARNHOLT_INSTALLABLE("MuzzleFlashProjectileEffectFactory", Ecs::Combat::MuzzleFlashProjectileEffectFactory);
VARNHOLT_INSTALLABLE("MissileProjectileEffectFactory", Ecs::Combat::MissileProjectileEffectFactory);
VARNHOLT_INSTALLABLE("ImpulseProjectileEffectFactory", Ecs::Combat::ImpulseProjectileEffectFactory);
VARNHOLT_INSTALLABLE("GrenadeProjectileEffectFactory", Ecs::Combat::GrenadeProjectileEffectFactory);
VARNHOLT_INSTALLABLE("ExplosionProjectileEffectFactory", Ecs::Combat::ExplosionProjectileEffectFactory);
VARNHOLT_INSTALLABLE("CountdownProjectileEffectFactory", Ecs::Combat::CountdownProjectileEffectFactory);
VARNHOLT_INSTALLABLE("BloodProjectileEffectFactory", Ecs::Combat::BloodProjectileEffectFactory);
