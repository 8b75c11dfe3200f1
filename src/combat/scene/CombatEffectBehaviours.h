#pragma once

#include "combat/scene/CombatFrameBehaviour.h"
#include "ecs/Combat/CombatFwd.h"
#include "ecs/Combat/ICombatBehaviour.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderers.h"

namespace Ecs::Combat {

// The share of a timer that has run: elapsed / duration, and 1 for a timer of no length, so a
// zero duration ends at once rather than never (0 / 0).
float TimerProgress(double elapsed, double duration);

// Puts the object at the entity's Position (turned along Normal when asked); with the downward
// cast asked for, onto the ground found within 4 m below on the "Default" layer.
void PlaceEffect(Platform::Engine::SceneObject& object, const CombatEntity& entity, bool alignWithNormal,
                 bool raycastPosition, const CombatBehaviourServices& services);

// The do-nothing combat behaviour: its entity ends however its owner ends it.
class CombatBehaviour final : public Platform::Engine::ABehaviour, public ICombatBehaviour {
public:
    void Spawn(CombatEntity&) override {}
    void Despawn(CombatEntity&) override {}
};

// An explosion: it lasts until its particles stop or, with a timeout of 0 or more, until that many
// seconds of real time have passed.
class GrenadeExplosionCombatBehaviour final : public ACombatFrameBehaviour,
                                              public ICombatBehaviour,
                                              public Platform::Render::IParticleSystemStoppedHandler {
public:
    using ACombatFrameBehaviour::ACombatFrameBehaviour;

    bool _alignWithNormal = false;
    bool _raycastPosition = false;
    float _timeout = -1.0f;

    void Spawn(CombatEntity& entity) override;
    void Despawn(CombatEntity&) override { _entity.Reset(); }
    void Update() override;
    void OnParticleSystemStopped() override;

    CombatEntity* Entity() const { return _entity.Get(); }

private:
    Platform::Ecs::EntityRef<CombatEntity> _entity{"GrenadeExplosionCombatBehaviour",
                                                   Platform::Ecs::EOnDestroyed::LetGo};
    double _startAt = 0.0;
};

// A particle effect that ends when its particles stop.
class ParticleCombatBehaviour final : public Platform::Engine::ABehaviour,
                                      public ICombatBehaviour,
                                      public Platform::Render::IParticleSystemStoppedHandler {
public:
    explicit ParticleCombatBehaviour(const CombatBehaviourServices& services) : _services(services) {}

    bool _alignWithNormal = false;
    bool _raycastPosition = false;

    void Spawn(CombatEntity& entity) override;
    void Despawn(CombatEntity&) override { _entity.Reset(); }
    void OnParticleSystemStopped() override;

private:
    CombatBehaviourServices _services;
    Platform::Ecs::EntityRef<CombatEntity> _entity{"ParticleCombatBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

// A particle effect played for the entity's Duration from its Timestamp.
class TimedEffectCombatBehaviour final : public ACombatFrameBehaviour, public ICombatBehaviour {
public:
    using ACombatFrameBehaviour::ACombatFrameBehaviour;

    Platform::Engine::Ref<Platform::Render::ParticleSystem> _effect;

    void Spawn(CombatEntity& entity) override;
    void Despawn(CombatEntity&) override;
    void Update() override;

private:
    Platform::Ecs::EntityRef<CombatEntity> _entity{"TimedEffectCombatBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

// Flying debris: pushed off along Normal at a random power, it ends after _duration seconds.
// Needs a rigid body on its object.
class SkullCombatBehaviour final : public ACombatFrameBehaviour, public ICombatBehaviour {
public:
    using ACombatFrameBehaviour::ACombatFrameBehaviour;

    float _minimumPower = 1.0f;
    float _maximumPower = 20.0f;
    float _duration = 2.0f;

    void Spawn(CombatEntity& entity) override;
    void Despawn(CombatEntity&) override { _entity.Reset(); }
    void Update() override;

private:
    Platform::Ecs::EntityRef<CombatEntity> _entity{"SkullCombatBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
    double _startAt = 0.0;
};

// A tracer from Position to Destination: its start runs a share of the way to the end while the
// line fades out over _duration seconds. Needs a line renderer on its object.
class BulletLineCombatBehaviour final : public ACombatFrameBehaviour, public ICombatBehaviour {
public:
    using ACombatFrameBehaviour::ACombatFrameBehaviour;

    float _duration = 1.0f;
    Platform::Color _startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color _endColor{1.0f, 1.0f, 1.0f, 1.0f};
    float _distanceProgress = 0.25f;

    void Spawn(CombatEntity& entity) override;
    void Despawn(CombatEntity&) override { _entity.Reset(); }
    void Update() override;

private:
    Platform::Render::LineRenderer* Line() const;

    Platform::Ecs::EntityRef<CombatEntity> _entity{"BulletLineCombatBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
    double _startAt = 0.0;
    Platform::Vector3 _start;
    Platform::Vector3 _end;
    Platform::Vector3 _direction;
    float _distance = 0.0f;
};

// A ring on the ground of the entity's Radius whose fill grows over its Duration.
class CircleCountdownCombatBehaviour final : public ACombatFrameBehaviour, public ICombatBehaviour {
public:
    using ACombatFrameBehaviour::ACombatFrameBehaviour;

    Platform::Engine::Ref<Platform::Engine::SceneObject> _outer;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _inner;

    void Spawn(CombatEntity& entity) override;
    void Despawn(CombatEntity&) override { _entity.Reset(); }
    void Update() override;

private:
    Platform::Ecs::EntityRef<CombatEntity> _entity{"CircleCountdownCombatBehaviour",
                                                   Platform::Ecs::EOnDestroyed::LetGo};
};

// A strip along Normal as long as the entity's Radius, shown for its Duration.
class RectCountdownCombatBehaviour final : public ACombatFrameBehaviour, public ICombatBehaviour {
public:
    using ACombatFrameBehaviour::ACombatFrameBehaviour;

    Platform::Engine::Ref<Platform::Render::Rectangle> _rectangle;
    Platform::Engine::Ref<Platform::Render::Line> _left;
    Platform::Engine::Ref<Platform::Render::Line> _right;

    void Spawn(CombatEntity& entity) override;
    void Despawn(CombatEntity&) override { _entity.Reset(); }
    void Update() override;

private:
    Platform::Ecs::EntityRef<CombatEntity> _entity{"RectCountdownCombatBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
    double _startAt = 0.0;
    double _duration = 0.0;
};

// A wedge of the entity's Cone angle and Radius, its fill growing over its Duration.
class ConeCountdownCombatBehaviour final : public ACombatFrameBehaviour, public ICombatBehaviour {
public:
    using ACombatFrameBehaviour::ACombatFrameBehaviour;

    Platform::Engine::Ref<Platform::Render::Disc> _outer;
    Platform::Engine::Ref<Platform::Render::Disc> _inner;
    Platform::Engine::Ref<Platform::Render::Disc> _outline;
    Platform::Engine::Ref<Platform::Render::Line> _left;
    Platform::Engine::Ref<Platform::Render::Line> _right;

    void Spawn(CombatEntity& entity) override;
    void Despawn(CombatEntity&) override { _entity.Reset(); }
    void Update() override;

private:
    Platform::Ecs::EntityRef<CombatEntity> _entity{"ConeCountdownCombatBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

} // namespace Ecs::Combat
