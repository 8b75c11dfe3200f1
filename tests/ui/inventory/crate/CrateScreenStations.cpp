// The crate screens' stations and the windows they open, wired apart from the panels they share so
// neither half of the screen is one slow unit.

#include "CrateScreenImpl.h"

#include "economy/store/ChestOfferWindow.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/guidance/quests/QuestsWindow.h"
#include "ui/hud/PlayerMutationWindow.h"
#include "ui/inventory/crate/HolderSlotMachineWindow.h"
#include "ui/inventory/window/ChestStation.h"
#include "ui/inventory/window/ChestStationPanel.h"
#include "ui/inventory/window/InventoryWindow.h"
#include "ui/stations/ChestStationWindow.h"
#include "ui/stations/CrateWindows.h"
#include "ui/stations/MotorcycleStationWindow.h"
#include "ui/stations/ScoutStationPanel.h"
#include "ui/stations/ScoutStationWindow.h"

#include <string>

namespace CrateScreens {

// Everything is bound before anything is resolved: the window list at the end asks the container
// for each window, and with it for whatever that window depends on. BindContextMenu must have run,
// since the shared context comes from _impl->inventory.
void CrateScreen::BindStationScreens() {
    auto& container = scene.container;
    // The chest station's screen, over the same take-all fake.
    container.BindInstance<SharedContext>(_impl->inventory->shared);
    // This is the same controller that crateAnalytics was built on, so events from the stations
    // and from the crate reach one recording provider. The statistics below are shared in the same
    // way.
    container.BindInstance<Zelk::Analytics::IAnalytics>(_impl->analyticsController);
    container.BindInstance<Zelk::Statistics::IStatistics>(_impl->statistics);
    container.Bind<Ui::Organizers::InventoryCellsSettingsBuilder>();
    container.Bind<Ui::Organizers::ChestStationPresenter>();
    container.Bind<Ui::Organizers::ChestDescriptionPresenter>();
    container.Bind<Ui::Organizers::ChestItemsPresenter>();
    container.Bind<Ui::Organizers::ChestVipOfferOpenProcessor>();
    container.Bind<Ui::Organizers::ChestStationModel>();
    container.Bind<Ui::Organizers::ChestDescriptionModel>();
    // The description and items panels are bound as plain types with no template address, while
    // the chest station panel goes through BindPanel with one.
    container.Bind<Ui::Organizers::ChestDescriptionPanel>();
    container.Bind<Ui::Organizers::ChestItemsModel>();
    container.Bind<Ui::Organizers::ChestItemsPanel>();
    scene.BindPanel<Ui::Organizers::ChestStationPanel>(std::string(Ui::Organizers::ChestStationPanelAddress));
    container.Bind<Ui::Store::ChestOfferWindow>();
    container.Bind<Ui::Offers::HolderSlotMachineWindow>();
    container.Bind<Stations::Ui::ChestStationWindow>();
    container.Bind<Stations::Ui::CrateWindow>();
    container.Bind<Stations::Ui::CorpseLootWindow>();
    container.Bind<Ui::Organizers::InventoryWindow>();
    container.Bind<Ui::Guidance::QuestsWindow>();
    container.Bind<Ui::PlayerMutationWindow>();
    container.Bind<Ui::Inventory::MotorcycleStationPresenter>();
    container.Bind<Ui::Inventory::MotorcycleStationModel>();
    scene.BindPanel<Ui::Inventory::MotorcycleStationPanel>(std::string(Ui::Inventory::MotorcycleStationPanelAddress));
    container.Bind<Ui::Inventory::MotorcycleStationWindow>();
    // The scout's screen, with no state of the scout's own.
    container.BindInstance<TradeImplementation::IRewardedAdvertise>(_impl->adverts);
    container.Bind<Stations::Ui::ScoutStationQueuePanel>();
    scene.BindPanel<Stations::Ui::ScoutStationPanel>(std::string(Stations::Ui::ScoutStationPanelAddress));
    container.Bind<Stations::Ui::ScoutStationWindow>();
    // A window has to be bound above and listed here as well to be handed to the controller. The
    // initializer is a temporary that ends with this statement, while the list holds plain
    // pointers, so the windows themselves must live on in the container.
    Tarvesk::Windows::WindowsInitializer(
        {controller,
         {&container.Resolve<Stations::Ui::ChestStationWindow>(), &container.Resolve<Ui::Store::ChestOfferWindow>(),
          &container.Resolve<Ui::Offers::HolderSlotMachineWindow>(), &container.Resolve<Stations::Ui::CrateWindow>(),
          &container.Resolve<Stations::Ui::CorpseLootWindow>(), &container.Resolve<Ui::Organizers::InventoryWindow>(),
          &container.Resolve<Ui::Guidance::QuestsWindow>(), &container.Resolve<Ui::PlayerMutationWindow>(),
          &container.Resolve<Ui::Inventory::MotorcycleStationWindow>(),
          &container.Resolve<Stations::Ui::ScoutStationWindow>()},
         container,
         scene.dudero})
        .Initialize();
    // The HUD is opened last, once the windows are initialised, so the stack already has a window
    // beneath the first one a test opens and Close has something to go back to.
    Open<CommonPanels::HudWindow>();
}

} // namespace CrateScreens
