/*
 * Gives a firearm its muzzle and ejector points and drives a blade's particles. Hit and gathering
 * effects start at the call, while SetTrail only sets a flag that Update reads each frame.
 * OnEnable and Unsubscribe limit that frame callback to the time the blade is enabled.
 */
#include "combat/weapons/WeaponModels.h"

#include "core/text/EnumText.h"
#include "platform/engine/WorldPose.h"
#include "platform/tween/Rotation.h"

namespace Ecs::Games::Weapons {

std::string ToString(EWeaponTypeHandle value) {
    static constexpr Ecs::Keys::EnumMember members[] = {
        {0, "RightHand"}, {1, "LeftHand"}, {2, "BothHandsRightLead"}, {3, "BothHandsLeftLead"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

namespace WeaponModels {

WeaponPoint PointOf(const Platform::Engine::SceneObject& object) {
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(object);
    return {pose.position, pose.rotation * Platform::Vector3{0.0f, 0.0f, 1.0f}};
}

} // namespace WeaponModels

WeaponPoint PistolWeaponBehaviour::Muzzle() const {
    const Platform::Engine::SceneObject* muzzle = _muzzle.Get();
    return WeaponModels::PointOf(muzzle != nullptr ? *muzzle : Owner());
}

WeaponPoint PistolWeaponBehaviour::ShellEjector() const {
    const Platform::Engine::SceneObject* ejector = _shellEjector.Get();
    return WeaponModels::PointOf(ejector != nullptr ? *ejector : Owner());
}

void BladeWeaponBehaviour::SetTrail(bool isOn) { _trailIsActive = isOn && _trail.Get() != nullptr; }

void BladeWeaponBehaviour::HitEffect() {
    for (const HitEffectElement& element : _hitEffects) {
        Platform::Render::ParticleSystem* particles = element.ParticleSystem.Get();
        if (particles == nullptr) continue;
        // One draw scales all three axes together: a dispersion of (0, 90, 0) and a draw of -0.5
        // add -45 degrees about y.
        const float c = _random.Range(-1.0f, 1.0f);
        particles->Owner().LocalRotation(Platform::Tween::FromEuler(element.Rotation + element.RotationDispersion * c));
        particles->Emit(element.EmitCount);
    }
}

void BladeWeaponBehaviour::GatheringEffect() {
    Platform::Render::ParticleSystem* gathering = _gatheringEffect.Get();
    if (gathering == nullptr) return;
    gathering->Stop();
    gathering->Play();
}

void BladeWeaponBehaviour::Update() {
    if (!_trailIsActive) return;
    // Looked up again, as the trail may have gone since SetTrail checked it.
    if (Platform::Render::ParticleSystem* trail = _trail.Get()) trail->Emit(1);
}

void BladeWeaponBehaviour::OnEnable() {
    // Zero means not subscribed, so enabling twice adds only one callback.
    if (_loop != nullptr && _update == 0) _update = _loop->OnUpdate().Subscribe([this] { Update(); });
}

void BladeWeaponBehaviour::Unsubscribe() {
    // The callback captures this, so it must be removed before the blade is destroyed. OnDisable
    // and the destructor both come here, and the zeroed id makes the second call do nothing.
    if (_loop != nullptr && _update != 0) _loop->OnUpdate().Unsubscribe(_update);
    _update = 0;
}

} // namespace Ecs::Games::Weapons
