#pragma once

// The construction catalogue of building mode: the shared state of its list, the rows it shows
// for the current filter tab and what a tap on a row does.

#include "ecs/Building/BuildingFwd.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Shared/SharedFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "world/building/keys/BuildingId.h"
#include "world/building/keys/EBuildingType.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Zelk::Localization {
class ILocalization;
}
namespace Platform::Engine {
class ITime;
}
namespace Shared {
class SharedContextProvider;
class SoundContextProvider;
} // namespace Shared
namespace Trade {
class IInventory;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Building {

class BuildingItemEntry;
class BuildingModeModel;
class BuildingsDatabaseAsset;
class IBuildingFactory;

namespace Ui {

class BuildingConstructionPanelView;
class BuildingVisibleController;
class IBuildingAmountController;

// Pieces in the base and the limit; a limit of NoLimit or more reads as none.
struct BuildingCount {
    std::int32_t Min = 0;
    std::int32_t Max = 0;
    friend bool operator==(const BuildingCount&, const BuildingCount&) = default;
};

// What a tap on a catalogue button calls, with the button's element.
using BuildingClickHandler = std::function<void(DuderoEntity&)>;

// One button's row.
struct BuildingItem {
    const BuildingItemEntry* Entry = nullptr;
    std::int32_t Index = 0;
    std::string IconId;
    bool IsSelected = false;
    BuildingCount BuildingsCount;
    bool HasUpgrade = false;
    BuildingClickHandler Callback;
    bool IsBlock = false;
    std::string BlockReason;
    // The new mark.
    bool Visible = false;
    // Pieces of the id held in the trade inventory.
    std::int32_t Counter = 0;

    void SetNotification(bool visible, std::int32_t counter) {
        Visible = visible;
        Counter = counter;
    }
};

// The catalogue's shared state; every assignment tells the listeners, equal value or not.
class BuildingListPresenter final {
public:
    // The chosen entry; null when none.
    Dudero::MutableProperty<const BuildingItemEntry*> Selected;
    // The whole catalogue by Order, ties in catalogue order.
    Dudero::MutableProperty<std::vector<const BuildingItemEntry*>> All;
    // The entries of the current tab.
    Dudero::MutableProperty<std::vector<const BuildingItemEntry*>> Filtered;
    // One row per filtered entry, in the same order.
    Dudero::MutableProperty<std::vector<BuildingItem>> BuildingItems;
    // The catalogue panel's view once built.
    Dudero::MutableProperty<BuildingConstructionPanelView*> View;
    Dudero::EventProperty<> RefreshCounters;
    Dudero::EventProperty<> FullRefresh;
    Dudero::EventProperty<> UpdateActiveElements;
};

// What BuildingConstructionItemsDataBuilder keeps.
struct BuildingConstructionItemsDataBuilderNeeds {
    UmpireContext& _umpire;
    ::Trade::IInventory& _trade;
    BuildingContext& _building;
    IBuildingAmountController& _amount;
    ::Shared::SharedContextProvider& _shared;
    BuildingVisibleController& _visible;
    const ::Zelk::Localization::ILocalization& _localization;
    ::Zelk::Statistics::IStatistics& _statistics;
    BuildingListPresenter& _presenter;
};

// Makes and refreshes the rows of the filtered entries.
class BuildingConstructionItemsDataBuilder final
    : private Platform::Di::Keeps<BuildingConstructionItemsDataBuilderNeeds> {
public:
    static constexpr const char* LevelKey = "Ui.Share.Level";
    static constexpr const char* TaskKey = "Ui.Tasks.Task";

    explicit BuildingConstructionItemsDataBuilder(const BuildingConstructionItemsDataBuilderNeeds& needs)
        : Keeps(needs) {}

    // New rows for the entries, each calling the handler on a tap; nothing without a player.
    void OnFilteredChanged(const std::vector<const BuildingItemEntry*>& entries, const BuildingClickHandler& handler);
    // (locked, reason): below the level, or waiting for a quest not completed yet.
    std::pair<bool, std::string> GetBlockReason(const BuildingItemEntry& entry, std::int32_t level) const;
    void SetItemNotification(BuildingItem& row) const;
    // Pieces of the id that stand: not destroyed, and placed (a piece being edited counts, a new one does not).
    std::int32_t CountBuildings(const BuildingId& id) const;
    std::int32_t GetItemQuantity(const BuildingId& id) const;
    void RefreshCounters();
    // True when the entry's row is selected already; else selects only the entry's row.
    bool RefreshAndCheckIsSameSelection(const BuildingItemEntry& entry);
    void ClearSelection();
};

// What BuildingConstructionPanelModel keeps.
struct BuildingConstructionPanelModelNeeds {
    BuildingContext& _building;
    BuildingListPresenter& _presenter;
    IBuildingFactory& _factory;
    BuildingModeModel& _mode;
    IBuildingAmountController& _amount;
    BuildingConstructionItemsDataBuilder& _builder;
    ::Shared::SoundContextProvider& _sound;
    ::Trade::IInventory& _trade;
    ::Shared::SharedContextProvider& _shared;
    const Platform::Engine::ITime& _time;
};

// What the catalogue does when the tab changes, the rows change or a button is tapped.
class BuildingConstructionPanelModel final : private Platform::Di::Keeps<BuildingConstructionPanelModelNeeds> {
public:
    static constexpr float TapInterval = 0.1f;
    static constexpr const char* ListSound = "Building.BlueprintList";
    static constexpr const char* CreateSound = "Building.Create";

    explicit BuildingConstructionPanelModel(const BuildingConstructionPanelModelNeeds& needs);

    void OnFilterChanged(EBuildingType type);
    void OnFilteredChanged(const std::vector<const BuildingItemEntry*>& entries);
    void OnSelectedChanged(const BuildingItemEntry* entry);
    // Throws when the element's id is not among the filtered entries.
    void OnBuildingClicked(DuderoEntity& element);
    void RefreshCounters();

    const BuildingClickHandler& ClickHandler() const { return _onBuildingClicked; }

private:
    void Play(const char* sound);

    // Real time of the last accepted tap; none yet.
    double _timeout = -1.0;
    BuildingClickHandler _onBuildingClicked;
};

// The whole catalogue sorted by Order; equal orders keep their catalogue order.
std::vector<const BuildingItemEntry*> SortedCatalogue(const BuildingsDatabaseAsset& database);

} // namespace Ui
} // namespace Ecs::Building
