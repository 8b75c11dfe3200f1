/*
 * Each button runs one small action on the player's containers, the worn bag, the trade inventory,
 * the store or the umpire's player entity. Two helpers carry the common checks: PlayerId finds the
 * player, and EquippedBag builds on it to find the bag; both log a failure and return an empty
 * result, on which the caller simply stops. Containers and bag are looked up again at every press
 * and not kept. GetDuderos and GetCell change nothing and only find interface elements for their
 * caller.
 */
#include "debug/cheats/items/InventoryCheats.h"

#include "debug/cheats/CheatDrawers.h"
#include "economy/store/IStore.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/durability/WearServices.h"
#include "items/storekeeper/Clothes/ECloth.h"
#include "items/use/backpack/BackpackDamage.h"
#include "persistence/saves/keys/EContainerCellType.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"

#include <limits>
#include <memory>
#include <vector>

namespace Ui::Cheats {

using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::StorekeeperContextExtension;

void InventoryCheats::Create(CheatPanelDrawer& drawer) {
    drawer.BeginFolder("Inventory", "UiIcons.Backpack");
    drawer.BeginHorizontalGroup("");
    drawer.BuildButton([this] { ClearPockets(); }).SetLabel("Clear\npockets").SetFontSize(28).Apply();
    drawer.BuildButton([this] { ClearBackpack(); }).SetLabel("Clear\nbackpack").SetFontSize(28).Apply();
    drawer.BuildButton([this] { InventoryInfo(); }).SetLabel("Inventory\ninfo").SetFontSize(28).Apply();
    drawer.EndGroup();
    drawer.BeginHorizontalGroup("");
    drawer.BuildButton([this] { EnlargeBackpack(); }).SetLabel("Backpack\n+10 cells").SetFontSize(28).Apply();
    drawer.BuildButton([this] { BreakBackpack(); }).SetLabel("Broke\nbackpack").SetFontSize(28).Apply();
    drawer.BuildButton([this] { RepairBackpack(); }).SetLabel("Repair\nbackpack").SetFontSize(28).Apply();
    drawer.EndGroup();
    drawer.BuildButton([this] { GetReviveKit(); }).SetLabel("Get\nReviveKit").SetFontSize(28).Apply();
    drawer.BuildButton([this] { SetStacks(); }).SetLabel("Стаки по 1000").SetFontSize(28).Apply();
    drawer.EndFolder();
}

// The action completes the warning "No player to ...", so callers pass a verb phrase such as
// "clear the pockets of". The result is empty both without a player entity and with one that has
// no id.
std::optional<InstanceId> InventoryCheats::PlayerId(std::string_view action) {
    const GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasId()) {
        D::Warning("[InventoryCheats] No player to", std::string(action));
        return std::nullopt;
    }
    return player->id().Value;
}

void InventoryCheats::ClearPockets() {
    if (const auto player = PlayerId("clear the pockets of"))
        StorekeeperContextExtension::Clear(
            StorekeeperContextExtension::GetContainer(_storekeeper, *player, EContainerType::Pockets));
}

void InventoryCheats::ClearBackpack() {
    const auto player = PlayerId("clear the backpack of");
    if (!player) return;
    const StorekeeperEntity& spine =
        StorekeeperContextExtension::GetContainer(_storekeeper, *player, EContainerType::Spine);
    const auto cells = Zelk::Storekeeper::ContainerCells::Visible(spine);
    // Any of three signs means that no bag is worn: the spine is marked empty, it shows no cells,
    // or its first visible cell is empty. The test for no cells must stand before front(), which
    // is undefined on an empty sequence. The cheat then returns without a log line and leaves the
    // backpack's contents alone.
    if (spine.isEmpty() || cells.empty() || cells.front()->IsEmpty()) return;
    StorekeeperContextExtension::Clear(
        StorekeeperContextExtension::GetContainer(_storekeeper, *player, EContainerType::Backpack));
}

void InventoryCheats::InventoryInfo() {
    // The whole inventory goes out as one log entry with a line per item: counts of 2 for A and 5
    // for B give "A: 2" and "B: 5".
    for (const auto& [id, count] : _inventory.Items()) {
        _text += id.Value();
        _text += ": ";
        _text += std::to_string(count);
        _text += '\n';
    }
    D::Log(InfoTag, _text);
    // The buffer is a member and outlives the call; without clearing it the next press would log
    // the old lines again before the new ones.
    _text.clear();
}

