/*
 * Drives the guidance arrows that point from an anchor object to a destination. PointAt stores the
 * destination and enables the component, OnEnable starts a per-frame Step, and OnDisable stops it.
 * ArrowBehaviour glides between the anchor and the destination, while CircleArrowBehaviour stays
 * on the anchor and turns. Both take their heading from ArrowYaw, which ignores height.
 */
#include "ui/guidance/ArrowBehaviours.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Rotation.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <algorithm>
#include <vector>

namespace Ui::Guidance {

using Platform::Mathf;
using Platform::Quaternion;
using Platform::Vector3;
using Platform::Engine::SceneObject;

namespace {

Quaternion YawRotation(const Vector3& anchor, const Vector3& destination) {
    return Quaternion::AngleAxis(ArrowYaw(anchor, destination), Vector3::Up());
}

} // namespace

float ArrowYaw(const Vector3& anchor, const Vector3& destination) {
    const Vector3 flat{anchor.x - destination.x, 0.0f, anchor.z - destination.z};
    // With the destination straight above or below the anchor there is no direction to measure, so
    // the yaw is 0.
    if (flat.x == 0.0f && flat.z == 0.0f) return 0.0f;
    const float angle = Vector3::Angle(flat, Vector3::Right());
    // Angle has no sign, so the z order supplies it: from an anchor at the origin, a destination
    // at z 5 gives 90 and one at z -5 gives -90.
    return destination.z >= anchor.z ? angle : -angle;
}

DuderoEntity* AArrowBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (parent == nullptr)
        throw Platform::Exception("[ArrowBehaviour] '" + Owner().Name() + "' has no parent element to build under");
    DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Create(
        context, *parent, ElementName, Ecs::Duderos::EUiType::Pointer,
        Dudero::UiElementRef(Platform::Engine::Ref<Dudero::IUiElement>(Owner().GetBehaviourRefTo(*this))));
    if (_addsTarget) element->AddSceneArrowTarget(false, std::string(), Ecs::Shared::EAddressType::Location);
    element->AddSceneArrow(false, Vector3{});
    element->AddSceneArrowList(std::vector<Ecs::Duderos::PriorityPoint>{});
    element->isActive(true);
    return element;
}

void AArrowBehaviour::Enable() {
    ABehaviour::Enabled(true);
    Owner().SetActive(true);
}

void AArrowBehaviour::Disable() {
    ABehaviour::Enabled(false);
    Owner().SetActive(false);
}

// None when the target is unset, gone or inactive in the hierarchy; Step then returns early and
// the arrow keeps its last pose.
SceneObject* AArrowBehaviour::Anchor() const {
    SceneObject* anchor = _target.Get();
    return anchor != nullptr && anchor->ActiveInHierarchy() ? anchor : nullptr;
}

void AArrowBehaviour::OnEnable() {
    _step.Start(_loop, [this] { Step(); });
}

void AArrowBehaviour::OnDisable() { _step.Stop(); }

void ArrowBehaviour::PointAt(const Vector3& point) {
    // The threshold is on squared distance. Each point is compared with the one from the previous
    // call, so a target that creeps in small steps never restarts the glide.
    if ((point - _destination).SqrMagnitude() >= SameDestination) _lerp = 0.0f;
    _destination = point;
    ABehaviour::Enabled(true);
}

void ArrowBehaviour::Step() {
    SceneObject* moved = _transform.Get();
    SceneObject* anchor = Anchor();
    if (moved == nullptr || anchor == nullptr) return;
    const Vector3 from = Platform::Engine::PoseOf(*anchor).position;
    const Vector3 to = _destination;
    const Vector3 offset = to - from;
    const float length = offset.Magnitude();
    // Avoids dividing by a length near zero; start and end then fall on the anchor and the
    // destination themselves.
    const Vector3 direction = length > 1e-5f ? offset / length : Vector3{};
    const Vector3 start = from + direction * _fromRadius;
    const Vector3 end = to - direction * _targetRadius;
    const float span = (end - start).Magnitude();
    const float step = _loop.Time().DeltaTime() * _speed;
    // The glide moves towards the destination while the gap is shorter than _distance, and back
    // towards the anchor otherwise. At speed 2 and a 0.02 second frame it changes by 0.04, so a
    // full glide takes about 25 frames.
    _lerp = Mathf::Clamp01(_lerp + (span < _distance ? step : -step));
    // With the anchor at x 0, the destination at x 10 on the same height and radii 1 and 2, the
    // glide runs from x 1 to x 8; k 0.5 puts the arrow at 4.5.
    const float k = Mathf::Clamp01(_curve.Evaluate(_lerp));
    // Only the ground position glides; the arrow keeps to the higher of the two heights.
    const Vector3 at{start.x + (end.x - start.x) * k, std::max(from.y, to.y), start.z + (end.z - start.z) * k};
    Platform::Engine::SetWorldPosition(*moved, at);
    Platform::Engine::SetWorldRotation(*moved, YawRotation(from, to));
}

void CircleArrowBehaviour::Link(GameEntity& entity) { AEcsBehaviour::Link(entity); }

void CircleArrowBehaviour::Unlink() {
    for (const auto& child : _children) {
        // An empty child reference is skipped.
        if (::Ecs::Games::AGameChildBehaviour* part = child.Get()) part->Unlink();
    }
}

void CircleArrowBehaviour::PointAt(const Vector3& point) {
    _destination = point;
    ABehaviour::Enabled(true);
}

void CircleArrowBehaviour::Step() {
    SceneObject* moved = _transform.Get();
    SceneObject* anchor = Anchor();
    if (moved == nullptr || anchor == nullptr) return;
    const Vector3 from = Platform::Engine::PoseOf(*anchor).position;
    Platform::Engine::SetWorldPosition(*moved, from);
    const Quaternion current = Platform::Engine::PoseOf(*moved).rotation;
    // _speed is the share of the remaining turn made in each step: at 0.25, 90 degrees left become
    // 67.5. A value of 1 or more turns the arrow at once.
    Platform::Engine::SetWorldRotation(
        *moved, Platform::Tween::Slerp(current, YawRotation(from, _destination), Mathf::Clamp01(_speed)));
}

} // namespace Ui::Guidance
