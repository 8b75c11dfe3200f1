// The building scenes' window lists, in a unit that reads only their classes' headers, apart from
// the other assets' lists.

#include "composition/ShippedBuildingScreens.h"

#include "platform/di/TypeName.h"
#include "progression/dialogues/runtime/window/DialogueItemViews.h"
#include "ui/framework/windows/panels/AsyncPanelFactory.h"
#include "ui/guidance/radio/RadioPanels.h"
#include "ui/guidance/radio/RadioProgressBarPanel.h"
#include "ui/guidance/radio/RadioRewardWindow.h"
#include "ui/inventory/burglar/BurglarPanel.h"
#include "ui/inventory/window/ChestStationPanel.h"
#include "ui/stations/BuildStationPanel.h"
#include "ui/stations/ScoutStationPanel.h"
#include "ui/stations/StationAdditionalSlotWindow.h"
#include "ui/stations/StationBlueprintPanels.h"
#include "ui/stations/StationPanel.h"
#include "ui/stations/UniqueStationWindow.h"
#include "world/building/ui/BuildingConstructionPanel.h"
#include "world/building/ui/BuildingContextMenuPanel.h"
#include "world/building/ui/BuildingDescriptionPanel.h"
#include "world/building/ui/BuildingExitPanel.h"
#include "world/building/ui/BuildingFilterPanel.h"
#include "world/building/ui/BuildingRecipesPanel.h"
#include "world/building/ui/BuildingSidePanels.h"
#include "world/building/ui/BuildingTouchPanel.h"
#include "world/map/ui/raid/RaidPanel.h"

#include <cstddef>
#include <utility>

namespace CompositionTests {

BuildingScreenLists BuildingScreens() {
    using Platform::Di::TypeName;
    // The base's and the raid's build-station, slot offer, station, unique station and upgrade
    // panels, each with the factory of its view, then the templates of the recipe list's headers and
    // rows.
    const std::vector<std::string> stationScreens{std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()),
                                                  std::string(TypeName<Stations::Ui::BuildStationPanel>()),
                                                  std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()),
                                                  std::string(TypeName<Stations::Ui::StationAdditionalSlotPanel>()),
                                                  std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()),
                                                  std::string(TypeName<Stations::Ui::StationPanel>()),
                                                  std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()),
                                                  std::string(TypeName<Stations::Ui::UniqueStationPanel>()),
                                                  std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()),
                                                  std::string(TypeName<Stations::Ui::UpgradeStationPanel>()),
                                                  std::string(TypeName<Dialogs::BuildStationCellDrawerView>()),
                                                  std::string(TypeName<Stations::Ui::StationBlueprintLevelPanelView>()),
                                                  std::string(TypeName<Stations::Ui::StationBlueprintTilePanelView>())};
    // The base and the raid also bind the raid station's panel with the factory of its view, then
    // building mode's catalogue tab and button templates, then its catalogue, context menu, coins,
    // defence, exit, filter tabs, layer, messages and touch surface, each with the factory of its view.
    std::vector<std::string> buildingScreens = stationScreens;
    buildingScreens.push_back(std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()));
    buildingScreens.push_back(std::string(TypeName<Ui::Raid::RaidPanel>()));
    // Then the loot-crate station's panel, with the factory of its view.
    buildingScreens.push_back(std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()));
    buildingScreens.push_back(std::string(TypeName<Ui::Inventory::BurglarPanel>()));
    // Then the chest station's panel, with the factory of its view.
    buildingScreens.push_back(std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()));
    buildingScreens.push_back(std::string(TypeName<Ui::Organizers::ChestStationPanel>()));
    // The base alone binds the radio's panels here, each after the factory of its view.
    const std::size_t radioPanelsAt = buildingScreens.size();
    buildingScreens.push_back(std::string(TypeName<Ecs::Building::Ui::BuildingFilterButtonBehaviour>()));
    buildingScreens.push_back(std::string(TypeName<Ecs::Building::Ui::BuildingItemButtonView>()));
    buildingScreens.push_back(std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()));
    buildingScreens.push_back(std::string(TypeName<Ecs::Building::Ui::BuildingConstructionPanel>()));
    buildingScreens.push_back(std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()));
    buildingScreens.push_back(std::string(TypeName<Ecs::Building::Ui::BuildingContextMenuPanel>()));
    buildingScreens.push_back(std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()));
    buildingScreens.push_back(std::string(TypeName<Ecs::Building::Ui::BuildingCurrencyPanel>()));
    buildingScreens.push_back(std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()));
    buildingScreens.push_back(std::string(TypeName<Ecs::Building::Ui::BuildingDefencePanel>()));
    buildingScreens.push_back(std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()));
    buildingScreens.push_back(std::string(TypeName<Ecs::Building::Ui::BuildingDescriptionPanel>()));
    buildingScreens.push_back(std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()));
    buildingScreens.push_back(std::string(TypeName<Ecs::Building::Ui::BuildingExitPanel>()));
    buildingScreens.push_back(std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()));
    buildingScreens.push_back(std::string(TypeName<Ecs::Building::Ui::BuildingFilterPanel>()));
    buildingScreens.push_back(std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()));
    buildingScreens.push_back(std::string(TypeName<Ecs::Building::Ui::BuildingLayerPanel>()));
    buildingScreens.push_back(std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()));
    buildingScreens.push_back(std::string(TypeName<Ecs::Building::Ui::BuildingMessagePanel>()));
    buildingScreens.push_back(std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()));
    buildingScreens.push_back(std::string(TypeName<Ecs::Building::Ui::BuildingRecipesPanel>()));
    buildingScreens.push_back(std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()));
    buildingScreens.push_back(std::string(TypeName<Ecs::Building::Ui::BuildingTouchPanel>()));
    buildingScreens.push_back(std::string(TypeName<Ecs::Building::Ui::BuildingStructurePreviewItemView>()));
    std::vector<std::string> baseScreens = buildingScreens;
    baseScreens.insert(baseScreens.begin() + static_cast<std::ptrdiff_t>(radioPanelsAt),
                       {std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()),
                        std::string(TypeName<Ui::Radio::RadioChestRewardPanel>()),
                        std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()),
                        std::string(TypeName<Ui::Radio::RadioDescriptionPanel>()),
                        std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()),
                        std::string(TypeName<Ui::Radio::RadioElementsPanel>()),
                        std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()),
                        std::string(TypeName<Ui::Radio::RadioPanel>()),
                        std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()),
                        std::string(TypeName<Ui::Radio::RadioProgressBarPanel>())});
    // The base alone binds the scout's (the dog house's) panel, after the unique station's.
    const std::size_t scoutPanelAt = 8;
    baseScreens.insert(baseScreens.begin() + static_cast<std::ptrdiff_t>(scoutPanelAt),
                       {std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()),
                        std::string(TypeName<Stations::Ui::ScoutStationPanel>())});
    return {std::move(buildingScreens), std::move(baseScreens)};
}

} // namespace CompositionTests