// At most one warning is logged per call: PlayerId reports a missing player, and the bag is only
// searched for once there is one.
ItemsEntity* InventoryCheats::EquippedBag(std::string_view action) {
    const auto player = PlayerId(action);
    if (!player) return nullptr;
    ItemsEntity* bag = _equipment.GetEquippedCloth(*player, Ecs::Shared::ECloth::Bag);
    if (bag == nullptr) D::Warning("[InventoryCheats] No backpack in the Bag slot to", std::string(action));
    return bag;
}

void InventoryCheats::EnlargeBackpack() {
    ItemsEntity* bag = EquippedBag("enlarge");
    if (bag == nullptr) return;
    if (!bag->hasBackpackSize()) {
        D::Warning("[InventoryCheats] The backpack", bag->ToString(), "has no size to enlarge");
        return;
    }
    // A size read from a save may sit near the top of the range; it grows no further than that.
    const std::int32_t size = bag->backpackSize().Value;
    // The limit is compared by subtraction because size + 10 could overflow, which is undefined
    // for signed integers. A size of 20 becomes 30, 2147483637 becomes exactly the maximum
    // 2147483647, and anything above that is set to the maximum.
    bag->ReplaceBackpackSize(size > std::numeric_limits<std::int32_t>::max() - AddedCells
                                 ? std::numeric_limits<std::int32_t>::max()
                                 : size + AddedCells);
}

// No player or bag is looked up here; the damage processor is left to do the whole job.
void InventoryCheats::BreakBackpack() { _backpackDamage.Process(); }

void InventoryCheats::RepairBackpack() {
    ItemsEntity* bag = EquippedBag("repair");
    if (bag == nullptr) return;
    // An existing list is reused, and a bag with no broken-cells component, or with a null list in
    // it, gets a new one. The pointer is shared, so every other holder of the same list sees it
    // emptied as well.
    auto list = bag->hasBrokenCells() && bag->brokenCells().List ? bag->brokenCells().List
                                                                 : std::make_shared<std::vector<std::int32_t>>();
    list->clear();
    // The component is written back in both cases, so a bag that had none now carries an empty
    // list.
    bag->ReplaceBrokenCells(list);
}

void InventoryCheats::GetReviveKit() {
    // The callback is empty, so this cheat reports neither a successful purchase nor a failed one.
    _store.Buy(Trade::ProductIdKeys::ReviveKit, [](const Trade::ProductId&, Trade::EPurchaseResult) {});
}

void InventoryCheats::SetStacks() {
    // This player entity comes from the umpire context, not the game context that PlayerId reads,
    // hence the separate null check.
    UmpireEntity* player = _umpire.playerEntity();
    if (player == nullptr) {
        D::Warning("[InventoryCheats] No player to give stacks of", std::to_string(StackSize));
        return;
    }
    // The value is replaced, not added to: a second press still leaves 1000.
    player->ReplaceAdditionalStackSize(StackSize);
}

std::pair<DuderoEntity*, DuderoEntity*> InventoryCheats::GetDuderos() {
    DuderoEntity* cell = nullptr;
    // The two results are independent: without a player, a backpack or its container id the cell
    // stays null, and the unequip element is still looked up by name.
    if (const auto player = PlayerId("find the backpack's cell of"))
        if (const StorekeeperEntity* backpack =
                StorekeeperContextExtension::FindContainer(_storekeeper, *player, EContainerType::Backpack);
            backpack != nullptr && backpack->hasContainer())
            cell = GetCell(backpack->container().Id);
    return {cell, GetEntityWithName(_dudero, std::string(UnequipElement))};
}

DuderoEntity* InventoryCheats::GetCell(const Zelk::Storekeeper::ContainerId& containerId) {
    // The cell type is optional, so its presence is tested before it is read. If several cells
    // match, the order of the index decides which one is returned.
    for (DuderoEntity* element : GetEntitiesWithContainerId(_dudero, containerId))
        if (element->hasContainerCellType() &&
            element->containerCellType().Type == Ui::Organizers::EContainerCellType::LockedCell && element->isVisible())
            return element;
    return nullptr;
}

} // namespace Ui::Cheats
