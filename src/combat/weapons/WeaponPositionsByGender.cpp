/*
 * Moves weapon mounts to the placement made for the character's gender. Link subscribes to the
 * agent's skin changes, each change turns the skin into a gender and hands it to the mounts, and
 * Unlink ends the subscription.
 */
#include "combat/weapons/WeaponPositionsByGender.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameEntity.h"

namespace Ecs::Games::Weapons {

void WeaponPositionByGenderBehaviour::SetWeaponPosition(Shared::EGender gender) {
    Platform::Engine::SceneObject* mount = _weaponTransform.Get();
    if (mount == nullptr) return;
    for (const WeaponPlacementByGender& placement : _positionsByGender) {
        if (placement.Gender != gender) continue;
        mount->LocalPosition(placement.LocalPosition);
        mount->LocalRotation(placement.LocalRotation);
        return;
    }
}

void WeaponPositionsByGenderBehaviour::Link(GameEntity& agent) {
    _agent = &agent;
    GameContextExtensions::SubscribeOnSkinChanged(agent, BehaviourListener<IOnSkinChangedListener>(*this));
}

void WeaponPositionsByGenderBehaviour::Unlink() {
    // The subscription is taken back only from an agent that is still enabled. Without an earlier
    // Link there is no agent here, and only the reference is reset.
    if (_agent != nullptr && _agent->isEnabled()) GameContextExtensions::RemoveOnSkinChanged(*_agent, this);
    _agent.Reset();
}

void WeaponPositionsByGenderBehaviour::OnSkinChanged(GameEntity& agent) {
    if (!agent.hasSkin()) return;
    const Shared::EGender gender = agent.skin().IsFemale ? Shared::EGender::Female : Shared::EGender::Male;
    for (const auto& entry : _weaponPositionByGender) {
        if (WeaponPositionByGenderBehaviour* position = entry.Get()) position->SetWeaponPosition(gender);
    }
}

} // namespace Ecs::Games::Weapons
