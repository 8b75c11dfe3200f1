#pragma once

// The inventory cheats: emptying pockets and backpack, the trade inventory in the log, a larger,
// broken or repaired backpack, a revive kit and stacks of 1000.

#include "core/ids/InstanceId.h"
#include "debug/cheats/CheatConfig.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "items/storekeeper/ContainerId.h"
#include "platform/di/Injection.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

class DuderoContext;
class GameContext;
class StorekeeperContext;
class UmpireContext;

namespace Trade {
class IEquipmentProvider;
class IInventory;
class IStore;
} // namespace Trade
namespace Ecs::Storekeeper {
class BackpackDamageDeathProcessor;
}

namespace Ui::Cheats {

// What InventoryCheats keeps.
struct InventoryCheatsNeeds {
    GameContext& _game;
    StorekeeperContext& _storekeeper;
    Trade::IInventory& _inventory;
    Trade::IEquipmentProvider& _equipment;
    Ecs::Storekeeper::BackpackDamageDeathProcessor& _backpackDamage;
    DuderoContext& _dudero;
    Trade::IStore& _store;
    UmpireContext& _umpire;
};

class InventoryCheats final : public ICheat, private Platform::Di::Keeps<InventoryCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.InventoryCheats";
    static constexpr std::string_view InfoTag = "[InventoryInfoCheat]";
    static constexpr std::string_view UnequipElement = "Root.Inventory.ContextMenu.Unequip";
    static constexpr std::int32_t AddedCells = 10;
    static constexpr std::int32_t StackSize = 1000;

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    void ClearPockets();
    // Only while a bag hangs on the spine: without one the backpack's items have nowhere to be.
    void ClearBackpack();
    void InventoryInfo();
    void EnlargeBackpack();
    void BreakBackpack();
    void RepairBackpack();
    void GetReviveKit();
    void SetStacks();

    // The backpack's locked-cell element and the context menu's unequip button; either may be null.
    std::pair<DuderoEntity*, DuderoEntity*> GetDuderos();
    // The first visible locked-cell element of that container; null when there is none.
    DuderoEntity* GetCell(const Zelk::Storekeeper::ContainerId& containerId);

private:
    // The player's id; none, logged, without a player.
    std::optional<InstanceId> PlayerId(std::string_view action);
    // The bag the player wears; null, logged, when there is none.
    ItemsEntity* EquippedBag(std::string_view action);

    std::string _text;
};

} // namespace Ui::Cheats
