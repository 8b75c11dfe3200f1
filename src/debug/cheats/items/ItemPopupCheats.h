#pragma once

// The cheats that fill the cheats popup with items: items sent to the mail storage, and items or a
// blueprint's ingredients given to the player, by item type, blueprint or station.

#include "debug/cheats/CheatConfig.h"
#include "items/storekeeper/EItemType.h"
#include "items/storekeeper/ItemId.h"
#include "platform/core/Assert.h"
#include "platform/core/InsertionOrderedMap.h"
#include "platform/di/Injection.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Blueprints {
class Blueprint;
class IBlueprintDatabase;
} // namespace Blueprints
namespace Stations {
class IStationDatabaseAsset;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Storekeeper::PickingUp {
class ISafeGiveStrategy;
}
namespace Trade {
class IStorage;
}
namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace Ui::Cheats {

// The choices of how many of an item one press gives.
inline constexpr std::array<std::int32_t, 4> CountChoices{1, 5, 10, 20};

// What AddItemToMailCheat keeps.
struct AddItemToMailCheatNeeds {
    CheatPopupPanelDrawer& _popup;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    const Zelk::Storekeeper::IItemsDatabase& _itemsDatabase;
    Trade::IStorage& _storage;
};

class AddItemToMailCheat final : public ICheat, private Platform::Di::Keeps<AddItemToMailCheatNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.AddItemToMailCheat";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    // Fills the popup with every item by type and opens it; with no item at all it opens nothing.
    void Items();
    void SetCount(std::int32_t count) {
        VARNHOLT_ASSERT(count >= 1, "a press gives at least one item");
        _count = count;
    }
    std::int32_t Count() const { return _count; }

private:
    std::int32_t _count = 1;
};

// What BlueprintsCheats keeps.
struct BlueprintsCheatsNeeds {
    CheatPopupPanelDrawer& _popup;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    const Blueprints::IBlueprintDatabase& _blueprints;
    const Stations::IStationDatabaseAsset& _stations;
    ::Storekeeper::PickingUp::ISafeGiveStrategy& _give;
    const Zelk::Storekeeper::IItemsDatabase& _itemsDatabase;
};

class BlueprintsCheats final : public ICheat, private Platform::Di::Keeps<BlueprintsCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.BlueprintsCheats";
    // The types the items popup lists, in its order; trash and quest items are left out.
    static constexpr std::array<Zelk::Storekeeper::EItemType, 13> ListedTypes{
        Zelk::Storekeeper::EItemType::Consumable,   Zelk::Storekeeper::EItemType::Cloth,
        Zelk::Storekeeper::EItemType::Resource,     Zelk::Storekeeper::EItemType::Weapon,
        Zelk::Storekeeper::EItemType::Tool,         Zelk::Storekeeper::EItemType::Ammo,
        Zelk::Storekeeper::EItemType::Modification, Zelk::Storekeeper::EItemType::DrawingTube,
        Zelk::Storekeeper::EItemType::Drawing,      Zelk::Storekeeper::EItemType::Structure,
        Zelk::Storekeeper::EItemType::Booster,      Zelk::Storekeeper::EItemType::Drone,
        Zelk::Storekeeper::EItemType::Dropbox};

    // What a button of the items popup needs of an item.
    struct CachedItem {
        Zelk::Storekeeper::ItemId Id;
        Zelk::Storekeeper::EItemType Type = Zelk::Storekeeper::EItemType::Trash;
        std::int32_t Level = 0;
    };

    std::string_view FullName() const override { return Name; }
    // Caches the items once, then draws the three buttons.
    void Create(CheatPanelDrawer& drawer) override;

    void Items();
    void Blueprints();
    void Stations();
    void SetCount(std::int32_t count) {
        VARNHOLT_ASSERT(count >= 1, "a press gives at least one item");
        _count = count;
    }
    std::int32_t Count() const { return _count; }
    const Platform::InsertionOrderedMap<Zelk::Storekeeper::EItemType, std::vector<CachedItem>>& ItemsList() const {
        return _itemsList;
    }

private:
    void CacheItems();
    // A button with the blueprint's main result that gives its first level's ingredients.
    void BlueprintButton(const ::Blueprints::Blueprint& blueprint, bool withStationLevel);

    std::int32_t _count = 1;
    Platform::InsertionOrderedMap<Zelk::Storekeeper::EItemType, std::vector<CachedItem>> _itemsList;
};

} // namespace Ui::Cheats
