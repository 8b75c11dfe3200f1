#pragma once

// The parameter rows of an item's description: an item instance with its live components (the cell
// hint, the organizer's context menu), or an item known only by its id, read from the tables (the
// equipment hint of offers and rewards). Both fill a ParameterListBehaviour from its first row.

#include "ecs/Items/ItemsFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/storekeeper/ItemId.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/di/Injection.h"

#include <array>

namespace Blueprints {
class IDrawingsLearnProcessor;
}
namespace Platform::Engine {
class SceneObject;
}
namespace Platform::Ui {
class Label;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::Inventory {

class ParameterListBehaviour;

// The cloth parameters the general cloth-parameter rows skip: dedicated rows show them.
inline constexpr std::array<::Storekeeper::Clothes::EClothParameter, 3> ClothParametersWithDifferentDrawers{
    ::Storekeeper::Clothes::EClothParameter::InventorySlots, ::Storekeeper::Clothes::EClothParameter::LoadCapacity,
    ::Storekeeper::Clothes::EClothParameter::InventorySlotsMax};

// What ItemsParameterListProcessor keeps.
struct ItemsParameterListProcessorNeeds {
    const Zelk::Localization::ILocalization& _localization;
    UmpireContext& _umpire;
    const ::Blueprints::IDrawingsLearnProcessor& _drawings;
};

class ItemsParameterListProcessor final : private Platform::Di::Keeps<ItemsParameterListProcessorNeeds> {
public:
    using Keeps::Keeps;

    // The list cleared, then the item's rows. The ammunition box and its label (both may be none)
    // are hidden first; a ranged weapon shows the box again with its ammunition's name and a range
    // row. A list too short for the description throws.
    void Process(ParameterListBehaviour& list, const ItemsEntity& item, Platform::Engine::SceneObject* ammoBox,
                 Platform::Ui::Label* ammoLabel) const;

    static constexpr auto _clothParametersWithDifferentDrawers = ClothParametersWithDifferentDrawers;
};

// What ItemsEntryParameterListProcessor keeps.
struct ItemsEntryParameterListProcessorNeeds {
    const Zelk::Localization::ILocalization& _localization;
    UmpireContext& _umpire;
    const ::Blueprints::IDrawingsLearnProcessor& _drawings;
    const Zelk::Storekeeper::IItemsDatabase& _items;
    const ::Storekeeper::Clothes::IClothDatabase& _clothes;
    const ::Storekeeper::Weapons::IWeaponDatabase& _weapons;
    const ::Storekeeper::IConsumableItemsDatabase& _consumables;
};

class ItemsEntryParameterListProcessor final : private Platform::Di::Keeps<ItemsEntryParameterListProcessorNeeds> {
public:
    using Keeps::Keeps;

    // As the instance form, from the tables' rows of the kind: no quantity, no live durability. An
    // id a table lacks fails in its look-up.
    void Process(ParameterListBehaviour& list, const Zelk::Storekeeper::ItemId& item,
                 Platform::Engine::SceneObject* ammoBox, Platform::Ui::Label* ammoLabel) const;

    static constexpr auto _clothParametersWithDifferentDrawers = ClothParametersWithDifferentDrawers;
};

} // namespace Ui::Inventory
