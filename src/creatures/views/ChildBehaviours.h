#pragma once

// The small child behaviours of a view: each copies an editor value into its entity at link, or
// keeps a part of the model in step with a component.

#include "ecs/Game/GameListeners.h"
#include "ecs/views/IGameBehaviour.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityRef.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderers.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "platform/tween/AnimationCurve.h"

#include <memory>
#include <vector>

namespace Platform::Tasks {
class MainThreadScheduler;
}

namespace Ecs::Games::Behaviours {

// How far from the object its actions can be taken.
class ActionGameBehaviour final : public AGameChildBehaviour {
public:
    void Link(GameEntity& entity) override;
    float _radius = 2.0f;
};

// The size of the object's collider bounds.
class SizeGameBehaviour final : public AGameChildBehaviour {
public:
    void Link(GameEntity& entity) override;
    Platform::Engine::Ref<Platform::Physics::ACollider> _collider;
};

// Where creatures spawn around the object: outside the ignored radius, inside the radius.
class SpawnRadiusBehaviour final : public AGameChildBehaviour {
public:
    void Link(GameEntity& entity) override;
    float _ignoreRadius = 0.0f;
    float _radius = 0.0f;
};

// Links the creature's weapons view with the creature. The view belongs to the weapons, above the
// views, so it is held as the child part it is.
class WeaponsGameBehaviour final : public AGameChildBehaviour {
public:
    void Link(GameEntity& entity) override {
        if (AGameChildBehaviour* weapons = _weapons.Get()) weapons->Link(entity);
    }
    Platform::Engine::Ref<AGameChildBehaviour> _weapons;
};

// Keeps the view's model at the heading it had at link, whatever the entity's Rotation says later.
class LockRotationBehaviour final : public AGameChildBehaviour, public IOnRotationChangedListener {
public:
    void Link(GameEntity& entity) override;
    void Unlink() override;
    void OnRotationChanged(GameEntity& entity) override;

private:
    Platform::Ecs::EntityRef<GameEntity> _entity{"LockRotationBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
    Platform::Quaternion _defaultAngle;
};

// A line's look chosen by the entity's Index.
struct LineRendererSettings {
    Platform::Tween::AnimationCurve Curve = Platform::Tween::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    std::vector<std::shared_ptr<Platform::Render::Material>> Materials;
};

class LineRendererVariantsGameBehaviour final : public AGameChildBehaviour, public IOnIndexChangedListener {
public:
    void Link(GameEntity& entity) override;
    void Unlink() override;
    // An index outside the variants is logged and the line keeps its look.
    void OnIndexChanged(GameEntity& entity) override;

    Platform::Engine::Ref<Platform::Render::LineRenderer> _renderer;
    std::vector<LineRendererSettings> _variants;

private:
    Platform::Ecs::EntityRef<GameEntity> _entity{"LineRendererVariantsGameBehaviour",
                                                 Platform::Ecs::EOnDestroyed::LetGo};
};

// What DestroyAfterTimeGameBehaviour keeps.
struct DestroyAfterTimeGameBehaviourNeeds {
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// Destroys its entity after a while of real time, unless the view was unlinked meanwhile. The wait
// ends with the behaviour: once destroyed, it is never touched again.
class DestroyAfterTimeGameBehaviour final : public AGameChildBehaviour,
                                            private Platform::Di::Keeps<DestroyAfterTimeGameBehaviourNeeds> {
public:
    using Keeps::Keeps;

    void Link(GameEntity& entity) override;
    void Unlink() override { _entity.Reset(); }

    float _time = 3.0f;

protected:
    void OnDestroy() override;

private:
    Platform::Tasks::Task<> Wait();

    Platform::Tasks::CancellationSource _lifetime;
    Platform::Tasks::Task<> _wait;
    Platform::Ecs::EntityRef<GameEntity> _entity{"DestroyAfterTimeGameBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

} // namespace Ecs::Games::Behaviours
