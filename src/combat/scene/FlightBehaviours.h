#pragma once

#include "combat/projectiles/RaycastData.h"
#include "combat/scene/CombatFrameBehaviour.h"
#include "ecs/Combat/CombatFwd.h"
#include "ecs/Combat/ICombatBehaviour.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderers.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <memory>

namespace Ecs::Combat {

// The trail line of a flight: every point at the start, then each point takes its predecessor's
// place whenever the flight has gone 0.15 m past the last recorded point.
class FlightTrail {
public:
    static constexpr float ShiftDistance = 0.15f;

    void Start(Platform::Render::LineRenderer* line, const CombatEntity& entity, const Platform::Vector3& position);
    void Step(Platform::Render::LineRenderer* line, const Platform::Vector3& position);

private:
    bool _enabled = false;
    // Not reset by a new start, as the flight behaviours keep it.
    Platform::Vector3 _last;
};

// A thrown grenade: it falls under gravity, scaled by the entity's SpeedMultiplier, and completes
// when it is within sqrt(0.1) of its Destination, when its last step met something or when its
// lifetime of real time ran out; it then stays where it stopped.
class GrenadeCombatBehaviour final : public ACombatFrameBehaviour, public ICombatBehaviour {
public:
    static constexpr float MinimalFinalPositionSqrDistance = 0.1f;

    using ACombatFrameBehaviour::ACombatFrameBehaviour;

    Platform::Engine::Ref<Platform::Render::LineRenderer> _trail;
    float _lifetime = 5.0f;
    RaycastData _raycastData;

    void Spawn(CombatEntity& entity) override;
    void Despawn(CombatEntity&) override { _entity.Reset(); }
    void Update() override;

    CombatEntity* Entity() const { return _entity.Get(); }

private:
    void Complete();

    Platform::Ecs::EntityRef<CombatEntity> _entity{"GrenadeCombatBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
    Platform::Vector3 _velocity;
    double _startAt = 0.0;
    Platform::Vector3 _previous;
    Platform::Vector3 _gravity;
    FlightTrail _trailPoints;
};

// A missile: it flies straight at its velocity until its last step met something or its lifetime
// ran out, then completes and flies on until its entity is gone.
class MissileCombatBehaviour final : public ACombatFrameBehaviour, public ICombatBehaviour {
public:
    using ACombatFrameBehaviour::ACombatFrameBehaviour;

    Platform::Engine::Ref<Platform::Render::LineRenderer> _trail;
    float _lifetime = 5.0f;
    float _speedMultiplier = 1.0f;
    RaycastData _raycastData;

    void Spawn(CombatEntity& entity) override;
    void Despawn(CombatEntity&) override;
    void Update() override;

    CombatEntity* Entity() const { return _entity.Get(); }

private:
    Platform::Ecs::EntityRef<CombatEntity> _entity{"MissileCombatBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
    Platform::Vector3 _velocity;
    double _startAt = 0.0;
    Platform::Vector3 _previous;
    FlightTrail _trailPoints;
};

// The ring that shows where a grenade lands, its fill growing until the landing.
class CircleCountdownBehaviour final : public ACombatFrameBehaviour {
public:
    using ACombatFrameBehaviour::ACombatFrameBehaviour;

    Platform::Engine::Ref<Platform::Engine::SceneObject> _outer;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _inner;
    float _radius = 1.0f;

    void Spawn(CombatEntity& entity, const Platform::Vector3& position, float duration);
    void Despawn() { _entity.Reset(); }
    void Update() override;

private:
    Platform::Ecs::EntityRef<CombatEntity> _entity{"CircleCountdownBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
    double _timestamp = 0.0;
    float _duration = 0.0f;
};

// The strip a missile will fly along. Alone it ends its entity after _duration seconds; inside the
// missile composite it only ends its own showing, and the missile goes on.
class RectCountdownBehaviour final : public ACombatFrameBehaviour, public ICombatBehaviour {
public:
    using ACombatFrameBehaviour::ACombatFrameBehaviour;

    Platform::Engine::Ref<Platform::Render::Rectangle> _rectangle;
    Platform::Engine::Ref<Platform::Render::Line> _left;
    Platform::Engine::Ref<Platform::Render::Line> _right;
    float _length = 10.0f;
    float _duration = 1.0f;
    Platform::Vector3 _offset;
    // Whether its end flags the entity Destroyed; the missile composite clears it.
    bool _destroysEntity = true;

    float Duration() const { return _duration; }

    void Spawn(CombatEntity& entity) override;
    void Despawn(CombatEntity&) override { _entity.Reset(); }
    void Update() override;

private:
    void Show(bool shown);

    Platform::Ecs::EntityRef<CombatEntity> _entity{"RectCountdownBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
    double _timestamp = 0.0;
};

// A grenade with the ring of its landing: the landing point and time are worked out at the spawn,
// so the fill reaches the ring as the grenade lands.
class GrenadeWithCountdownCombatBehaviour final : public ACombatFrameBehaviour, public ICombatBehaviour {
public:
    using ACombatFrameBehaviour::ACombatFrameBehaviour;

    Platform::Engine::Ref<GrenadeCombatBehaviour> _grenade;
    Platform::Engine::Ref<CircleCountdownBehaviour> _countdown;

    void Spawn(CombatEntity& entity) override;
    void Despawn(CombatEntity& entity) override;
};

// A missile launched once the strip of its path has shown for the countdown's duration of game
// time. It is launched only for an entity still alive and not Destroyed, and a despawn before then
// cancels the launch.
class MissileWithCountdownCombatBehaviour final : public ACombatFrameBehaviour, public ICombatBehaviour {
public:
    using ACombatFrameBehaviour::ACombatFrameBehaviour;

    Platform::Engine::Ref<MissileCombatBehaviour> _missile;
    Platform::Engine::Ref<RectCountdownBehaviour> _countdown;

    void Spawn(CombatEntity& entity) override;
    void Despawn(CombatEntity& entity) override;

private:
    Platform::Tasks::Task<> SpawnAfterDelay(CombatEntity& entity, Platform::Tasks::CancellationToken token);

    Platform::Ecs::EntityRef<CombatEntity> _entity{"MissileWithCountdownCombatBehaviour",
                                                   Platform::Ecs::EOnDestroyed::LetGo};
    std::unique_ptr<Platform::Tasks::CancellationSource> _routine;
    Platform::Tasks::Task<> _delay;
};

} // namespace Ecs::Combat
