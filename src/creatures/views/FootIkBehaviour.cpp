/*
 * Fits an animated character to the ground during the animator's IK pass. OnEnable looks up the
 * animator's object and its parent; OnAnimatorIk then eases the model's local position towards the
 * ground, derives a weight for each foot from the animator's pivot, and has PlaceFoot probe and
 * set each goal. The smoothed model position, foot heights and shared weight carry over from one
 * pass to the next, so the easing advances per pass and not by elapsed time.
 */
#include "creatures/views/FootIkBehaviour.h"

#include "platform/engine/WorldPose.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Queries.h"
#include "platform/tween/Rotation.h"

#include <cmath>
#include <optional>

namespace Behaviours {

namespace FootIk {

using Platform::Vector3;

constexpr float ProbeAbove = 0.25f;
constexpr float ProbeLength = 0.5f;

std::optional<Platform::Physics::RaycastHit> Probe(Platform::Physics::IPhysics& physics, const Vector3& point,
                                                   Platform::Physics::LayerMask mask) {
    Platform::Physics::QueryOptions options;
    options.layerMask = mask;
    // The ray starts above the point and reaches as far below it: for a foot at height 1.0 it
    // finds ground between 1.25 and 0.75.
    return physics.Raycast(point + Vector3{0.0f, ProbeAbove, 0.0f}, {0.0f, -1.0f, 0.0f}, ProbeLength, options);
}

float Lerp(float from, float to, float t) { return from + (to - from) * t; }

// Two decimals, halves to even as the engine's rounding does.
float RoundTo2(float value) { return std::nearbyint(value * 100.0f) / 100.0f; }

} // namespace FootIk

void FootIkBehaviour::OnEnable() {
    if (Platform::Anim::Animator* animator = _animator.Get()) {
        _animatorTransform = animator->Owner().GetRef();
        if (Platform::Engine::SceneObject* parent = animator->Owner().Parent()) _parentTransform = parent->GetRef();
    }
}

void FootIkBehaviour::OnAnimatorIk(Platform::Anim::Animator& animator, int /*layerIndex*/) {
    using Platform::Vector3;
    using Platform::Anim::EAvatarIkGoal;
    if (!IkActive) {
        for (const EAvatarIkGoal goal : {EAvatarIkGoal::LeftFoot, EAvatarIkGoal::RightFoot}) {
            animator.SetIkPositionWeight(goal, 0.0f);
            animator.SetIkRotationWeight(goal, 0.0f);
        }
        return;
    }
    const float lerp = Platform::Mathf::Clamp01(_lerp);

    Platform::Engine::SceneObject* model = _animatorTransform.Get();
    Platform::Engine::SceneObject* parent = _parentTransform.Get();
    if (model != nullptr && parent != nullptr) {
        const Vector3 origin = Platform::Engine::PoseOf(*parent).position;
        const auto hit = FootIk::Probe(_physics, origin, _collisionMask);
        // Without ground the target is zero, so the model eases back to its parent's origin.
        const Vector3 offset = hit ? hit->point - origin : Vector3{};
        const Vector3 local = model->LocalPosition();
        model->LocalPosition(local + (offset - local) * lerp);
    }

    const float pivot = animator.PivotWeight();
    // With the pivot within 0.02 of the middle, the shared weight closes half its gap to 1 on each
    // pass (0, 0.5, 0.75); otherwise it loses a tenth.
    _weight = std::fabs(pivot - 0.5f) > 0.02f ? _weight * 0.9f : (_weight + 1.0f) / 2.0f;
    // A pivot of 0.2 gives the left foot 0.6 and the right 0; the shared weight is the lower bound
    // for both.
    const float left =
        std::fmax(FootIk::RoundTo2(-Platform::Mathf::Clamp((pivot - 0.5f) * 2.0f, -1.0f, 0.0f)), _weight);
    const float right = std::fmax(FootIk::RoundTo2(Platform::Mathf::Clamp((pivot - 0.5f) * 2.0f, 0.0f, 1.0f)), _weight);

    PlaceFoot(animator, EAvatarIkGoal::LeftFoot, left, _weightPositionLeft, _weightRotationLeft, _leftFoot);
    PlaceFoot(animator, EAvatarIkGoal::RightFoot, right, _weightPositionRight, _weightRotationRight, _rightFoot);
}

void FootIkBehaviour::PlaceFoot(Platform::Anim::Animator& animator, Platform::Anim::EAvatarIkGoal goal, float weight,
                                float positionWeight, float rotationWeight, float& height) {
    using Platform::Vector3;
    const float lerp = Platform::Mathf::Clamp01(_lerp);
    const auto hit = FootIk::Probe(_physics, animator.GetIkPosition(goal), _collisionMask);
    if (!hit) {
        // The stored height sinks gradually, so ground found again later is approached from there
        // without a jump.
        height = FootIk::Lerp(height, 0.0f, lerp);
        animator.SetIkPositionWeight(goal, 0.0f);
        animator.SetIkRotationWeight(goal, 0.0f);
        return;
    }
    const float ownHeight = Platform::Engine::PoseOf(Owner()).position.y;
    animator.SetIkPositionWeight(goal, weight * positionWeight);
    // Height is kept relative to the owner. With the owner at 2.0, ground at 2.2 and a factor of
    // 0.25, it goes from 0 to 0.05, and the goal's y is 2.05 plus the offset.
    height = FootIk::Lerp(height, hit->point.y - ownHeight, lerp);
    animator.SetIkPosition(
        goal, {hit->point.x + _offsetFoot.x, ownHeight + height + _offsetFoot.y, hit->point.z + _offsetFoot.z});
    const float turn = weight * rotationWeight;
    animator.SetIkRotationWeight(goal, turn);
    if (turn <= 0.0f) return;
    const Platform::Engine::SceneObject* model = _animatorTransform.Get();
    const Vector3 forward =
        (model != nullptr ? Platform::Engine::PoseOf(*model).rotation : Platform::Quaternion{}) * Vector3::Forward();
    // Removes the part of forward along the normal, leaving a direction in the ground's plane: (0,
    // 0, 1) on a normal of (0, 0.6, 0.8) becomes (0, -0.48, 0.36).
    const Vector3 along = forward - hit->normal * Vector3::Dot(forward, hit->normal);
    animator.SetIkRotation(goal, Platform::Tween::LookRotation(along, hit->normal));
}

} // namespace Behaviours
