// The world map's classes, as the map scene and the gameplay scenes bind them. The composition

#include "platform/di/catalog/Registration.h"
#include "world/map/BuildingMapElement.h"
#include "world/map/EnergyAnalytics.h"
#include "world/map/LocationAvailability.h"
#include "world/map/LocationTimerSystems.h"
#include "world/map/MapLocationButtonStyles.h"
#include "world/map/MapLocationDataModel.h"
#include "world/map/MapMarkerSystems.h"
#include "world/map/MapStateSystems.h"
#include "world/map/PathSystems.h"
#include "world/map/PlayerPathCreator.h"
#include "world/map/RunController.h"
#include "world/map/RunPathController.h"
#include "world/map/SimpleMapPathCalculator.h"
#include "world/map/clouds/Clouds.h"

namespace Registries {

// Fills the given registry with the map's systems, controllers and data classes, each paired with
// a string name. The names are literals, so renaming a class does not change its string. Several
// entries work as a chain: a bought trip runs from RunController through PlayerPathCreator, and a
// completed path is handled by the path systems and then destroyed by the cleaner.
void RegisterMap(Composition::Registry& registry) {
    registry.Add<Ecs::Maps::MapDataActualizeSystem>("MapDataActualizeSystem");
    registry.Add<Map::Configs::CloudsSettings>("Map.Configs.CloudsSettings");
    registry.Add<Map::Clouds::CloudBehaviour>("CloudBehaviour");
    registry.Add<Map::Clouds::CloudFactory>("CloudFactory");
    registry.Add<Map::Clouds::CloudPool>("CloudPool");
    // Works on the scene's MapContext. MapEntitiesCleanerSystem has almost the same name but is
    // another class, which takes its context from the project-wide provider.
    registry.Add<Ecs::Maps::MapEntityCleanerSystem>("MapEntityCleanerSystem");
    registry.Add<Ecs::Maps::LocationAvailability>("LocationAvailability");
    registry.Add<Ecs::Maps::LocationLockCheckAllLocationsSystem>("LocationLockCheckAllLocationsSystem");
    registry.Add<Ecs::Maps::LocationLockSystem>("LocationLockSystem");
    registry.Add<Ecs::Maps::LocationDepartureSystem>("LocationDepartureSystem");
    registry.Add<Ecs::Maps::CheckLocationTimeoutSystem>("CheckLocationTimeoutSystem");
    registry.Add<Ecs::Maps::LocationClearSystem>("LocationClearSystem");
    registry.Add<Ecs::Maps::UpdateLocationTimerSystem>("UpdateLocationTimerSystem");
    registry.Add<Ecs::Maps::MapLocationRefreshSystem>("MapLocationRefreshSystem");
    registry.Add<Ecs::Maps::MapCurrentLocationChangeSystem>("MapCurrentLocationChangeSystem");
    registry.Add<Ecs::Maps::ActualizeLocationSystem>("ActualizeLocationSystem");
    registry.Add<Ecs::Maps::ChangeAvailableSystem>("ChangeAvailableSystem");
    registry.Add<Ecs::Maps::EnergyAnalytics>("EnergyAnalytics");
    registry.Add<Ecs::Maps::MapLocationDataModel>("MapLocationDataModel");
    // Its Injection alias names IRunPathControllerListener, the interface RunPathControllerFacade
    // holds a list of; RunController keeps a reference to the concrete class instead.
    registry.Add<Ecs::Maps::PlayerPathCreator>("PlayerPathCreator");
    // Its Injection alias names IInitializable and ITickable: the first loads the saved free-run
    // flag, the second watches the energy.
    registry.Add<Ecs::Maps::RunController>("RunController");
    registry.Add<Ecs::Maps::SimpleMapPathCalculator>("SimpleMapPathCalculator");
    registry.Add<Ecs::Maps::RunPathControllerFacade>("RunPathControllerFacade");
    // Reacts to the same Complete flag as PathClearOnCompleteSystem, but lets only player paths
    // through, while the other takes completed paths of any type.
    registry.Add<Ecs::Maps::PathCompleteSystem>("PathCompleteSystem");
    registry.Add<Ecs::Maps::PathClearOnCompleteSystem>("PathClearOnCompleteSystem");
    registry.Add<Ecs::Maps::MapLocationButtonStyles>("MapLocationButtonStyles");
    registry.Add<Ecs::Maps::BuildingMapElementBehaviour>("BuildingMapElementBehaviour");
    // Goes in through AddProduct, unlike its neighbours; its nested Factory and Pool follow as
    // entries of their own.
    registry.AddProduct<Ecs::Maps::BuildingMapElement>("BuildingMapElement");
    registry.Add<Ecs::Maps::BuildingMapElement::Factory>("BuildingMapElement.Factory");
    registry.Add<Ecs::Maps::BuildingMapElement::Pool>("BuildingMapElement.Pool");
}

} // namespace Registries
