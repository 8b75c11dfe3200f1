/*
 * Makes the combat entities that show a projectile's work: trails, flashes, blood, blasts,
 * countdown rings, camera shakes, and the missiles and grenades that fly. Each Create settles its
 * switches and its target first and makes the entity only afterwards, so a null result leaves
 * nothing half built in the context. Null means there is nothing to show and is not an error.
 * Owner, position and normal are read from the source without a check wherever they are used, so
 * the source has to carry them. The projectile id and the arrival listener are added later by
 * ProjectileFactoryCombatSystem.
 */
#include "combat/projectiles/ProjectileEffectFactories.h"

#include "combat/projectiles/ProjectileHelper.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"

namespace Ecs::Combat {

using ::Ecs::Games::ECharacterType;
using ::Ecs::Games::GameContextExtensions;

// The entity is created in the combat context and handed out by reference; the factories never
// delete it.
CombatEntity& AProjectileEffectFactory::New() { return *_combat.CreateEntity(); }

// The creature is looked up by id at each call instead of being kept, so every caller has to test
// for null before using it.
GameEntity* ACreatureEffectFactory::TargetCreature(const CombatEntity& source) {
    return source.hasTarget() ? GetEntityWithId(_game, source.target().Id) : nullptr;
}

void AProjectileEffectFactory::CopyItem(const CombatEntity& source, CombatEntity& effect) {
    if (!source.hasItemInstanceId()) return;
    const auto& item = source.itemInstanceId().Value;
    effect.AddItemInstanceId(item.Id, item.Target);
}

// The request is marked destroyed as soon as it is handled, so whatever the flight needs later has
// to travel on its own entity. On arrival the flight itself is the source for the next damage and
// effects.
void AProjectileEffectFactory::CopyFlightParts(const CombatEntity& source, CombatEntity& effect) {
    CopyItem(source, effect);
    if (source.hasIgnoredObject()) effect.AddIgnoredObject(source.ignoredObject().Reference);
    // The component object itself is added, not a copy of its contents, so source and flight share
    // one list and a change to it shows in both.
    if (source.hasHostileTeams())
        effect.AddComponent(CombatComponentsLookup::HostileTeams,
                            source.GetComponent(CombatComponentsLookup::HostileTeams));
}

CombatEntity& ATimedEffectFactory::NewTimed(const CombatEntity& source, const ProjectileEffectEntry& entry) {
    CombatEntity& effect = New();
    effect.AddPosition(source.position().Vector);
    effect.AddNormal(source.normal().Vector);
    effect.AddPrefab(entry.Prefab);
    // The start is taken from the realtime clock, so the end must be judged by the same clock:
    // made at 12.5 with a Duration of 2, the effect is due to end at 14.5.
    effect.AddTimestamp(_time.RealtimeSinceStartup());
    effect.AddDuration(entry.Duration);
    return effect;
}

CombatEntity* TimedEffectProjectileEffectFactory::Create(CombatEntity& source, const ProjectileEffectEntry& entry) {
    if (!_settings.IsExplosionsEnabled()) return nullptr;
    CombatEntity& effect = NewTimed(source, entry);
    // The effect holds a pointer to the settings, so they have to outlive it.
    effect.AddEffectSettings(&_settings);
    effect.AddOwner(source.owner().Id);
    return &effect;
}

CombatEntity* ProjectileTrailEffectFactory::Create(CombatEntity& source, const ProjectileEffectEntry& entry) {
    if (!_settings.IsBulletTrailEnabled()) return nullptr;
    const GameEntity* target = TargetCreature(source);
    if (target == nullptr) return nullptr;
    CombatEntity& effect = New();
    effect.AddOwner(source.owner().Id);
    effect.AddPosition(source.position().Vector);
    // The end point is picked with the random source and worked out once, here, from where the
    // creature stands now.
    effect.AddDestination(GameContextExtensions::GetUpperBodyPosition(*target, _random));
    effect.AddPrefab(entry.Prefab);
    return &effect;
}

CombatEntity* MuzzleFlashProjectileEffectFactory::Create(CombatEntity& source, const ProjectileEffectEntry&) {
    if (!_settings.IsCameraImpulseEnabled()) return nullptr;
    CombatEntity& effect = New();
    effect.AddOwner(source.owner().Id);
    CopyItem(source, effect);
    effect.AddPosition(source.position().Vector);
    effect.AddNormal(source.normal().Vector);
    // ProjectileFactoryCombatSystem collects on effect types, so this entity reaches its filter as
    // well. Only the type Projectile passes there, which keeps a flash from being taken for a new
    // request.
    effect.AddEffectType(ECombatEffectType::MuzzleFlash);
    return &effect;
}

CombatEntity* MissileProjectileEffectFactory::Create(CombatEntity& source, const ProjectileEffectEntry& entry) {
    const Platform::Vector3& position = source.position().Vector;
    Platform::Vector3 velocity;
    // A precalculated launch needs no target and ignores the entry's Speed. Otherwise the missile
    // must be aimed, and without a living target none is made.
    if (source.isPrecalculatedMovement()) {
        velocity = source.velocity().Vector;
    } else {
        const GameEntity* target = TargetCreature(source);
        if (target == nullptr) return nullptr;
        velocity = ProjectileHelper::GetProjectileVelocity(*target, position, entry, false, _random);
    }
    CombatEntity& effect = New();
    effect.AddOwner(source.owner().Id);
    effect.AddPosition(position);
    effect.AddVelocity(velocity);
    effect.AddPrefab(entry.Prefab);
    CopyFlightParts(source, effect);
    effect.AddNormal(source.normal().Vector);
    effect.AddEffectSettings(&_settings);
    return &effect;
}

CombatEntity* ImpulseProjectileEffectFactory::Create(CombatEntity& source, const ProjectileEffectEntry& entry) {
    // Both the switch and the source's player flag are needed, so other shooters' shots never
    // shake the camera.
    if (!_settings.IsCameraImpulseEnabled() || !source.isPlayerProperty()) return nullptr;
    CombatEntity& effect = New();
    effect.AddEffectType(ECombatEffectType::CameraImpulse);
    effect.AddOwner(source.owner().Id);
    effect.AddPosition(source.position().Vector);
    effect.AddImpulse(entry.Impulse);
    return &effect;
}

CombatEntity* GrenadeProjectileEffectFactory::Create(CombatEntity& source, const ProjectileEffectEntry& entry) {
    const Platform::Vector3& position = source.position().Vector;
    Platform::Vector3 velocity;
    Platform::Vector3 destination;
    // Velocity and destination have to come from the same place: both from the source's prepared
    // throw, or both from the target. Mixing them would give a throw that doesn't lead to its
    // destination.
    if (source.isPrecalculatedMovement()) {
        velocity = source.velocity().Vector;
        destination = source.destination().Position;
    } else {
        const GameEntity* target = TargetCreature(source);
        if (target == nullptr) return nullptr;
        velocity = ProjectileHelper::GetProjectileVelocity(*target, position, entry, true, _random);
        destination = target->position().Vector;
    }
    CombatEntity& effect = New();
    effect.AddOwner(source.owner().Id);
    effect.AddPosition(position);
    effect.AddVelocity(velocity);
    effect.AddDestination(destination);
    // The multiplier goes along as a component of its own; this method does not scale the velocity
    // by it.
    effect.AddSpeedMultiplier(entry.SpeedMultiplier);
    effect.AddPrefab(entry.Prefab);
    CopyFlightParts(source, effect);
    effect.AddNormal(source.normal().Vector);
    effect.AddEffectSettings(&_settings);
    return &effect;
}

// Unlike a timed effect, this one gets no timestamp or duration, and the entry's Duration is not
// read.
CombatEntity* ExplosionProjectileEffectFactory::Create(CombatEntity& source, const ProjectileEffectEntry& entry) {
    if (!_settings.IsExplosionsEnabled()) return nullptr;
    CombatEntity& effect = New();
    effect.AddPosition(source.position().Vector);
    effect.AddOwner(source.owner().Id);
    effect.AddNormal(source.normal().Vector);
    effect.AddPrefab(entry.Prefab);
    effect.AddEffectSettings(&_settings);
    return &effect;
}

CombatEntity* CountdownProjectileEffectFactory::Create(CombatEntity& source, const ProjectileEffectEntry& entry) {
    if (!_settings.IsExplosionsEnabled()) return nullptr;
    CombatEntity& effect = NewTimed(source, entry);
    // Having the component is what counts: a source Radius of 0 is used as 0, and the default
    // applies only when there is none.
    effect.AddRadius(source.hasRadius() ? source.radius().Value : DefaultRadius);
    effect.AddEffectSettings(&_settings);
    effect.AddOwner(source.owner().Id);
    return &effect;
}

CombatEntity* BloodProjectileEffectFactory::Create(CombatEntity& source, const ProjectileEffectEntry& entry) {
    if (!_settings.IsBulletBloodEnabled()) return nullptr;
    const GameEntity* target = TargetCreature(source);
    if (target == nullptr) return nullptr;
    // A creature without a character type still bleeds; only the two machine types are turned
    // away.
    if (target->hasCharacterType()) {
        const ECharacterType type = target->characterType().Type;
        if (type == ECharacterType::Mechanism || type == ECharacterType::Turret) return nullptr;
    }
    const Platform::Vector3& at = target->position().Vector;
    // The blood takes x and z from the creature but its height from the source, with a small
    // random shift. A source at height 1.5 puts it between 1.25 and 1.625.
    const float rise = _random.Range(-0.25f, 0.125f);
    CombatEntity& effect = New();
    // The owner is the creature hit, where the other effects here take the source's owner.
    effect.AddOwner(target->id().Value);
    effect.AddPosition({at.x, source.position().Vector.y + rise, at.z});
    effect.AddNormal(source.normal().Vector);
    effect.AddPrefab(entry.Prefab);
    return &effect;
}

} // namespace Ecs::Combat
