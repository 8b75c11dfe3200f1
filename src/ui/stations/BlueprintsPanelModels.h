#pragma once

// The blueprints window's list without its cells: the entries of every active item blueprint, the
// ones visible by drawing, the filter by item type and the selection.

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"
#include "ui/stations/BlueprintElement.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Blueprints {
class IBlueprintDatabase;
class IDrawingsLearnProcessor;
} // namespace Blueprints
namespace Storekeeper {
class BonusSetData;
}
namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace Stations::Ui {

// What BlueprintsProviderModel keeps.
struct BlueprintsProviderModelNeeds {
    UmpireContext& _umpire;
    BlueprintsProviderPresenter& _provider;
    BlueprintsPanelPresenter& _panel;
    ::Blueprints::IDrawingsLearnProcessor& _drawings;
    // Where the entries come from, their result's item type and bonus set.
    const ::Blueprints::IBlueprintDatabase& _blueprints;
    const ::Zelk::Storekeeper::IItemsDatabase& _items;
    const ::Storekeeper::BonusSetData& _bonusSets;
};

// Builds the entries once, with the scene container; they are refreshed whenever a cell draws one.
class BlueprintsProviderModel final : private Platform::Di::Keeps<BlueprintsProviderModelNeeds> {
public:
    BlueprintsProviderModel(const BlueprintsProviderModelNeeds& needs, ::Shared::SharedContextProvider& shared);

    // ShownBlueprints: every entry whose blueprint is visible by drawing, in order.
    void FilterShownBlueprints();
    // Filtered: the shown entries of that type (Trash: all of them).
    void OnFilter(::Zelk::Storekeeper::EItemType type);
    // The entry at that index of Filtered, its flags refreshed; null past the end.
    BlueprintElementPtr OnGetFiltered(std::int32_t index);
    void OnRefreshFiltered(std::int32_t index);
    void OnSelected(const BlueprintElementPtr& selected);

private:
    void Refresh(BlueprintElement& entry);
    bool IsNew(const ::Blueprints::BlueprintId& id);

    SharedContext& _shared;
};

// What BlueprintsPanelModel keeps.
struct BlueprintsPanelModelNeeds {
    FilterPanelPresenter& _filter;
    BlueprintsProviderPresenter& _provider;
    BlueprintCraftPresenter& _craft;
    BlueprintsPanelPresenter& _blueprints;
};

class BlueprintsPanelModel final : private Platform::Di::Keeps<BlueprintsPanelModelNeeds> {
public:
    explicit BlueprintsPanelModel(const BlueprintsPanelModelNeeds& needs);

    static constexpr std::size_t FilterCount = 5;

    // Each showing: the shown entries anew, the filter back at "all", and the first entry selected
    // when nothing is yet.
    void Activate();
    void OnFilter(std::int32_t index);
    void Select(const BlueprintElementPtr& entry);
    void OnSelected(const BlueprintElementPtr& entry);
    // Selects the shown entry of that blueprint with the filter at "all"; an id not shown changes
    // nothing.
    void Open(const ::Blueprints::BlueprintId& id);

    const std::vector<FilterPanelPresenter::Filter>& Filters() const { return _filters; }
    const std::vector<::Zelk::Storekeeper::EItemType>& FilterTypes() const { return _filterTypes; }

private:
    std::vector<FilterPanelPresenter::Filter> _filters;
    std::vector<::Zelk::Storekeeper::EItemType> _filterTypes;
};

} // namespace Stations::Ui
