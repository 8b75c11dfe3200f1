#pragma once

#include "combat/keys/IVisualEffectsSettings.h"
#include "combat/projectiles/IProjectileEffectFactory.h"
#include "ecs/Combat/CombatFwd.h"
#include "ecs/Game/GameFwd.h"
#include "platform/core/Random.h"
#include "platform/di/Injection.h"
#include "platform/engine/Time.h"

namespace Ecs::Combat {

// A factory of one kind of effect. The target creature is the Game entity of the source's Target.
class AProjectileEffectFactory : public IProjectileEffectFactory {
public:
    bool Accepts(const ProjectileEffectEntry& entry) const override { return entry.Type == _accepts; }

protected:
    AProjectileEffectFactory(EProjectileEffect accepts, CombatContext& combat) : _accepts(accepts), _combat(combat) {}

    CombatEntity& New();
    // The creature the source aims at; null when it has no target or the creature is gone.
    static GameEntity* TargetCreature(GameContext& game, const CombatEntity& source);
    // The weapon, the object casts ignore and the hostile teams (the very list), those it has.
    static void CopyFlightParts(const CombatEntity& source, CombatEntity& effect);
    static void CopyItem(const CombatEntity& source, CombatEntity& effect);

private:
    EProjectileEffect _accepts;
    CombatContext& _combat;
};

using EffectFactoryInterfaces = Platform::Di::Interfaces<IProjectileEffectFactory>;

// A scene object shown for a while; an explosion switch.
class TimedEffectProjectileEffectFactory final : public AProjectileEffectFactory {
public:
    using Injection = Platform::Di::Injection<EffectFactoryInterfaces, CombatContext&, IVisualEffectsSettings&,
                                              Platform::Engine::ITime&>;
    TimedEffectProjectileEffectFactory(CombatContext& combat, IVisualEffectsSettings& settings,
                                       Platform::Engine::ITime& time)
        : AProjectileEffectFactory(EProjectileEffect::TimedEffect, combat), _settings(settings), _time(time) {}
    CombatEntity* Create(CombatEntity& source, const ProjectileEffectEntry& entry) override;

private:
    IVisualEffectsSettings& _settings;
    Platform::Engine::ITime& _time;
};

// A bullet's trail from the muzzle to the target's upper body.
class ProjectileTrailEffectFactory final : public AProjectileEffectFactory {
public:
    using Injection = Platform::Di::Injection<EffectFactoryInterfaces, CombatContext&, GameContext&,
                                              IVisualEffectsSettings&, Platform::IRandom&>;
    ProjectileTrailEffectFactory(CombatContext& combat, GameContext& game, IVisualEffectsSettings& settings,
                                 Platform::IRandom& random)
        : AProjectileEffectFactory(EProjectileEffect::Trail, combat), _game(game), _settings(settings),
          _random(random) {}
    CombatEntity* Create(CombatEntity& source, const ProjectileEffectEntry& entry) override;

private:
    GameContext& _game;
    IVisualEffectsSettings& _settings;
    Platform::IRandom& _random;
};

// A muzzle flash for the flash emitter; no scene object of its own. Follows the camera-impulse
// switch, as the game has always gated it.
class MuzzleFlashProjectileEffectFactory final : public AProjectileEffectFactory {
public:
    using Injection = Platform::Di::Injection<EffectFactoryInterfaces, CombatContext&, IVisualEffectsSettings&>;
    MuzzleFlashProjectileEffectFactory(CombatContext& combat, IVisualEffectsSettings& settings)
        : AProjectileEffectFactory(EProjectileEffect::MuzzleFlash, combat), _settings(settings) {}
    CombatEntity* Create(CombatEntity& source, const ProjectileEffectEntry& entry) override;

private:
    IVisualEffectsSettings& _settings;
};

// A missile flying straight, launched at its precalculated velocity or aimed at the target.
class MissileProjectileEffectFactory final : public AProjectileEffectFactory {
public:
    using Injection = Platform::Di::Injection<EffectFactoryInterfaces, CombatContext&, GameContext&,
                                              IVisualEffectsSettings&, Platform::IRandom&>;
    MissileProjectileEffectFactory(CombatContext& combat, GameContext& game, IVisualEffectsSettings& settings,
                                   Platform::IRandom& random)
        : AProjectileEffectFactory(EProjectileEffect::Missile, combat), _game(game), _settings(settings),
          _random(random) {}
    CombatEntity* Create(CombatEntity& source, const ProjectileEffectEntry& entry) override;

private:
    GameContext& _game;
    IVisualEffectsSettings& _settings;
    Platform::IRandom& _random;
};

// A camera shake, only for the player's own shots.
class ImpulseProjectileEffectFactory final : public AProjectileEffectFactory {
public:
    using Injection = Platform::Di::Injection<EffectFactoryInterfaces, CombatContext&, IVisualEffectsSettings&>;
    ImpulseProjectileEffectFactory(CombatContext& combat, IVisualEffectsSettings& settings)
        : AProjectileEffectFactory(EProjectileEffect::Impulse, combat), _settings(settings) {}
    CombatEntity* Create(CombatEntity& source, const ProjectileEffectEntry& entry) override;

private:
    IVisualEffectsSettings& _settings;
};

// A thrown grenade, at its precalculated throw or aimed at the target's feet.
class GrenadeProjectileEffectFactory final : public AProjectileEffectFactory {
public:
    using Injection = Platform::Di::Injection<EffectFactoryInterfaces, CombatContext&, GameContext&,
                                              IVisualEffectsSettings&, Platform::IRandom&>;
    GrenadeProjectileEffectFactory(CombatContext& combat, GameContext& game, IVisualEffectsSettings& settings,
                                   Platform::IRandom& random)
        : AProjectileEffectFactory(EProjectileEffect::Grenade, combat), _game(game), _settings(settings),
          _random(random) {}
    CombatEntity* Create(CombatEntity& source, const ProjectileEffectEntry& entry) override;

private:
    GameContext& _game;
    IVisualEffectsSettings& _settings;
    Platform::IRandom& _random;
};

class ExplosionProjectileEffectFactory final : public AProjectileEffectFactory {
public:
    using Injection = Platform::Di::Injection<EffectFactoryInterfaces, CombatContext&, IVisualEffectsSettings&>;
    ExplosionProjectileEffectFactory(CombatContext& combat, IVisualEffectsSettings& settings)
        : AProjectileEffectFactory(EProjectileEffect::Explosion, combat), _settings(settings) {}
    CombatEntity* Create(CombatEntity& source, const ProjectileEffectEntry& entry) override;

private:
    IVisualEffectsSettings& _settings;
};

// A ring on the ground counting down; the request's Radius, or 3.
class CountdownProjectileEffectFactory final : public AProjectileEffectFactory {
public:
    static constexpr float DefaultRadius = 3.0f;

