#pragma once

#include "platform/anim/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/physics/LayerTable.h"

namespace Platform::Physics {
class IPhysics;
}

namespace Behaviours {

// Plants a character's feet on uneven ground: on every IK pass the model's height follows the
// ground under its parent and each foot's goal moves onto the ground under it, weighted by which
// foot carries the body.
class FootIkBehaviour final : public Platform::Engine::ABehaviour, public Platform::Anim::IAnimatorIkReceiver {
public:
    FootIkBehaviour(Platform::Physics::IPhysics& physics, Platform::Engine::Ref<Platform::Anim::Animator> animator)
        : _physics(physics), _animator(std::move(animator)) {}

    void OnAnimatorIk(Platform::Anim::Animator& animator, int layerIndex) override;

    bool IkActive = true;
    float _weightPositionRight = 1.0f;
    float _weightRotationRight = 0.0f;
    float _weightPositionLeft = 1.0f;
    float _weightRotationLeft = 0.0f;
    Platform::Physics::LayerMask _collisionMask = Platform::Physics::AllLayers;
    Platform::Vector3 _offsetFoot;
    float _lerp = 0.25f;

    float Weight() const { return _weight; }
    float LeftFoot() const { return _leftFoot; }
    float RightFoot() const { return _rightFoot; }

protected:
    void OnEnable() override;

private:
    void PlaceFoot(Platform::Anim::Animator& animator, Platform::Anim::EAvatarIkGoal goal, float weight,
                   float positionWeight, float rotationWeight, float& height);

    Platform::Physics::IPhysics& _physics;
    Platform::Engine::Ref<Platform::Anim::Animator> _animator;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _animatorTransform;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _parentTransform;
    float _weight = 0.0f;
    float _leftFoot = 0.0f;
    float _rightFoot = 0.0f;
};

} // namespace Behaviours
