/*
 * Turns a weapon entering or leaving a cell into an ActivateWeapon request on its owner. Items
 * that are not weapons, and owners without a Game entity, are passed over silently.
 */
#include "combat/weapons/WeaponEquippedSyncAnimationListener.h"

#include "combat/weapons/WeaponChangeHelper.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"

namespace Ecs::Games::Weapons {

using Shared::EWeaponType;

void WeaponEquippedSyncAnimationListener::Add(const ItemsEntity& item, const InstanceId& owner) {
    if (!item.hasWeapon() || !item.hasItemInstanceId() || !item.weapon().Item) return;
    GameEntity* agent = GetEntityWithId(_game, owner);
    if (agent == nullptr) return;
    const auto& id = item.itemInstanceId().Value;
    agent->ReplaceActivateWeapon(id.Id, id.Target, item.weapon().Item->TypeId);
}

void WeaponEquippedSyncAnimationListener::Remove(const ItemsEntity& item, const InstanceId& owner) {
    if (!item.hasWeapon()) return;
    GameEntity* agent = GetEntityWithId(_game, owner);
    if (agent == nullptr) return;
    // A request of any weapon type, the fists too, keeps its place: it is what the owner takes next.
    if (agent->hasActivateWeapon() && agent->activateWeapon().Type != EWeaponType::None) return;
    // An empty fists cell gives the None id, but the request is still made with type Fists.
    // TrySwitchTo would refuse here, and the agent would go on holding the weapon that has left.
    const auto fists = WeaponCellItem(_storekeeper, *agent, EWeaponType::Fists);
    agent->ReplaceActivateWeapon(fists.Id, fists.Target, EWeaponType::Fists);
}

} // namespace Ecs::Games::Weapons
