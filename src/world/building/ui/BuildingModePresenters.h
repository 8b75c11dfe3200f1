#pragma once

// What the building-mode panels share with the mode model: the catalogue filter's current type
// (Structure at start) and its tabs, the upgrade controller, the description presenter, which
// only tells its listeners to refresh, and the context menu's presenter.

#include "ecs/Building/BuildingFwd.h"
#include "platform/core/Event.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/properties/MutableProperty.h"
#include "world/building/keys/BuildingId.h"
#include "world/building/keys/EBuildingType.h"
#include "world/stations/keys/Ingredient.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ecs::Building {
class BuildingPrefabsDatabase;
class BuildingsDatabaseAsset;
class DynamicMeshBuildingFactory;
class IUpgradeBuildingCommand;
} // namespace Ecs::Building

namespace Ecs::Building::Ui {

// One tab of the catalogue filter.
struct BuildTypeTab {
    std::string Name; // localization key
    std::string Icon; // icon id
    EBuildingType Type = EBuildingType::None;
};

class BuildingFilterPresenter final {
public:
    // For the filter panel; nothing here fires it.
    Platform::Event<> OnInitialize;
    // The filter's tabs in order; none until the filter panel fills them.
    Dudero::MutableProperty<std::vector<BuildTypeTab>> Tabs;

    EBuildingType CurrentBuildType() const { return _current; }
    // Changing it tells the listeners; so does Refresh, with the same type.
    void CurrentBuildType(EBuildingType type);
    void Refresh() { OnCurrentBuildTypeChanged.Fire(_current); }

    Platform::Event<EBuildingType> OnCurrentBuildTypeChanged;

private:
    EBuildingType _current = EBuildingType::Structure;
};

class IBuildingUpgradeController {
public:
    virtual ~IBuildingUpgradeController() = default;
    // Turns the piece into its entry's upgrade and runs the upgrade commands; false when refused.
    virtual bool Upgrade(BuildingEntity& piece) = 0;
};

// What BuildingUpgradeController keeps.
struct BuildingUpgradeControllerNeeds {
    const BuildingsDatabaseAsset& _database;
    const BuildingPrefabsDatabase& _prefabs;
    DynamicMeshBuildingFactory& _meshes;
    std::vector<IUpgradeBuildingCommand*> _commands;
};

// Turns a placed piece into the catalogue entry its own entry names as the upgrade: a new view
// from the upgrade's template in the old one's place, the entry's flags, the run-time mesh, then
// the upgrade commands in binding order. The upgrade's entry and template are looked up before
// anything changes, so a missing one throws and leaves the piece whole.
class BuildingUpgradeController final : public IBuildingUpgradeController,
                                        private Platform::Di::Keeps<BuildingUpgradeControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBuildingUpgradeController>;
    explicit BuildingUpgradeController(const BuildingUpgradeControllerNeeds& needs) : Keeps(needs) {}

    // False for a piece whose entry has no upgrade.
    bool Upgrade(BuildingEntity& piece) override;
};

// A pair of whole numbers: current and next durability; Min -1 when there is no current value.
struct BuildingIntRange {
    std::int32_t Min = -1;
    std::int32_t Max = 0;
    friend bool operator==(const BuildingIntRange&, const BuildingIntRange&) = default;
};

// (the entry also has ingredients, the price); (false, -1) when there is no product.
struct BuildingPrice {
    bool HasIngredients = false;
    std::int32_t Amount = -1;
    friend bool operator==(const BuildingPrice&, const BuildingPrice&) = default;
};

// What the information panel shows of the piece under the cursor.
class BuildingDescriptionPresenter final {
public:
    Dudero::MutableProperty<::Ecs::Building::BuildingId> BuildingId;
    // Localization keys.
    Dudero::MutableProperty<std::string> Caption;
    Dudero::MutableProperty<std::string> Description;
    Dudero::MutableProperty<bool> IsLocked;
    // Already localized.
    Dudero::MutableProperty<std::string> LockedLabel;
    Dudero::MutableProperty<BuildingIntRange> Durability;
    Dudero::MutableProperty<std::string> DurabilityLabel;
    Dudero::MutableProperty<bool> IsDurabilityVisible;
    Dudero::MutableProperty<bool> IsMaximumLevel;
    // Each ingredient with the player's count (Quantity) and the required one (Max).
    Dudero::MutableProperty<std::vector<::Blueprints::RangeIngredient>> Ingredients;
    // The six ingredient cells' objects.
    Dudero::MutableProperty<std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>>> IngredientElements;
    Dudero::MutableProperty<BuildingPrice> Price;
    Dudero::MutableProperty<bool> HasRecipes;
    Dudero::MutableProperty<bool> RecipesVisible;
    Dudero::MutableProperty<bool> HasBuildingInInventory;
    Dudero::MutableProperty<bool> IsVisible;
    Platform::Event<> RecipesClicked;
    // Play the show animation.
    Platform::Event<> Animate;
    // Recompute; the building mode fires it after an upgrade.
    Platform::Event<> Refresh;
};

// The floating menu over the piece under the cursor: its six buttons, which of them show and the
// line under them.
class BuildingContextMenuPresenter final {
public:
    Platform::Event<> Apply;
    Platform::Event<> Cancel;
    Platform::Event<> Move;
    Platform::Event<> Rotate;
    Platform::Event<> Upgrade;
    Platform::Event<> Delete;
    // Place and fill the menu again.
    Platform::Event<> RefreshLayout;
    // The names of the buttons to show, in order.
    Dudero::MutableProperty<std::vector<std::string>> ButtonsVisibility;
    // The localization key of the line under the buttons; empty for none.
    Dudero::MutableProperty<std::string> ErrorMessage;
    // Fired by the building window each time it opens.
    Platform::Event<> OnPreOpen;
    Platform::Event<> OnOpen;
    Platform::Event<> OnClose;
};

} // namespace Ecs::Building::Ui
