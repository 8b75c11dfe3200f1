#pragma once

#include "combat/keys/IVisualEffectsSettings.h"
#include "combat/projectiles/IProjectileEffectFactory.h"
#include "ecs/Combat/CombatFwd.h"
#include "ecs/Game/GameFwd.h"
#include "platform/core/Random.h"
#include "platform/di/Injection.h"
#include "platform/engine/Time.h"

namespace Ecs::Combat {

// A factory of one kind of effect, which it makes unless the visual-effect switches say no.
class AProjectileEffectFactory : public IProjectileEffectFactory {
public:
    bool Accepts(const ProjectileEffectEntry& entry) const override { return entry.Type == _accepts; }

protected:
    AProjectileEffectFactory(EProjectileEffect accepts, CombatContext& combat, IVisualEffectsSettings& settings)
        : _settings(settings), _accepts(accepts), _combat(combat) {}

    CombatEntity& New();
    // The weapon, the object casts ignore and the hostile teams (the very list), those it has.
    static void CopyFlightParts(const CombatEntity& source, CombatEntity& effect);
    static void CopyItem(const CombatEntity& source, CombatEntity& effect);

    IVisualEffectsSettings& _settings;

private:
    EProjectileEffect _accepts;
    CombatContext& _combat;
};

// What ACreatureEffectFactory keeps.
struct ACreatureEffectFactoryNeeds {
    Platform::IRandom& _random;
    GameContext& _game;
};

// An effect about the creature the source aims at: the Game entity of its Target.
class ACreatureEffectFactory : public AProjectileEffectFactory,
                               protected Platform::Di::Keeps<ACreatureEffectFactoryNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IProjectileEffectFactory>;

protected:
    ACreatureEffectFactory(const ACreatureEffectFactoryNeeds& needs, EProjectileEffect accepts, CombatContext& combat,
                           IVisualEffectsSettings& settings)
        : AProjectileEffectFactory(accepts, combat, settings), Keeps(needs) {}

    // Null when the source has no target or its creature is gone.
    GameEntity* TargetCreature(const CombatEntity& source);
};

// What ATimedEffectFactory keeps.
struct ATimedEffectFactoryNeeds {
    Platform::Engine::ITime& _time;
};

// An effect shown from now for the entry's duration.
class ATimedEffectFactory : public AProjectileEffectFactory, private Platform::Di::Keeps<ATimedEffectFactoryNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IProjectileEffectFactory>;

protected:
    ATimedEffectFactory(const ATimedEffectFactoryNeeds& needs, EProjectileEffect accepts, CombatContext& combat,
                        IVisualEffectsSettings& settings)
        : AProjectileEffectFactory(accepts, combat, settings), Keeps(needs) {}

    // At the source, facing its way, shown by the entry's object from now for the entry's duration.
    CombatEntity& NewTimed(const CombatEntity& source, const ProjectileEffectEntry& entry);
};

// An effect that needs nothing but the source.
class ASourceEffectFactory : public AProjectileEffectFactory {
public:
    using Injection = Platform::Di::Interfaces<IProjectileEffectFactory>;

protected:
    using AProjectileEffectFactory::AProjectileEffectFactory;
};

// A scene object shown for a while; an explosion switch.
class TimedEffectProjectileEffectFactory final : public ATimedEffectFactory {
public:
    TimedEffectProjectileEffectFactory(CombatContext& combat, IVisualEffectsSettings& settings,
                                       Platform::Engine::ITime& time)
        : ATimedEffectFactory({time}, EProjectileEffect::TimedEffect, combat, settings) {}
    CombatEntity* Create(CombatEntity& source, const ProjectileEffectEntry& entry) override;
};

// A bullet's trail from the muzzle to the target's upper body.
class ProjectileTrailEffectFactory final : public ACreatureEffectFactory {
public:
    ProjectileTrailEffectFactory(CombatContext& combat, GameContext& game, IVisualEffectsSettings& settings,
                                 Platform::IRandom& random)
        : ACreatureEffectFactory({random, game}, EProjectileEffect::Trail, combat, settings) {}
    CombatEntity* Create(CombatEntity& source, const ProjectileEffectEntry& entry) override;
};

// A muzzle flash for the flash emitter; no scene object of its own. Follows the camera-impulse
// switch, as the game has always gated it.
class MuzzleFlashProjectileEffectFactory final : public ASourceEffectFactory {
public:
    MuzzleFlashProjectileEffectFactory(CombatContext& combat, IVisualEffectsSettings& settings)
        : ASourceEffectFactory(EProjectileEffect::MuzzleFlash, combat, settings) {}
    CombatEntity* Create(CombatEntity& source, const ProjectileEffectEntry& entry) override;
};

// A missile flying straight, launched at its precalculated velocity or aimed at the target.
class MissileProjectileEffectFactory final : public ACreatureEffectFactory {
public:
    MissileProjectileEffectFactory(CombatContext& combat, GameContext& game, IVisualEffectsSettings& settings,
                                   Platform::IRandom& random)
        : ACreatureEffectFactory({random, game}, EProjectileEffect::Missile, combat, settings) {}
    CombatEntity* Create(CombatEntity& source, const ProjectileEffectEntry& entry) override;
};

// A camera shake, only for the player's own shots.
class ImpulseProjectileEffectFactory final : public ASourceEffectFactory {
public:
    ImpulseProjectileEffectFactory(CombatContext& combat, IVisualEffectsSettings& settings)
        : ASourceEffectFactory(EProjectileEffect::Impulse, combat, settings) {}
    CombatEntity* Create(CombatEntity& source, const ProjectileEffectEntry& entry) override;
};

// A thrown grenade, at its precalculated throw or aimed at the target's feet.
class GrenadeProjectileEffectFactory final : public ACreatureEffectFactory {
public:
    GrenadeProjectileEffectFactory(CombatContext& combat, GameContext& game, IVisualEffectsSettings& settings,
                                   Platform::IRandom& random)
        : ACreatureEffectFactory({random, game}, EProjectileEffect::Grenade, combat, settings) {}
    CombatEntity* Create(CombatEntity& source, const ProjectileEffectEntry& entry) override;
};

class ExplosionProjectileEffectFactory final : public ASourceEffectFactory {
public:
    ExplosionProjectileEffectFactory(CombatContext& combat, IVisualEffectsSettings& settings)
        : ASourceEffectFactory(EProjectileEffect::Explosion, combat, settings) {}
    CombatEntity* Create(CombatEntity& source, const ProjectileEffectEntry& entry) override;
};

// A ring on the ground counting down; the request's Radius, or 3.
class CountdownProjectileEffectFactory final : public ATimedEffectFactory {
public:
    static constexpr float DefaultRadius = 3.0f;

    CountdownProjectileEffectFactory(CombatContext& combat, IVisualEffectsSettings& settings,
                                     Platform::Engine::ITime& time)
        : ATimedEffectFactory({time}, EProjectileEffect::Countdown, combat, settings) {}
    CombatEntity* Create(CombatEntity& source, const ProjectileEffectEntry& entry) override;
};

// Blood of the creature hit, owned by it; machines do not bleed.
class BloodProjectileEffectFactory final : public ACreatureEffectFactory {
public:
    BloodProjectileEffectFactory(CombatContext& combat, GameContext& game, IVisualEffectsSettings& settings,
                                 Platform::IRandom& random)
        : ACreatureEffectFactory({random, game}, EProjectileEffect::Blood, combat, settings) {}
    CombatEntity* Create(CombatEntity& source, const ProjectileEffectEntry& entry) override;
};

} // namespace Ecs::Combat
