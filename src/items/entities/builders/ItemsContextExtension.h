#pragma once

#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/storekeeper/EItemType.h"
#include "items/storekeeper/ItemId.h"
#include "items/storekeeper/Weapons/EWeaponErrorState.h"
#include "persistence/saves/keys/EContainerCellType.h"
#include "persistence/saves/keys/ItemSaveEntry.h"
#include "platform/core/InsertionOrderedMap.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace Ecs::Storekeeper {

// Helpers on item entities for the rest of the game.
class ItemsContextExtension {
public:
    // Restores the saved state onto an item just built and placed. Every component it touches is
    // replaced, so the systems watching it run; a negative saved durability keeps the built one.
    static void Load(ItemsEntity& item, const ::Saves::ItemSaveEntry& entry);

    // The context-wide lists keep each id once. The holder entity is made on the first addition;
    // every call that reaches the list replaces it, changed or not, so its listeners always run.
    static void AddInBlockedUseItems(ItemsContext& items, const ::Zelk::Storekeeper::ItemId& id);
    static void AddInBlockedUseItems(ItemsContext& items, std::span<const ::Zelk::Storekeeper::ItemId> ids);
    static void RemoveFromBlockedUseItems(ItemsContext& items, const ::Zelk::Storekeeper::ItemId& id);
    static void RemoveFromBlockedUseItems(ItemsContext& items, std::span<const ::Zelk::Storekeeper::ItemId> ids);
    static bool HasInBlockedUseItems(ItemsContext& items, const ::Zelk::Storekeeper::ItemId& id);
    static void AddInUnbreakableItems(ItemsContext& items, const ::Zelk::Storekeeper::ItemId& id);
    static void AddInUnbreakableItems(ItemsContext& items, std::span<const ::Zelk::Storekeeper::ItemId> ids);
    static void RemoveFromUnbreakableItems(ItemsContext& items, const ::Zelk::Storekeeper::ItemId& id);
    static void RemoveFromUnbreakableItems(ItemsContext& items, std::span<const ::Zelk::Storekeeper::ItemId> ids);
    static bool HasInUnbreakableItems(ItemsContext& items, const ::Zelk::Storekeeper::ItemId& id);

    // Wear below this durability breaks an item (compared strictly).
    static constexpr float BrokenThreshold = 0.001F;

    // Applies wear: while the item lies with its carrier, additional durability is used up first.
    // True when the item was destroyed for having no durability or is now below the threshold;
    // Broken itself is left to the break step. Negative or NaN damage counts as none.
    static bool DamageItem(ItemsEntity& item, float damage);
    // (current, full) with the additional terms, (-1, -1) without Durability.
    static std::pair<float, float> GetFullDurability(const ItemsEntity& item);
    // current / full as above, -1 without Durability.
    static float GetFullDurabilityPercent(const ItemsEntity& item);

    static ::Storekeeper::Weapons::EWeaponErrorState CheckWeaponError(const ItemsEntity& weapon);
    // (an unbroken plain cell is left, the bag has special cells)
    static std::pair<bool, bool> HasIntactCell(const ItemsEntity& bag);
    static std::int32_t GetMagazineValue(const ItemsEntity& weapon);
    static bool IsEquipment(::Zelk::Storekeeper::EItemType type);
    // How many cells one cell-settings entry of the type stands for.
    static std::int32_t GetQuantity(::Ui::Organizers::EContainerCellType type);
    // "id_count" per entry with a count of 1 or more, in the loot's order, joined by ", ".
    static std::string
    ToAnalytics(const Platform::InsertionOrderedMap<::Zelk::Storekeeper::ItemId, std::int32_t>& loot);
};

} // namespace Ecs::Storekeeper
