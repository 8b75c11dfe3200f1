#pragma once

#include "creatures/IWeaponChangeHelper.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "platform/di/Injection.h"

namespace Ecs::Games::Weapons {

// The item in the agent's cell for a weapon type: the first cell of its melee-weapon or
// ranged-weapon container, or of its fists container. None when the agent has no such container,
// the cell is empty, or the type has no cell.
Zelk::Storekeeper::ItemInstanceId WeaponCellItem(StorekeeperContext& storekeeper, const GameEntity& agent,
                                                 Shared::EWeaponType type);

// What WeaponChangeHelper keeps.
struct WeaponChangeHelperNeeds {
    StorekeeperContext& _storekeeper;
    ItemsContext& _items;
};

// Weapon switches by request: the item of the cell goes into the agent's ActivateWeapon.
class WeaponChangeHelper final : public IWeaponChangeHelper, private Platform::Di::Keeps<WeaponChangeHelperNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IWeaponChangeHelper>;

    using Keeps::Keeps;

    // Requests the weapon of the type; false, and nothing requested, when its cell is empty or its
    // item is broken, destroyed or worn out.
    bool TrySwitchTo(GameEntity& agent, Shared::EWeaponType type);

    void SwitchToAny(GameEntity& agent) override;
    // A weapon that is not carried leaves the agent as it was.
    void SwitchToOther(GameEntity& agent, Shared::EWeaponType type) override { (void)TrySwitchTo(agent, type); }
    bool Has(const GameEntity& agent, Shared::EWeaponType type) override;
    Zelk::Storekeeper::ItemId GetNextWeaponItem(const GameEntity& agent) override;
    Zelk::Storekeeper::ItemId GetWeaponItem(const GameEntity& agent, Shared::EWeaponType type) override;
};

} // namespace Ecs::Games::Weapons
