#pragma once

// Weapon mounts that move with the character's gender: each mount has a placement per gender, set
// when the character's skin changes.

#include "creatures/keys/EGender.h"
#include "ecs/Game/GameListeners.h"
#include "ecs/views/IGameBehaviour.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace Ecs::Games::Weapons {

struct WeaponPlacementByGender {
    Shared::EGender Gender = Shared::EGender::Male;
    Platform::Vector3 LocalPosition;
    Platform::Quaternion LocalRotation;
};

class WeaponPositionByGenderBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Engine::SceneObject> _weaponTransform;
    std::vector<WeaponPlacementByGender> _positionsByGender;

    // The first placement of the gender; none leaves the mount where it is.
    void SetWeaponPosition(Shared::EGender gender);
};

// Every mount of the character follows its skin's gender from the next change of its skin on.
class WeaponPositionsByGenderBehaviour final : public AGameChildBehaviour, public IOnSkinChangedListener {
public:
    std::vector<Platform::Engine::Ref<WeaponPositionByGenderBehaviour>> _weaponPositionByGender;

    void Link(GameEntity& agent) override;
    void Unlink() override;
    void OnSkinChanged(GameEntity& agent) override;

    GameEntity* Agent() const { return _agent.Get(); }

private:
    Platform::Ecs::EntityRef<GameEntity> _agent{"WeaponPositionsByGenderBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

} // namespace Ecs::Games::Weapons
