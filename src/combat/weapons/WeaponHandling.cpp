// The hand placement of the weapon in hand: its grip put on the right hand's point, and for a
// two-handed hold the model turned about that grip toward the left hand's point.

#include "combat/weapons/WeaponModels.h"
#include "combat/weapons/WeaponsBehaviour.h"

#include "ecs/Game/GameEntity.h"
#include "platform/engine/WorldPose.h"
#include "platform/tween/Rotation.h"
#include "services/logging/D.h"

#include <cmath>

namespace Ecs::Games::Weapons {

namespace WeaponHandling {

using Platform::Quaternion;
using Platform::Vector3;

// A placement as rotation, scale and translation; products drop the shear, as world poses do.
struct Affine {
    Vector3 t;
    Quaternion r;
    Vector3 s{1.0f, 1.0f, 1.0f};

    friend Affine operator*(const Affine& a, const Affine& b) {
        return {a.t + a.r * Vector3(a.s.x * b.t.x, a.s.y * b.t.y, a.s.z * b.t.z), a.r * b.r,
                Vector3(a.s.x * b.s.x, a.s.y * b.s.y, a.s.z * b.s.z)};
    }
};

float Reciprocal(float value) { return value == 0.0f ? 0.0f : 1.0f / value; }

Affine Inverse(const Affine& a) {
    const Quaternion r = Platform::Tween::Inverse(a.r);
    const Vector3 s(Reciprocal(a.s.x), Reciprocal(a.s.y), Reciprocal(a.s.z));
    const Vector3 back = r * a.t;
    return {Vector3(-s.x * back.x, -s.y * back.y, -s.z * back.z), r, s};
}

// Rounding leaves a rotation a little off unit length; placed again every frame from its own
// result, the error would compound, so every rotation read and written is brought back to unit.
Quaternion Unit(const Quaternion& q) {
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (!(length > 0.0f)) return Quaternion::Identity();
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Affine Of(const Platform::Engine::SceneObject& object, bool unitScale) {
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(object);
    return {pose.position, Unit(pose.rotation), unitScale ? Vector3(1.0f, 1.0f, 1.0f) : pose.scale};
}

// The shortest turn from one direction onto another; none when either has no length.
Quaternion FromTo(const Vector3& from, const Vector3& to) {
    const float lengths = from.Magnitude() * to.Magnitude();
    if (!(lengths > 1e-12f)) return Quaternion::Identity();
    const Vector3 a = from / from.Magnitude();
    const Vector3 b = to / to.Magnitude();
    const float cosine = std::fmax(-1.0f, std::fmin(1.0f, Vector3::Dot(a, b)));
    Vector3 axis = Vector3::Cross(a, b);
    if (axis.Magnitude() < 1e-6f) {
        if (cosine > 0.0f) return Quaternion::Identity();
        // Opposite: half a turn about any axis across them.
        axis = Vector3::Cross(a, std::fabs(a.x) < 0.9f ? Vector3(1.0f, 0.0f, 0.0f) : Vector3(0.0f, 1.0f, 0.0f));
    }
    return Quaternion::AngleAxis(std::acos(cosine) * 57.29578f, axis / axis.Magnitude());
}

void Apply(Platform::Engine::SceneObject& root, const Affine& placed) {
    Platform::Engine::SetWorldPosition(root, placed.t);
    Platform::Engine::SetWorldRotation(root, Unit(placed.r));
}

} // namespace WeaponHandling

void WeaponHandlingBehaviour::Link(GameEntity& agent) {
    agent.ReplaceWeapons({});
    agent.ReplaceActivatedWeapons({});
    _agent = &agent;
}

void WeaponHandlingBehaviour::Place() {
    if (_agent == nullptr || !_agent->hasWeaponActive() || Left.Get() == nullptr || Right.Get() == nullptr) return;
    if (!_agent->hasWeapons()) return;
    const WeaponBehaviourRef* model = _agent->weapons().Database.Find(_agent->weaponActive().Id.Target.Value());
    const IWeaponBehaviour* weapon = model != nullptr ? model->Get() : nullptr;
    if (weapon == nullptr) return;
    auto* handle = dynamic_cast<WeaponHandleBehaviour*>(weapon->Handle().Get());
    if (handle == nullptr) return;
    Place(*handle);
}

void WeaponHandlingBehaviour::UpdateTestHelper() {
    if (Left.Get() == nullptr || Right.Get() == nullptr) return;
    if (WeaponHandleBehaviour* handle = Weapon.Get()) Place(*handle);
}

void WeaponHandlingBehaviour::Place(WeaponHandleBehaviour& handle) {
    using namespace WeaponHandling;
    if (handle.Handle == EWeaponTypeHandle::LeftHand || handle.Handle == EWeaponTypeHandle::BothHandsLeftLead) {
        D::Log("[WeaponHandlingBehaviourLeftHand]", "NOT IMPLEMENTED");
        return;
    }
    Platform::Engine::SceneObject* root = handle.Root.Get();
    const Platform::Engine::SceneObject* rightGrip = handle.RightHandHandle.Get();
    if (root == nullptr || rightGrip == nullptr) return;
    const Affine rootPose = Of(*root, false);
    const Affine handR = Of(Right.Get()->Owner(), ResetScale);
    const Affine gripR = Inverse(rootPose) * Of(*rightGrip, false);
    Affine placed = handR * Inverse(gripR);
    const Platform::Engine::SceneObject* leftGrip = handle.LeftHandHandle.Get();
    if (handle.Handle == EWeaponTypeHandle::BothHandsRightLead && !IsLookAtOtherHand && leftGrip != nullptr) {
        const Affine handL = Of(Left.Get()->Owner(), ResetScale);
        const Affine gripL = Inverse(rootPose) * Of(*leftGrip, false);
        const Vector3 grip = (placed * gripR).t;
        const Vector3 leftPoint = (handL * Inverse(gripL) * gripL).t;
        const Quaternion q = FromTo(placed.t - grip, leftPoint - grip);
        const Affine back = Inverse(gripR);
        placed = handR * Affine{q * back.t, back.r * q, Vector3(1.0f, 1.0f, 1.0f)};
    }
    Apply(*root, placed);
}

void WeaponHandlingBehaviour::OnEnable() {
    if (_loop != nullptr && _update == 0) _update = _loop->OnUpdate().Subscribe([this] { Place(); });
}

void WeaponHandlingBehaviour::Unsubscribe() {
    if (_loop != nullptr && _update != 0) _loop->OnUpdate().Unsubscribe(_update);
    _update = 0;
}

} // namespace Ecs::Games::Weapons
