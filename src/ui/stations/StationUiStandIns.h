#pragma once

// Least stand-ins of the parts the station screens use whose own screens come later: the element pool of ingredient
// entries, the where-to-find list, the upgrade screen's controller and panel.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Structure/StructureContext.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "world/stations/craft/ECanProduce.h"
#include "world/stations/model/Blueprint.h"

#include <string>
#include <vector>

namespace Platform::Ui {
class RectTransform;
}
namespace Stations {
class StationCraft;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Stations::Ui {

// What IngredientPool keeps.
struct IngredientPoolNeeds {
    DuderoContext& _context;
};

// The ingredient entries' elements: made under their parent on demand, flagged destroyed when given
// back.
class IngredientPool final : private Platform::Di::Keeps<IngredientPoolNeeds> {
public:
    using Keeps::Keeps;

    // Null when the parent element does not exist.
    DuderoEntity* Get(const std::string& parentName, const std::string& name, Platform::Ui::RectTransform* container);
    void Return(DuderoEntity& entry);
};

// The items the where-to-find panel would offer for the shown recipe.
class WhereToFindPanelPresenter final {
public:
    std::vector<::Zelk::Storekeeper::ItemId> Items;
};

// What StationUpgradeController keeps.
struct StationUpgradeControllerNeeds {
    StructureContext& _structures;
    ::Stations::StationCraft& _craft;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

// The station window's way to the upgrade screen.
class StationUpgradeController final : private Platform::Di::Keeps<StationUpgradeControllerNeeds> {
public:
    static constexpr const char* RefusedMessage = "Окно ResourcePurchasingWindow удалено!";

    using Keeps::Keeps;

    // The craft check of the upgrade blueprint of the station's current level; FailedDueStationLevel
    // when the station has none (its top level) or is unknown.
    ::Blueprints::ECanProduce CanCraft(const InstanceId& station);
    // Opens the upgrade screen on the station in place of the current window when the check is
    // Success, FailedDueTheResources or CanBuyForCoins; throws RefusedMessage otherwise.
    void OnUpgrade(const InstanceId& station);
};

} // namespace Stations::Ui