    using Injection = Platform::Di::Injection<EffectFactoryInterfaces, CombatContext&, IVisualEffectsSettings&,
                                              Platform::Engine::ITime&>;
    CountdownProjectileEffectFactory(CombatContext& combat, IVisualEffectsSettings& settings,
                                     Platform::Engine::ITime& time)
        : AProjectileEffectFactory(EProjectileEffect::Countdown, combat), _settings(settings), _time(time) {}
    CombatEntity* Create(CombatEntity& source, const ProjectileEffectEntry& entry) override;

private:
    IVisualEffectsSettings& _settings;
    Platform::Engine::ITime& _time;
};

// Blood of the creature hit, owned by it; machines do not bleed.
class BloodProjectileEffectFactory final : public AProjectileEffectFactory {
public:
    using Injection = Platform::Di::Injection<EffectFactoryInterfaces, CombatContext&, GameContext&,
                                              IVisualEffectsSettings&, Platform::IRandom&>;
    BloodProjectileEffectFactory(CombatContext& combat, GameContext& game, IVisualEffectsSettings& settings,
                                 Platform::IRandom& random)
        : AProjectileEffectFactory(EProjectileEffect::Blood, combat), _game(game), _settings(settings),
          _random(random) {}
    CombatEntity* Create(CombatEntity& source, const ProjectileEffectEntry& entry) override;

private:
    GameContext& _game;
    IVisualEffectsSettings& _settings;
    Platform::IRandom& _random;
};

} // namespace Ecs::Combat
