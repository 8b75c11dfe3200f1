#pragma once

// The motorcycle's screen: the player's inventory in one column and the motorcycle's own cells,
// locked ones after the usable ones, in the other, with take all and put all. Its element is linked
// to the motorcycle it shows.

#include "core/ids/InstanceId.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Structure/StructureContext.h"
#include "items/storekeeper/ContainerId.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/inventory/window/ContainerCellsRefresh.h"
#include "ui/stations/OrganizerStructureWindow.h"
#include "ui/stations/StructureLink.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class AssetSystem;
class SceneObject;
} // namespace Platform::Engine
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Ui::Organizers {
class InventoryCellFacade;
class InventoryCellsSettingsBuilder;
class OrganizerPanelPresenter;
} // namespace Ui::Organizers
namespace Zelk::Storekeeper {
class ITakeAllContainer;
}

namespace Ui::Inventory {

// The motorcycle panel's state, one instance the panel, its model, the window and the cell refresh
// share. The interface's lists are Cells and OnClear here.
class MotorcycleStationPresenter final : public ::Ui::Organizers::IMotorcycleStationCells,
                                         public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<::Ui::Organizers::IMotorcycleStationCells, Platform::Di::IDisposable>;

    ~MotorcycleStationPresenter() override { Dispose(); }

    Dudero::EventProperty<>& OnClear() override { return OnClearEvent; }
    Dudero::MutableProperty<::Ui::Organizers::CellList>& Cells() override { return CellsValue; }
    bool IsActive() const override { return Active.Value(); }

    void Dispose() override;

    Dudero::MutableProperty<InstanceId> Panel{InstanceId::None()};
    Dudero::MutableProperty<InstanceId> Station{InstanceId::None()};
    Dudero::MutableProperty<Zelk::Storekeeper::ContainerId> Container{Zelk::Storekeeper::ContainerId::None()};
    Dudero::MutableProperty<bool> Active{false};
    // The cell widgets shown now, in order.
    Dudero::MutableProperty<std::vector<InstanceId>> CellsList;
    // One entry per cell to show, usable cells first.
    Dudero::MutableProperty<::Ui::Organizers::CellList> CellsValue;
    Dudero::EventProperty<> PutAll;
    Dudero::EventProperty<> TakeAll;
    Dudero::EventProperty<> OnActivated;
    Dudero::EventProperty<> OnClose;
    Dudero::EventProperty<> OnClearEvent;
};

// What MotorcycleStationModel keeps.
struct MotorcycleStationModelNeeds {
    Zelk::Storekeeper::ITakeAllContainer& _takeAll;
    StorekeeperContext& _storekeeper;
    MotorcycleStationPresenter& _presenter;
    ::Ui::Organizers::InventoryCellsSettingsBuilder& _cellSettings;
    ::Ui::Organizers::InventoryCellFacade& _cells;
    DuderoContext& _dudero;
};

class MotorcycleStationModel final : private Platform::Di::Keeps<MotorcycleStationModelNeeds> {
public:
    static constexpr const char* ItemsContainer = "ItemsContainer";
    static constexpr const char* LockedCellIcon = "UiIcons.OpenCell.Chest";

    using Keeps::Keeps;

    void OnPutAll();
    void OnTakeAll();
    // Opens the motorcycle's container with cell settings; a motorcycle without one shows nothing.
    void OnActivated();
    void OnClose();
    void OnClear();
    void OnCells(const ::Ui::Organizers::CellList& cells);
    void OnCellsList(const std::vector<InstanceId>& widgets);

private:
    StorekeeperEntity* OpenableContainer() const;
};

class MotorcycleStationPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
};

// What MotorcycleStationPanel keeps.
struct MotorcycleStationPanelNeeds {
    MotorcycleStationPresenter& _presenter;
    MotorcycleStationModel& _model;
    ::Ui::Organizers::OrganizerPanelPresenter& _organizer;
};

class MotorcycleStationPanel final : public Tarvesk::Windows::APanelBuilder,
                                     private Platform::Di::Keeps<MotorcycleStationPanelNeeds> {
public:
    using Keeps::Keeps;

    std::string PanelName() const override { return "Panel"; }
    // Builds the element the first time only; every build activates it again.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void SetStation(const StructureEntity& station);
    const std::string& BuiltName() const { return _name; }

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    std::string _name;
};

// What MotorcycleStationWindow keeps.
struct MotorcycleStationWindowNeeds {
    StorekeeperContext& _storekeeper;
    StructureContext& _structures;
    MotorcycleStationPresenter& _presenter;
};

class MotorcycleStationWindow final : public ::Stations::Ui::AOrganizerStructureWindow,
                                      private Platform::Di::Keeps<MotorcycleStationWindowNeeds> {
public:
    static constexpr const char* TopIcon = "UiIcons.Chest";
    static constexpr const char* TopKey = "Ui.TopPanel.Motorcycle";

    MotorcycleStationWindow(const ::Stations::Ui::OrganizerStructureWindowNeeds& organizer,
                            const MotorcycleStationWindowNeeds& needs);
    ~MotorcycleStationWindow() override;

    MotorcycleStationPanel* Panel() const { return _panel; }

protected:
    Tarvesk::Windows::APanelBuilder& AddStructurePanel() override;
    bool IsPanelActive() const override;
    void OpenOn(StructureEntity& motorcycle) override;
    void LinkTo(DuderoEntity* element) override { _motorcycle.LinkTo(element); }

private:
    ::Stations::Ui::StructureLink _motorcycle{"MotorcycleStationWindow"};
    MotorcycleStationPanel* _panel = nullptr;
};

inline constexpr std::string_view MotorcycleStationPanelAddress = "Ui/MotorcycleStationPanel";

// The panel's layout: the take-all and put-all buttons and the cells' parent.
MotorcycleStationPanelView& BuildMotorcycleStationPanelView(Platform::Engine::SceneObject& object,
                                                            Platform::Tween::TweenManager& tweens,
                                                            Platform::Tasks::MainThreadScheduler& scheduler);
void RegisterMotorcyclePanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                             Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::Inventory
