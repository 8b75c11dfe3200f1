#pragma once

// What the information panel says of the piece under the cursor: name, durability (and what the
// upgrade brings), the maximum-level mark, the costs with the player's counts or the price, why it
// can't be built yet, and the recipes of a station. Also the system that shows and clears it as the
// cursor piece comes and goes.

#include "ecs/Building/BuildingFwd.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"
#include "world/building/keys/BuildingId.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Ecs::Storekeeper {
class IPlayerInventoryAndChest;
}
namespace Stations::Ui {
class IngredientPanel;
}
namespace Trade {
class IInventory;
}
namespace TradeImplementation {
class IProductDatabase;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ecs::Building {

class BuildingItemEntry;
class BuildingsDatabaseAsset;
class IBuildingResourcesChecker;

namespace Ui {

class BuildingDescriptionPresenter;
class BuildingListPresenter;
class BuildingRecipesPanel;

// What BuildingDescriptionModel keeps.
struct BuildingDescriptionModelNeeds {
    BuildingContext& _building;
    const ::TradeImplementation::IProductDatabase& _products;
    const ::Zelk::Localization::ILocalization& _localization;
    IBuildingResourcesChecker& _checker;
    const BuildingsDatabaseAsset& _catalogue;
    ::Ecs::Storekeeper::IPlayerInventoryAndChest& _inventory;
    BuildingDescriptionPresenter& _presenter;
    BuildingRecipesPanel& _recipes;
    ::Stations::Ui::IngredientPanel& _ingredients;
    const ::Trade::IInventory& _trade;
    DuderoContext& _dudero;
};

class BuildingDescriptionModel final : private Platform::Di::Keeps<BuildingDescriptionModelNeeds> {
public:
    static constexpr const char* DurabilityKey = "Ui.Building.Durability";
    static constexpr const char* TaskKey = "Ui.Tasks.CompleteTheTask";
    static constexpr const char* LevelKey = "Ui.Building.NeedCharacterLevel";
    static constexpr const char* ReasonPrefix = "Ui.Building.";
    // The cells the panel holds (two rows of three).
    static constexpr std::size_t MaxIngredients = 6;
    // Where the ingredient cells are made.
    static constexpr const char* IngredientsElement = "Root.BuildingWindow.Information.Ingredients";

    explicit BuildingDescriptionModel(const BuildingDescriptionModelNeeds& needs) : Keeps(needs) {}

    // Describes the cursor piece; nothing without one. The show animation plays when a description
    // starts or the described id changes.
    void Set();
    // Hides the panel and closes the recipes.
    void Clear();
    // A new piece of the id: its own durability, costs, lock and recipes.
    void FillCreate(const BuildingId& id);
    // A placed piece of the id: what its upgrade would bring and cost, or the maximum-level mark.
    void FillEdit(const BuildingId& id);
    void RefreshIngredients(const BuildingItemEntry& entry);
    void ShowLock(const BuildingItemEntry& entry);
    void ShowIngredients(const BuildingItemEntry& entry);
    void ShowRecipes(const BuildingItemEntry& entry);
    // Opens or closes the recipes of the cursor piece; nothing without recipes or a cursor piece.
    void OnRecipesClicked();
    // Once the panel activates: the six cells, published to the ingredient list.
    void InitializeIngredients();
    // Developer aid: gives the player what the cursor piece (or its upgrade) takes, then describes
    // it again.
    void OnCheats();
    void OnCheatsApply(const BuildingItemEntry& entry);

    bool IsSet() const { return _isSet; }

private:
    bool _isSet = false;
    BuildingId _current;
};

// What BuildingConstructionListenerSystem keeps.
struct BuildingConstructionListenerSystemNeeds {
    BuildingContext& _building;
    BuildingDescriptionModel& _model;
    BuildingListPresenter& _presenter;
};

// A piece gaining Cursor is described, one losing it clears the panel; so does emptying the
// catalogue's selection.
class BuildingConstructionListenerSystem final
    : public Ecs::AReactiveSystem<BuildingEntity, Platform::Ecs::IInitializeSystem>,
      private Platform::Di::Keeps<BuildingConstructionListenerSystemNeeds> {
public:
    explicit BuildingConstructionListenerSystem(const BuildingConstructionListenerSystemNeeds& needs);
    ~BuildingConstructionListenerSystem() override;

    void Initialize() override;

protected:
    bool Filter(BuildingEntity*) override { return true; }
    void React(std::vector<BuildingEntity*>& entities) override;

private:
    void OnSelected(const BuildingItemEntry* const& entry);

    bool _subscribed = false;
};

} // namespace Ui
} // namespace Ecs::Building
