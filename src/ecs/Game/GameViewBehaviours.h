#pragma once

#include "creatures/keys/EIKFists.h"
#include "items/storekeeper/ItemId.h"
#include "platform/engine/SceneObject.h"

#include <vector>

// The scene behaviours of a creature's view that Game components hold; found on the view's
// objects by interface and held through handles that read as gone once the view is destroyed.

namespace Ecs::Games {

class IIKFistsBehaviour {
public:
    virtual ~IIKFistsBehaviour() = default;
    virtual void SetActiveFists(EIKFists fists) = 0;
};

class IIKHandsBehaviour {
public:
    virtual ~IIKHandsBehaviour() = default;
    virtual void SetRigHandsWeight(float weight) = 0;
    virtual void SetIkHands(const Platform::Engine::Ref<Platform::Engine::SceneObject>& leftHand,
                            const Platform::Engine::Ref<Platform::Engine::SceneObject>& rightHand) = 0;
};

class ICharacterEffectsBehaviour {
public:
    virtual ~ICharacterEffectsBehaviour() = default;
    virtual void OnSpawn() = 0;
    virtual void OnRevive() = 0;
    virtual void OnTakeDamage() = 0;
    virtual void OnDeath() = 0;
};

class IWeaponBehaviour {
public:
    virtual ~IWeaponBehaviour() = default;
    // The items this view shows.
    virtual const std::vector<Zelk::Storekeeper::ItemId>& Names() const = 0;
    // The behaviour the hand holds the weapon by.
    virtual Platform::Engine::Ref<Platform::Engine::ABehaviour> Handle() const = 0;
    virtual void Equip() = 0;
    virtual void Unequip() = 0;
};

using IKFistsBehaviourRef = Platform::Engine::Ref<IIKFistsBehaviour>;
using IKHandsBehaviourRef = Platform::Engine::Ref<IIKHandsBehaviour>;
using CharacterEffectsBehaviourRef = Platform::Engine::Ref<ICharacterEffectsBehaviour>;
using WeaponBehaviourRef = Platform::Engine::Ref<IWeaponBehaviour>;

} // namespace Ecs::Games
