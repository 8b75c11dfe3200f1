#pragma once

// The chest station's logic: what its panel shows (the chest's name, stage and cells), take all and
// put all between the chest and the player, and the VIP chest offer a closed, fuller chest may
// queue once per visit and once per chest.

#include "core/ids/InstanceId.h"
#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Structure/StructureContext.h"
#include "items/storekeeper/ContainerId.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/math/Vector3.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/inventory/window/ContainerCellsRefresh.h"
#include "ui/inventory/window/InventoryPanel.h"
#include "world/stations/keys/StationId.h"
#include "world/structures/keys/EStructureStage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}
namespace Zelk::Storekeeper {
class ITakeAllContainer;
}

namespace Ui::Organizers {

class InventoryCellFacade;
class InventoryCellsSettingsBuilder;

class ChestStationPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::EventProperty<> PutAll;
    Dudero::EventProperty<> TakeAll;
    Dudero::EventProperty<> OnClose;
    Dudero::EventProperty<> OnRefresh;
    Dudero::MutableProperty<bool> IsActive{false};
    // The panel's element and the chest's structure; none while closed.
    Dudero::MutableProperty<InstanceId> Panel{InstanceId::None()};
    Dudero::MutableProperty<InstanceId> Station{InstanceId::None()};
    Dudero::MutableProperty<Zelk::Storekeeper::ContainerId> Container{Zelk::Storekeeper::ContainerId::None()};

    void Dispose() override;
};

class ChestDescriptionPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::EventProperty<> OnRefresh;
    Dudero::EventProperty<> OnUpgrade;
    Dudero::EventProperty<> OnRename;
    Dudero::MutableProperty<std::string> Icon;
    Dudero::MutableProperty<std::string> Name;
    Dudero::MutableProperty<std::string> PersonalName;
    Dudero::MutableProperty<Ecs::Structures::EStructureStage> Stage{Ecs::Structures::EStructureStage::Default};
    Dudero::MutableProperty<bool> IsPlayerChest{false};

    void Dispose() override;
};

// The chest's cells as drawn; the chest refresh system rebuilds them when the chest changes.
class ChestItemsPresenter final : public IChestItemsCells, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<IChestItemsCells, Platform::Di::IDisposable>;

    // OnClear and Cells of the cell list, reached through the refresh system's interface too.
    Dudero::EventProperty<> OnClearEvent;
    Dudero::EventProperty<> OnScrollClick;
    Dudero::MutableProperty<Platform::Vector3> Vector{Platform::Vector3{0.0f, 0.0f, 0.0f}};
    // The cell elements shown.
    Dudero::MutableProperty<std::vector<InstanceId>> CellsList;
    Dudero::MutableProperty<CellList> CellEntries;
    Dudero::MutableProperty<Zelk::Storekeeper::ContainerId> ContainerId{Zelk::Storekeeper::ContainerId::None()};

    Dudero::EventProperty<>& OnClear() override { return OnClearEvent; }
    Dudero::MutableProperty<CellList>& Cells() override { return CellEntries; }
    // Whether any cell is drawn now.
    bool IsActive() const override { return !CellsList.Value().empty(); }

    void Dispose() override;
};

// What ChestVipOfferOpenProcessor keeps.
struct ChestVipOfferOpenProcessorNeeds {
    // The project's: the player and the tutorials live there, not in the scene's copy.
    ::Shared::SharedContextProvider& _shared;
    DeferredMessageContext& _deferredMessage;
    StructureContext& _structure;
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
};

// One per scene container, so the automatic offer comes at most once per location visit.
class ChestVipOfferOpenProcessor final : private Platform::Di::Keeps<ChestVipOfferOpenProcessorNeeds> {
public:
    static constexpr const char* PlayerChest = "Station.Chest";
    static constexpr const char* ShowCount = "Offer.Chest.Vip.ShowCount";
    static constexpr const char* OfferKey = "Offer.Chest.Vip";
    static constexpr const char* OfferValueKey = "Offer.Chest.Vip.Value";

    using Keeps::Keeps;

    // Queues the offer for the chest when it was filled and may still get it; whether it did.
    bool TryShow(bool filled, const InstanceId& station);
    bool IsShowed() const { return _isShowed; }

private:
    bool _isShowed = false;
};

// What ChestStationModel keeps.
struct ChestStationModelNeeds {
    StorekeeperContext& _storekeeper;
    StructureContext& _structure;
    ChestStationPresenter& _presenter;
    Zelk::Storekeeper::ITakeAllContainer& _takeAllContainer;
    ChestVipOfferOpenProcessor& _offerOpen;
    InventoryCellsSettingsBuilder& _settingsBuilder;
    ChestDescriptionPresenter& _descriptionPresenter;
    ChestItemsPresenter& _itemsPresenter;
};

class ChestStationModel final : private Platform::Di::Keeps<ChestStationModelNeeds> {
public:
    using Keeps::Keeps;

    void OnActive(bool active);
    void OnRefresh();
    void OnTakeAll();
    void OnPutAll();
    void OnClose();

    std::int32_t FreeCells() const { return _freeCells; }

private:
    StorekeeperEntity* ChestContainer() const;

    // Empty cells at the last refresh.
    std::int32_t _freeCells = 0;
    CellList _cells;
};

// What ChestDescriptionModel keeps.
struct ChestDescriptionModelNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    StructureContext& _structure;
    ChestDescriptionPresenter& _presenter;
    ChestStationPresenter& _stationPresenter;
    Zelk::Analytics::IAnalytics& _analytics;
};

class ChestDescriptionModel final : private Platform::Di::Keeps<ChestDescriptionModelNeeds> {
public:
    using Keeps::Keeps;

    void OnRefresh();
    void OnUpgrade();
    void OnRename();
    // The rename's answer: the typed name becomes the chest's own.
    void Rename(const std::string& name);

private:
    StructureEntity* Chest() const;
};

// What ChestItemsModel keeps.
struct ChestItemsModelNeeds {
    InventoryCellFacade& _facade;
    ChestItemsPresenter& _presenter;
    ChestStationPresenter& _station;
    DuderoContext& _dudero;
};

class ChestItemsModel final : private Platform::Di::Keeps<ChestItemsModelNeeds> {
public:
    static constexpr const char* ItemsContainer = "ItemsContainer";
    static constexpr const char* UnlockIcon = "UiIcons.OpenCell.Chest";

    using Keeps::Keeps;

    void OnUpdateCells(const CellList& cells);
    void Clear();
    void OnChangeCellList(const std::vector<InstanceId>& cells);
};

} // namespace Ui::Organizers
