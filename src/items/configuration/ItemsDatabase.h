#pragma once

#include "items/configuration/InventoryDatabase.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/core/Hash.h"
#include "platform/di/Injection.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Storekeeper {

// What ItemsDatabase keeps.
struct ItemsDatabaseNeeds {
    const ItemsData& _data;
};

// The item table by id, built from the scene's item list.
class ItemsDatabase final : public ::Zelk::Storekeeper::IItemsDatabase,
                            private Platform::Di::Keeps<ItemsDatabaseNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Zelk::Storekeeper::IItemsDatabase>;

    // Two rows of one id fail the construction.
    explicit ItemsDatabase(const ItemsDatabaseNeeds& needs);

    // A missing id is logged, then fails as a key that is not found.
    const ::Zelk::Storekeeper::Item& Get(const ::Zelk::Storekeeper::ItemId& id) const override;
    const std::vector<::Zelk::Storekeeper::Item>& All() const override { return *_rows; }
    bool Has(const ::Zelk::Storekeeper::ItemId& id) const override { return _index.contains(id); }

private:
    ItemsData::Rows _rows;
    std::unordered_map<::Zelk::Storekeeper::ItemId, std::size_t, Platform::Hash<::Zelk::Storekeeper::ItemId>> _index;
};

// An extension table by item id, built from its scene list and bound under its interfaces. A
// missing id fails as a key that is not found, without a message of its own: the builders ask for
// the rows every item of their kind must have.
template <class TRow, class TData, class TType, class... TInterfaces>
class ATableDatabase : public ::Zelk::Storekeeper::AInventoryItemsDatabase<TRow, TType> {
public:
    using Injection = Platform::Di::Interfaces<TInterfaces...>;
    explicit ATableDatabase(const TData& data)
        : ::Zelk::Storekeeper::AInventoryItemsDatabase<TRow, TType>(*data.List) {}
};

using IConsumableItemsDatabase = ::Zelk::Storekeeper::IInventoryItemsDatabase<ConsumableItem>;

class ConsumableItemDatabase final
    : public ATableDatabase<ConsumableItem, ConsumableData, void, IConsumableItemsDatabase> {
public:
    using ATableDatabase::ATableDatabase;
};

} // namespace Storekeeper

namespace Storekeeper::Clothes {

using IClothDatabase = ::Zelk::Storekeeper::IInventoryItemsDatabase<ClothItem, ::Ecs::Shared::ECloth>;

// Also by slot: GetAllByType gives a new list of the rows of one ECloth, in table order.
class ClothDatabase final : public ATableDatabase<ClothItem, ClothData, ::Ecs::Shared::ECloth, IClothDatabase,
                                                  ::Zelk::Storekeeper::IInventoryItemsDatabase<ClothItem>> {
public:
    using ATableDatabase::ATableDatabase;
};

} // namespace Storekeeper::Clothes

namespace Storekeeper::Tools {

using IToolDatabase = ::Zelk::Storekeeper::IInventoryItemsDatabase<ToolItem>;

class ToolDatabase final : public ATableDatabase<ToolItem, ToolData, void, IToolDatabase> {
public:
    using ATableDatabase::ATableDatabase;
};

} // namespace Storekeeper::Tools

namespace Storekeeper::Weapons {

using IWeaponDatabase = ::Zelk::Storekeeper::IInventoryItemsDatabase<WeaponItem>;

class WeaponDatabase final : public ATableDatabase<WeaponItem, WeaponData, void, IWeaponDatabase> {
public:
    using ATableDatabase::ATableDatabase;
};

} // namespace Storekeeper::Weapons

namespace Storekeeper::ModificationKits {

using IModificationKitItemsDatabase = ::Zelk::Storekeeper::IInventoryItemsDatabase<ModificationKitItem>;

class ModificationKitItemDatabase final
    : public ATableDatabase<ModificationKitItem, ModificationKitData, void, IModificationKitItemsDatabase> {
public:
    using ATableDatabase::ATableDatabase;
};

} // namespace Storekeeper::ModificationKits

namespace Storekeeper::Boosters {

using IBoosterDatabase = ::Zelk::Storekeeper::IInventoryItemsDatabase<BoosterItem>;

class BoosterDatabase final : public ATableDatabase<BoosterItem, BoosterData, void, IBoosterDatabase> {
public:
    using ATableDatabase::ATableDatabase;
};

} // namespace Storekeeper::Boosters
