#pragma once

#include "ecs/Items/ItemsFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/ItemId.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "platform/di/Injection.h"

#include <array>
#include <span>
#include <vector>

namespace Ecs::Analytics {
class RepairAnalytics;
}
namespace Ui::Popup {
class PopupPresetBuilder;
}

namespace Ecs::Storekeeper {

class IPlayerInventoryAndChest;

// What RepairProcessor keeps, in the order it is made with.
struct RepairProcessorNeeds {
    ItemsContext& _items;
    IPlayerInventoryAndChest& _inventory;
    StorekeeperContext& _storekeeper;
    Ui::Popup::PopupPresetBuilder& _presets;
    const ::Storekeeper::ModificationKits::IModificationKitItemsDatabase& _kits;
    Ecs::Analytics::RepairAnalytics& _analytics;
};

// Broken items brought back with repair kits: what needs repair, which kit to offer for an item,
// and the repair itself. A kit that repairs nothing (no Durability parameter) is never offered and
// never used.
class RepairProcessor final : private Platform::Di::Keeps<RepairProcessorNeeds> {
public:
    using Keeps::Keeps;

    // Where items waiting for repair are looked for, whoever owns the container.
    static constexpr std::array<EContainerType, 6> RepairTypes{
        EContainerType::Backpack, EContainerType::Pockets,     EContainerType::Chest,
        EContainerType::Cloth,    EContainerType::MeleeWeapon, EContainerType::RangedWeapon};

    // Every broken repairable item in those containers, container by container.
    std::vector<Zelk::Storekeeper::ItemInstanceId> GetItemsToRepair();
    bool HasAnyToRepair();
    // The kit to offer for the item: the best owned one, else one to buy. None for an item that no
    // longer exists or has no durability, or when no kit qualifies at all.
    Zelk::Storekeeper::ItemId FindKit(const Zelk::Storekeeper::ItemInstanceId& item);
    Zelk::Storekeeper::ItemId SelectRepairKit(float durabilityMax, std::span<ItemsEntity* const> kits);
    // The first owned kit that restores more than half of the maximum, else the strongest (ties keep
    // the earlier). Kits that repair nothing are passed over; none when no kit repairs anything.
    Zelk::Storekeeper::ItemId SelectRepairKitFromInventory(float durabilityMax, std::span<ItemsEntity* const> kits);
    // The first row that restores more than half of the maximum, else the last row that repairs at
    // all; none when there is no such row.
    Zelk::Storekeeper::ItemId SelectRepairKitFromDatabase(float durabilityMax);
    // The durability restored with one kit, or -1: the kit isn't held (the kit's product is offered
    // for sale), the target is gone or has no durability, or the kit repairs nothing. Nothing is
    // counted or consumed then.
    float TryRepair(const Zelk::Storekeeper::ItemInstanceId& target, const Zelk::Storekeeper::ItemId& kit);
    // The repair-complete popup; an item that no longer exists shows none.
    void OnRepairComplete(const Zelk::Storekeeper::ItemInstanceId& item, float repaired);

    static constexpr const char* ProductFormat = "Product.{0}";

private:
    // The repair power of the kit's last row, or none when no row of that id repairs anything.
    float KitPower(const Zelk::Storekeeper::ItemId& kit) const;
    static float Power(const ItemsEntity& kit);

    // Shared by every processor: the owned kits of one FindKit, at most one per kit kind.
    static std::vector<ItemsEntity*>& Kits();
};

} // namespace Ecs::Storekeeper
