#include "combat/weapons/ammo/AmmoReadout.h"

#include "combat/weapons/ammo/WeaponMagazines.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "ui/hud/ActionHudPanelPresenter.h"

#include <cstdint>

namespace Storekeeper::Weapons {

void ShowRounds(Ui::Hud::ActionHudPanelPresenter& hud, const ItemsEntity& weapon,
                Ecs::Storekeeper::IPlayerInventory& inventory) {
    // A weapon without an extra magazine reads it as empty, buffed or not.
    const std::int32_t extra = weapon.isActiveItemBuff() ? ExtraMagazine(weapon).Value : 0;
    hud.AmmoCurrent.Value(AddRounds(MainMagazine(weapon).Value, extra));
    // The inventory counts 0 of what the player does not carry.
    hud.AmmoTotal.Value(weapon.hasWeaponAmmo() ? inventory.Count(weapon.weaponAmmo().Item) : 0);
}

} // namespace Storekeeper::Weapons
