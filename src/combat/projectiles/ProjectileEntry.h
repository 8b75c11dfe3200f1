#pragma once

#include "character/Ids.h"
#include "combat/keys/ProjectileId.h"
#include "combat/keys/Umpire/AuraId.h"
#include "combat/keys/Umpire/EDamageType.h"
#include "combat/projectiles/EProjectileEffect.h"
#include "ecs/Combat/EAreaType.h"
#include "platform/math/Vector3.h"
#include "platform/tween/AnimationCurve.h"

#include <memory>
#include <string>
#include <vector>

namespace Ecs::Combat {

// One damage a projectile kind makes: the area that chooses its targets and how hard it hits.
// Curves are shared assets: the damage entities made from an entry hold its curve, not a copy.
using CurveRef = std::shared_ptr<const Platform::Tween::AnimationCurve>;

struct ProjectileDamageEntry {
    EAreaType AreaType = EAreaType::Target;
    // x: circle or cone radius, or box width; y: cone angle in degrees, or box length.
    Platform::Vector3 AreaParameters;
    // Power over the normalised place in the area.
    CurveRef Curve =
        std::make_shared<const Platform::Tween::AnimationCurve>(Platform::Tween::AnimationCurve::Linear(0, 1, 1, 0));
    bool IsOverTime = false;
    float Duration = 0;
    float Period = 0;
    ::Ecs::Umpire::EDamageType Type = ::Ecs::Umpire::EDamageType::Regular;
    // Power from the owner's character sheet, scaled by DamageCurve over its level.
    bool BasedOnCharacter = true;
    CurveRef DamageCurve =
        std::make_shared<const Platform::Tween::AnimationCurve>(Platform::Tween::AnimationCurve::Linear(0, 1, 1, 1));
    // The values of a hit that is not valued from a sheet.
    float CriticalChance = 0;
    float CriticalMultiplier = 0;
    float Power = 0;
    // Authored, read by nothing.
    bool DamageOnlyEnemies = false;
    bool HasAura = false;
    ::Ecs::Umpire::AuraId Aura;
    float AuraDuration = 0;
    float AuraParameter = 0;

    float Width() const { return AreaParameters.x; }
    float Radius() const { return AreaParameters.x; }
    float Height() const { return AreaParameters.y; }
    float Cone() const { return AreaParameters.y; }
};

// One effect a projectile kind makes: a shown object, a flight or a camera impulse.
struct ProjectileEffectEntry {
    EProjectileEffect Type = EProjectileEffect::Trail;
    ::Ecs::Umpire::ImpulseId Impulse;
    // The pooled scene object that shows it.
    std::string Prefab;
    float Duration = 0;
    // Launch speed of an aimed flight.
    float Speed = 0;
    float SpeedMultiplier = 1;
    // The made effect reports its arrival back to the pipeline.
    bool OnCompleteListener = false;
};

// What a projectile kind does when it is requested and, for kinds that travel, when it arrives.
struct ProjectileEntry {
    ProjectileId Id;
    std::vector<ProjectileDamageEntry> OnCreateDamage;
    std::vector<ProjectileEffectEntry> OnCreateEffects;
    std::vector<ProjectileDamageEntry> OnSuccessDamage;
    std::vector<ProjectileEffectEntry> OnSuccessEffects;
};

} // namespace Ecs::Combat
