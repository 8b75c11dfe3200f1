#pragma once

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameViewBehaviours.h"
#include "ecs/Systems.h"
#include "ecs/views/IGameBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <vector>

namespace Platform::Tasks {
class MainThreadScheduler;
}

namespace Ecs::Games::Behaviours {

// Weights closer than this to their wanted value are left alone.
inline constexpr float RigWeightTolerance = 0.01f;

// A child behaviour whose Update runs once a frame on the main thread while it lives.
class AFrameChildBehaviour : public AGameChildBehaviour {
public:
    ~AFrameChildBehaviour() override { _lifetime.Cancel(); }
    virtual void Update() = 0;

protected:
    explicit AFrameChildBehaviour(Platform::Tasks::MainThreadScheduler& scheduler);
    void OnDestroy() override { _lifetime.Cancel(); }

private:
    Platform::Tasks::Task<> RunFrames();

    Platform::Tasks::MainThreadScheduler& _scheduler;
    Platform::Tasks::CancellationSource _lifetime;
    Platform::Tasks::Task<> _frames;
};

// Keeps a human's hands on the item it holds: two arm constraints reach for two goals that follow
// the item's hand points, under one hand rig that one-shot animations switch off.
class PlayerIKBehaviour final : public AFrameChildBehaviour, public IIKHandsBehaviour {
public:
    using RigRef = Platform::Engine::Ref<Platform::Anim::Rig>;
    using ConstraintRef = Platform::Engine::Ref<Platform::Anim::TwoBoneIkConstraint>;
    using TransformRef = Platform::Engine::Ref<Platform::Engine::SceneObject>;

    explicit PlayerIKBehaviour(Platform::Tasks::MainThreadScheduler& scheduler) : AFrameChildBehaviour(scheduler) {}

    void Link(GameEntity& entity) override;
    void SetRigHandsWeight(float weight) override;
    void SetIkHands(const TransformRef& leftHand, const TransformRef& rightHand) override;
    // One frame: the rig toward its wanted weight, the goals onto their targets, the arms toward
    // theirs while the rig shows.
    void Update() override;

    // Editor values.
    RigRef _rigHands;
    ConstraintRef _leftConstraint;
    ConstraintRef _rightConstraint;
    TransformRef _leftHandPoint;
    TransformRef _rightHandPoint;

    float LeftWeight() const { return _leftWeight; }
    float RightWeight() const { return _rightWeight; }

private:
    TransformRef _leftHandTarget;
    TransformRef _rightHandTarget;
    float _leftWeight = 0.0f;
    float _rightWeight = 0.0f;
    float _rigWeight = 0.0f;
};

// Closes the fists the held item asks for.
class PlayerIKFistsBehaviour final : public AFrameChildBehaviour, public IIKFistsBehaviour {
public:
    using RigRef = Platform::Engine::Ref<Platform::Anim::Rig>;

    explicit PlayerIKFistsBehaviour(Platform::Tasks::MainThreadScheduler& scheduler)
        : AFrameChildBehaviour(scheduler) {}

    void Link(GameEntity& entity) override;
    void SetActiveFists(EIKFists fists) override;
    void Update() override;

    RigRef _leftFist;
    RigRef _rightFist;

private:
    float _currentLeftWeight = 0.0f;
    float _currentRightWeight = 0.0f;
};

} // namespace Ecs::Games::Behaviours

namespace Ecs::Games {

// The hand rig follows ActiveIK: on at 1, off at 0.
class IkActivateSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    explicit IkActivateSystem(GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

} // namespace Ecs::Games
