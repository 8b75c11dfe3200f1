#pragma once

#include "creatures/keys/EIKFists.h"
#include "creatures/keys/ViewReferences.h"
#include "ecs/Game/GameViewBehaviours.h"
#include "platform/math/Vector3.h"

// The weapon models' faces that the weapon states use; the models themselves are the weapons
// view's scene behaviours.

namespace Ecs::Games::Weapons {

// A point on a model in the world and the way it faces.
struct WeaponPoint {
    Platform::Vector3 Position;
    Platform::Vector3 Forward;
};

class IShootingWeaponBehaviour : public virtual IWeaponBehaviour {
public:
    virtual WeaponPoint Muzzle() const = 0;
    virtual WeaponPoint ShellEjector() const = 0;
};

class IBladeWeaponBehaviour : public virtual IWeaponBehaviour {
public:
    virtual void SetTrail(bool isOn) = 0;
    virtual void HitEffect() = 0;
    virtual void GatheringEffect() = 0;
};

// Where the hands hold a weapon, for the hand inverse kinematics.
class IHandsIkTargetBehaviour {
public:
    virtual ~IHandsIkTargetBehaviour() = default;
    virtual TransformRef LeftHandPoint() const = 0;
    virtual TransformRef RightHandPoint() const = 0;
    virtual EIKFists Fists() const = 0;
};

} // namespace Ecs::Games::Weapons
