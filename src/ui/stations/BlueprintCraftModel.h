#pragma once

// The blueprints window's craft panel without its view: drawing the selected entry (parameters,
// bonus set, craft check, ingredients, the new mark, tracking), crafting at once from the
// inventory and tracking.

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "ui/stations/BlueprintElement.h"

#include <string>

namespace Blueprints {
class IBlueprintCraft;
}
namespace Storekeeper {
class IConsumableParametersEvaluator;
}
namespace Ui::InventoryUi {
class TemporaryMessagePanelPresenter;
}
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}
namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace Ecs::Analytics {

// What CraftAnalytics keeps.
struct CraftAnalyticsNeeds {
    ::Zelk::Statistics::IStatistics& _statistics;
    const ::Zelk::Storekeeper::IItemsDatabase& _items;
    ::Zelk::Analytics::IAnalytics& _analytics;
};

// The counters and the progress events of a craft from the inventory: the first craft of the game
// says so, every craft names its item and the number crafted so far.
class CraftAnalytics final : private Platform::Di::Keeps<CraftAnalyticsNeeds> {
public:
    using Keeps::Keeps;

    void OnCraft(const ::Zelk::Storekeeper::ItemId& item, const ::Blueprints::Blueprint& blueprint);
};

} // namespace Ecs::Analytics

namespace Stations::Ui {

class BlueprintParameterDrawerProvider;
class BonusSetDrawer;
class IBlueprintTrackingProcessor;
class IngredientPanel;

// What BlueprintCraftModel keeps.
struct BlueprintCraftModelNeeds {
    BlueprintCraftPresenter& _presenter;
    BlueprintParameterDrawerProvider& _parameters;
    BonusSetDrawer& _bonusSets;
    ::Blueprints::IBlueprintCraft& _craft;
    ::Ui::InventoryUi::TemporaryMessagePanelPresenter& _messages;
    ::Ecs::Analytics::CraftAnalytics& _analytics;
    IngredientPanel& _ingredients;
    UmpireContext& _umpire;
    ::Storekeeper::IConsumableParametersEvaluator& _evaluator;
    IBlueprintTrackingProcessor& _tracking;
};

class BlueprintCraftModel final : private Platform::Di::Keeps<BlueprintCraftModelNeeds> {
public:
    static constexpr const char* RefusedMessage = "Окно ResourcePurchasingWindow удалено!";

    BlueprintCraftModel(const BlueprintCraftModelNeeds& needs, ::Shared::SharedContextProvider& shared);

    // Collects the parameter rows under the panel and its ingredient entries under ".Ingredients".
    void Activate(const std::string& parentName);
    void OnBlueprintChanged(const BlueprintElementPtr& element);
    // The new mark off; an Opened blueprint becomes Viewed, one the map lacks stays out of it.
    void MarkAsViewed(BlueprintElement& element);
    // Nothing without an entry; a refused craft throws RefusedMessage before anything is taken.
    void OnCraft();
    void OnTrack();
    void OnShow();
    void OnHide() {}

private:
    SharedContext& _shared;
};

} // namespace Stations::Ui
