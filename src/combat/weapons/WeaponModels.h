#pragma once

// The weapon models a creature holds: the handle its hands grip, a firearm with its muzzle and
// ejectors, and a blade with its trail, gathering and hit particles.

#include "combat/weapons/WeaponBehaviours.h"
#include "items/storekeeper/ItemId.h"
#include "platform/core/Random.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/render/ParticleSystem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ecs::Games::Weapons {

// How the hands hold a weapon.
enum class EWeaponTypeHandle : std::int32_t {
    RightHand = 0,
    LeftHand = 1,
    BothHandsRightLead = 2,
    BothHandsLeftLead = 3,
};

std::string ToString(EWeaponTypeHandle value);

// What a hand grips: the root moved to place the model and the grips inside it.
class WeaponHandleBehaviour final : public Platform::Engine::ABehaviour {
public:
    EWeaponTypeHandle Handle = EWeaponTypeHandle::RightHand;
    TransformRef Root;
    TransformRef RightHandHandle;
    TransformRef LeftHandHandle;
};

// One burst of a blade's hit: its particles turned by Rotation and a random share of the dispersion.
struct HitEffectElement {
    Platform::Engine::Ref<Platform::Render::ParticleSystem> ParticleSystem;
    // Authored beside the others; no behaviour reads it.
    Platform::Vector3 Position = Platform::Vector3::Up();
    Platform::Vector3 Rotation;           // degrees
    Platform::Vector3 RotationDispersion; // degrees
    std::int32_t EmitCount = 5;
};

// What both models share: the items they stand for, their grips and hand points, shown while equipped.
class AWeaponModelBehaviour : public Platform::Engine::ABehaviour,
                              public virtual IWeaponBehaviour,
                              public IHandsIkTargetBehaviour {
public:
    std::vector<::Zelk::Storekeeper::ItemId> _items;
    TransformRef _leftHandPoint;
    TransformRef _rightHandPoint;
    EIKFists _fists = EIKFists::None;
    Platform::Engine::Ref<WeaponHandleBehaviour> _handle;

    const std::vector<::Zelk::Storekeeper::ItemId>& Names() const override { return _items; }
    Platform::Engine::Ref<Platform::Engine::ABehaviour> Handle() const override { return _handle; }
    void Equip() override { Owner().SetActive(true); }
    void Unequip() override { Owner().SetActive(false); }
    TransformRef LeftHandPoint() const override { return _leftHandPoint; }
    TransformRef RightHandPoint() const override { return _rightHandPoint; }
    EIKFists Fists() const override { return _fists; }
};

class PistolWeaponBehaviour final : public AWeaponModelBehaviour, public IShootingWeaponBehaviour {
public:
    TransformRef _muzzle;
    TransformRef _shellEjector;
    TransformRef _clipEjector;

    // Where the point stands in the world and its forward; the model's own object without one.
    WeaponPoint Muzzle() const override;
    WeaponPoint ShellEjector() const override;
};

// The blade's random draws are cosmetic: they never take from the game's own source.
class BladeWeaponBehaviour final : public AWeaponModelBehaviour, public IBladeWeaponBehaviour {
public:
    BladeWeaponBehaviour(Platform::IRandom& random, Platform::Engine::FrameLoop* loop) : _random(random), _loop(loop) {}
    ~BladeWeaponBehaviour() override { Unsubscribe(); }
    BladeWeaponBehaviour(const BladeWeaponBehaviour&) = delete;
    BladeWeaponBehaviour& operator=(const BladeWeaponBehaviour&) = delete;

    Platform::Engine::Ref<Platform::Render::ParticleSystem> _trail;
    Platform::Engine::Ref<Platform::Render::ParticleSystem> _gatheringEffect;
    std::vector<HitEffectElement> _hitEffects;

    // On only with a trail to emit from.
    void SetTrail(bool isOn) override;
    bool TrailIsActive() const { return _trailIsActive; }
    void HitEffect() override;
    void GatheringEffect() override;
    // One frame: a trail particle while the trail is on.
    void Update();

protected:
    void OnEnable() override;
    void OnDisable() override { Unsubscribe(); }

private:
    void Unsubscribe();

    Platform::IRandom& _random;
    Platform::Engine::FrameLoop* _loop;
    std::uint64_t _update = 0;
    bool _trailIsActive = false;
};

} // namespace Ecs::Games::Weapons
