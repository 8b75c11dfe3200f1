// The stations' craft, boosts, drawings, notifications, the motorcycle and the scout, as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "world/stations/boosts/BoostStationBlueprintProcessor.h"
#include "world/stations/boosts/FreeCraftSaveProcessor.h"
#include "world/stations/boosts/StationBoosterSystems.h"
#include "world/stations/buying/BlueprintBuyingFacade.h"
#include "world/stations/buying/BuyStationBlueprintProcessor.h"
#include "world/stations/craft/BlueprintCraft.h"
#include "world/stations/craft/StationCraft.h"
#include "world/stations/databases/BlueprintDatabase.h"
#include "world/stations/databases/FreeBoostDatabase.h"
#include "world/stations/drawings/DrawingsDatabase.h"
#include "world/stations/drawings/DrawingsLearnProcessor.h"
#include "world/stations/drawings/DrawingsOpenProcessor.h"
#include "world/stations/drawings/EraseDrawingPopupDrawer.h"
#include "world/stations/motorcycle/MotorcycleSystems.h"
#include "world/stations/queue/StationNotifications.h"
#include "world/stations/scout/ScoutStation.h"
#include "world/stations/upgrade/BuildStationBlockers.h"
#include "world/stations/upgrade/UpgradeStationProcessor.h"

namespace Registries {

// Adds the second half of the stations' classes, with keys apart from those of RegisterStations.
// Two keys here also stand in StationsInstallables.h with a different class behind them,
// BoostStationBlueprintProcessor and DrawingsLearnProcessor, so what such a key means depends on
// which of the lists filled the registry.
void RegisterStations2(Composition::Registry& registry) {
    registry.Add<Blueprints::BlueprintDatabase>("BlueprintDatabase");
    registry.Add<Blueprints::BlueprintCraft>("BlueprintCraft");
    registry.Add<Stations::StationCraft>("StationCraft");
    registry.Add<Stations::UpgradeStationProcessor>("UpgradeStationProcessor");
    registry.Add<Stations::LevelBuildStationBlocker>("LevelBuildStationBlocker");
    // The working boost offer. StationsInstallables.h puts NoBoostStationBlueprint, which refuses
    // the offer, under this same key.
    registry.Add<Stations::BoostStationBlueprintProcessor>("BoostStationBlueprintProcessor");
    registry.Add<Stations::FreeCraftSaveProcessor>("FreeCraftSaveProcessor");
    registry.Add<Stations::BuyStationBlueprintProcessor>("BuyStationBlueprintProcessor");
    registry.Add<Stations::BlueprintBuyingFacade>("BlueprintBuyingFacade");
    registry.Add<Stations::StationBoosterFactorySystem>("StationBoosterFactorySystem");
    registry.Add<Stations::StationBoosterChangedSystem>("StationBoosterChangedSystem");
    // The class from the drawings folder, in Ui::Drawings. The same key in StationsInstallables.h
    // means Blueprints::NoDrawingsLearnProcessor, for which no blueprint needs a drawing; the
    // headers share a file name too, so the include path decides which one is meant.
    registry.Add<Ui::Drawings::DrawingsLearnProcessor>("DrawingsLearnProcessor");
    registry.Add<Ui::Drawings::DrawingsDatabase>("DrawingsDatabase");
    registry.Add<Ui::Drawings::DrawingsOpenProcessor>("DrawingsOpenProcessor");
    registry.Add<Ui::Drawings::EraseDrawingPopupDrawer>("EraseDrawingPopupDrawer");
    registry.Add<Stations::FreeBoostDatabase>("FreeBoostDatabase");
    registry.Add<Stations::StationLastCraftKeeper>("StationLastCraftKeeper");
    registry.Add<Stations::StationCraftNotificationSystem>("StationCraftNotificationSystem");
    registry.Add<Stations::StationUpdateNotificationSystem>("StationUpdateNotificationSystem");
    // The three motorcycle systems come from one header, as do the three scout classes below them.
    registry.Add<Stations::SetMotorcycleBuiltSystem>("SetMotorcycleBuiltSystem");
    registry.Add<Stations::MotorcycleCreatedSetLevelSystem>("MotorcycleCreatedSetLevelSystem");
    registry.Add<Stations::SpawnMotorcycleSystem>("SpawnMotorcycleSystem");
    // The scout's analytics system is not in this group: RegisterStations adds it, next to the
    // upgrade analytics.
    registry.Add<Stations::ScoutCraft>("ScoutCraft");
    registry.Add<Stations::ScoutActionUpdateSystem>("ScoutActionUpdateSystem");
    registry.Add<Stations::ScoutNotificationSystem>("ScoutNotificationSystem");
}

} // namespace Registries
