#pragma once

// The where-to-find window's source finders, run by ascending Order: the shop's products and packs
// (through one category provider per kind of shelf entry), the stations that craft the item, the
// locations whose loot holds it and the enemies that drop it at the player's level.

#include "economy/store/assets/IDropboxDatabase.h"
#include "economy/store/keys/EProductCategory.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityRefList.h"
#include "ui/guidance/keys/WhereToFindEntry.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class MapContext;
class MapEntity;
class UmpireContext;

namespace Ecs::Npc {
class NpcDatabase;
}
namespace Stations {
class IStationsDatabase;
}
namespace Trade {
class ILootBoxDatabase;
}
namespace TradeImplementation {
class IProductDatabase;
}
namespace TradeImplementation::Assets {
struct ShopShelfEntry;
class ProductsDatabaseAsset;
} // namespace TradeImplementation::Assets

namespace Ui::WhereToFind {

using WhereToFindEntries = std::vector<WhereToFindEntry>;

class IWhereToFindProvider {
public:
    virtual ~IWhereToFindProvider() = default;
    virtual std::int32_t Order() const = 0;
    // Appends the item's sources.
    virtual void Fill(WhereToFindEntries& list, const Zelk::Storekeeper::ItemId& item) = 0;
};

class IWhereToFindShopCategoryProvider {
public:
    virtual ~IWhereToFindShopCategoryProvider() = default;
    // The shelf entries' categories it serves.
    virtual std::span<const Trade::EProductCategory> Type() const = 0;
    virtual void FillEntries(const TradeImplementation::Assets::ShopShelfEntry& entry,
                             const Zelk::Storekeeper::ItemId& item, WhereToFindEntries& list) = 0;
};

// What DefaultWhereToFindShopCategoryProvider keeps.
struct DefaultWhereToFindShopCategoryProviderNeeds {
    const TradeImplementation::IProductDatabase& _products;
};

// A product sells the item alone (Shop) or in a pack of two records or more (Pack), once per
// outcome record that is the item.
class DefaultWhereToFindShopCategoryProvider final
    : public IWhereToFindShopCategoryProvider,
      private Platform::Di::Keeps<DefaultWhereToFindShopCategoryProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IWhereToFindShopCategoryProvider>;
    using Keeps::Keeps;

    std::span<const Trade::EProductCategory> Type() const override { return Categories; }
    // A shelf entry whose product is missing from the catalogue is a configuration error.
    void FillEntries(const TradeImplementation::Assets::ShopShelfEntry& entry, const Zelk::Storekeeper::ItemId& item,
                     WhereToFindEntries& list) override;

private:
    static constexpr std::array<Trade::EProductCategory, 2> Categories{Trade::EProductCategory::Equipment,
                                                                       Trade::EProductCategory::Buildings};
};

// What DropboxWhereToFindShopCategoryProvider keeps.
struct DropboxWhereToFindShopCategoryProviderNeeds {
    const TradeImplementation::IProductDatabase& _products;
    const Trade::IDropboxDatabase& _dropboxes;
    const Trade::ILootBoxDatabase& _lootBoxes;
};

// A drop-box product lists the item when one of its drop box's loot boxes, guaranteed or possible,
// holds it.
class DropboxWhereToFindShopCategoryProvider final
    : public IWhereToFindShopCategoryProvider,
      private Platform::Di::Keeps<DropboxWhereToFindShopCategoryProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IWhereToFindShopCategoryProvider>;
    using Keeps::Keeps;

    std::span<const Trade::EProductCategory> Type() const override { return Categories; }
    // A product or drop box missing from its table, or a product that names no drop box, is a
    // configuration error.
    void FillEntries(const TradeImplementation::Assets::ShopShelfEntry& entry, const Zelk::Storekeeper::ItemId& item,
                     WhereToFindEntries& list) override;

private:
    static constexpr std::array<Trade::EProductCategory, 1> Categories{Trade::EProductCategory::Dropbox};
};

// What WhereToFindInShop keeps.
struct WhereToFindInShopNeeds {
    const TradeImplementation::Assets::ProductsDatabaseAsset& _asset;
};

class WhereToFindInShop final : public IWhereToFindProvider, private Platform::Di::Keeps<WhereToFindInShopNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IWhereToFindProvider>;

    WhereToFindInShop(const WhereToFindInShopNeeds& needs,
                      const std::vector<IWhereToFindShopCategoryProvider*>& categories)
        : Keeps(needs), _categories(categories) {}

    std::int32_t Order() const override { return 20; }
    // The shelf in table order, active or not, for the equipment, boosters and unfiltered entries.
    void Fill(WhereToFindEntries& list, const Zelk::Storekeeper::ItemId& item) override;

private:
    std::vector<IWhereToFindShopCategoryProvider*> _categories;
};

// What WhereToFindInStations keeps.
struct WhereToFindInStationsNeeds {
    const Stations::IStationsDatabase& _stations;
};

// The manufacturing and unique stations whose active recipe makes the item, at the recipe's level.
class WhereToFindInStations final : public IWhereToFindProvider,
                                    private Platform::Di::Keeps<WhereToFindInStationsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IWhereToFindProvider>;
    using Keeps::Keeps;

    std::int32_t Order() const override { return 30; }
    void Fill(WhereToFindEntries& list, const Zelk::Storekeeper::ItemId& item) override;
};

// What WhereToFindInLocations keeps.
struct WhereToFindInLocationsNeeds {
    MapContext& _map;
};

// The map's locations (never the base) whose loot holds the item, at their danger level. The
// locations are read once, at the first fill, and kept while the scene lives.
class WhereToFindInLocations final : public IWhereToFindProvider,
                                     private Platform::Di::Keeps<WhereToFindInLocationsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IWhereToFindProvider>;
    using Keeps::Keeps;

    std::int32_t Order() const override { return 40; }
    void Fill(WhereToFindEntries& list, const Zelk::Storekeeper::ItemId& item) override;

private:
    bool _captured = false;
    // Retained, so a location destroyed since is skipped rather than read.
    Platform::Ecs::EntityRefList<MapEntity> _locations{"WhereToFindInLocations"};
};

// What WhereToFindInEnemies keeps.
struct WhereToFindInEnemiesNeeds {
    const Ecs::Npc::NpcDatabase& _npcs;
    UmpireContext& _umpire;
};

// The mutants and animals whose loot at the player's level holds the item.
class WhereToFindInEnemies final : public IWhereToFindProvider, private Platform::Di::Keeps<WhereToFindInEnemiesNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IWhereToFindProvider>;
    using Keeps::Keeps;

    std::int32_t Order() const override { return 50; }
    void Fill(WhereToFindEntries& list, const Zelk::Storekeeper::ItemId& item) override;
};

} // namespace Ui::WhereToFind
