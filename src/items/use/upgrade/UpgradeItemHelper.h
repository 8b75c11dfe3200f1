#pragma once

#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/entities/equip/UpgradeItemHelper.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"

#include <vector>

namespace Blueprints {
class IBlueprintCraft;
class IBlueprintDatabase;
} // namespace Blueprints
namespace Zelk::Storekeeper {
class ICellsManipulator;
class IItemsDatabase;
} // namespace Zelk::Storekeeper

namespace Ui::UpgradeItems {

// What UpgradeItemHelper keeps.
struct UpgradeItemHelperNeeds {
    const ::Blueprints::IBlueprintDatabase& _blueprints;
    ::Blueprints::IBlueprintCraft& _craft;
    Zelk::Storekeeper::ICellsManipulator& _cells;
    ItemsContext& _items;
    GameContext& _game;
    // For the check that the old item's cell takes the result.
    StorekeeperContext& _storekeeper;
    const Zelk::Storekeeper::IItemsDatabase& _itemTable;
};

// An item whose blueprint has a level after the item's own is upgraded in its cell: the next
// level's ingredients are paid and the cell receives the next level's result. A full inventory
// does not block it, since the item's own cell takes the result.
class UpgradeItemHelper final : public IUpgradeItemHelper, private Platform::Di::Keeps<UpgradeItemHelperNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeItemHelper>;
    using Keeps::Keeps;

    ItemsEntity* Upgrade(const ::Blueprints::BlueprintEntry& entry, ItemsEntity& item) override;
    ::Blueprints::ECanProduce CanUpgrade(const ::Blueprints::BlueprintEntry& entry) override;
    bool CanUpgrade(const ItemsEntity& item) override;
    // Set while one item the player owns can be upgraded; without a player nothing changes.
    void SetCanUpgrade() override;

    // A container with a put rule (a weapon slot, the garments, the belt...) takes only an item of
    // the old item's kind; a blocked one nothing.
    bool CellAccepts(const ItemsEntity& item, const Zelk::Storekeeper::ItemId& result) const override;

private:
    // The player's items, copied out of the live set for each check and kept for the next one.
    std::vector<ItemsEntity*> _owned;
};

} // namespace Ui::UpgradeItems
