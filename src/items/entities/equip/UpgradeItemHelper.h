#pragma once

#include "ecs/Items/ItemsFwd.h"
#include "items/storekeeper/ItemId.h"

#include <cstdint>

namespace Blueprints {
class BlueprintEntry;
enum class ECanProduce : std::int32_t;
} // namespace Blueprints

namespace Ui::UpgradeItems {

// Upgrading an item in place to the next level of its blueprint, and the Items context's
// CanUpgradeEquipped flag for the HUD and the combat-power panel.
class IUpgradeItemHelper {
public:
    virtual ~IUpgradeItemHelper() = default;
    // The item now in the old item's cell; null when the upgrade was refused and nothing changed.
    virtual ItemsEntity* Upgrade(const ::Blueprints::BlueprintEntry& entry, ItemsEntity& item) = 0;
    virtual ::Blueprints::ECanProduce CanUpgrade(const ::Blueprints::BlueprintEntry& entry) = 0;
    virtual bool CanUpgrade(const ItemsEntity& item) = 0;
    virtual void SetCanUpgrade() = 0;
    // Whether the cell that holds the item would take the result item; checked before anything
    // of the upgrade happens, since the cell is cleared before the result goes in.
    virtual bool CellAccepts(const ItemsEntity& item, const Zelk::Storekeeper::ItemId& result) const = 0;
};

} // namespace Ui::UpgradeItems
