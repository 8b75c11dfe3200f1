// Base building, as the scenes bind it: the building world, placement validity, the piece factory
// and the base's limits. The catalogue's interface and the pieces' views register in
// BuildingRegistry2.cpp and BuildingRegistry3.cpp, so no one unit compiles all three.

#include "platform/di/catalog/Registration.h"
#include "world/building/placement/BuildingAnalyticsCommands.h"
#include "world/building/placement/BuildingCommands.h"
#include "world/building/placement/BuildingFactory.h"
#include "world/building/placement/BuildingModeModel.h"
#include "world/building/placement/BuildingPlanInitializers.h"
#include "world/building/placement/BuildingResourcesChecker.h"
#include "world/building/placement/BuildingValiditySystems.h"
#include "world/building/placement/BuildingWorldSystems.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/building/placement/CreateStructureBuildingSystems.h"
#include "world/building/placement/PlanBuildingSave.h"

namespace Registries {

// Pairs each type with the text key it is bound by, in one unconditional pass over the caller's
// registry. The compiler checks the type but not the string: renaming a class leaves its key as it
// was, and changing a key breaks whatever still asks for the old text. Here each key is the class
// name without its namespace, so two classes of the same name in different namespaces would need
// different keys.
void RegisterBuilding(Composition::Registry& registry) {
    registry.Add<Ecs::Building::BuildingsDatabaseAsset>("BuildingsDatabaseAsset");
    registry.Add<Ecs::Building::InitializeBuildingSystem>("InitializeBuildingSystem");
    registry.Add<Ecs::Building::BaseInitializeBuildingSystem>("BaseInitializeBuildingSystem");
    registry.Add<Ecs::Building::CheckCollisionBuildingSystem>("CheckCollisionBuildingSystem");
    // The resource check is made of two entries, this system and the BuildingResourcesChecker
    // below it, each with its own key; renaming one does not carry over to the other.
    registry.Add<Ecs::Building::CheckResourcesBuildingSystem>("CheckResourcesBuildingSystem");
    registry.Add<Ecs::Building::BuildingResourcesChecker>("BuildingResourcesChecker");
    registry.Add<Ecs::Building::BuildingFactory>("BuildingFactory");
    // The initializers are separate types with similar names, so a key has to be copied whole:
    // BuildingInitializer is also the tail of PlanBuildingInitializer, yet the two strings name
    // different classes.
    registry.Add<Ecs::Building::BuildingBehaviourPlanObjectInitializer>("BuildingBehaviourPlanObjectInitializer");
    registry.Add<Ecs::Building::BuildingInitializer>("BuildingInitializer");
    registry.Add<Ecs::Building::PlanBuildingInitializer>("PlanBuildingInitializer");
    registry.Add<Ecs::Building::PlanBuildingSave>("PlanBuildingSave");
    // No included header bears this class's name; it comes in through one of the others, so an
    // include that seems to serve a single class may be serving several.
    registry.Add<Ecs::Building::RaidPresetSave>("RaidPresetSave");
    registry.Add<Ecs::Building::BuildingModeModel>("BuildingModeModel");
    registry.Add<Ecs::Building::RefreshContextPanelAfterChangeCursorSystem>(
        "RefreshContextPanelAfterChangeCursorSystem");
    registry.Add<Ecs::Building::ApplyBuildingProvider>("ApplyBuildingProvider");
    // One command for each kind of cost: item, money and resources. Resources have a second
    // command for upgrades, so a change to what applying a piece consumes does not by itself reach
    // upgrading.
    registry.Add<Ecs::Building::ConsumeItemWhenApplyCommand>("ConsumeItemWhenApplyCommand");
    registry.Add<Ecs::Building::ConsumeMoneyWhenApplyCommand>("ConsumeMoneyWhenApplyCommand");
    registry.Add<Ecs::Building::ConsumeResourcesWhenApplyCommand>("ConsumeResourcesWhenApplyCommand");
    registry.Add<Ecs::Building::ConsumeResourcesWhenUpgradeCommand>("ConsumeResourcesWhenUpgradeCommand");
    registry.Add<Ecs::Building::CreateNextBuildingWhenApplyCommand>("CreateNextBuildingWhenApplyCommand");
    registry.Add<Ecs::Building::ReturnInInventoryCommand>("ReturnInInventoryCommand");
    registry.Add<Ecs::Building::ReturnResourcesCommand>("ReturnResourcesCommand");
    registry.Add<Ecs::Building::BuildingSaveCommand>("BuildingSaveCommand");
    registry.Add<Ecs::Building::CreateBuildingStatisticsCommand>("CreateBuildingStatisticsCommand");
    // From here to BuildFurnitureAnalyticsCommand the types live in Ecs::Analytics instead of
    // Ecs::Building. The keys do not show it, so a search by key alone will not tell which
    // namespace to look in.
    registry.Add<Ecs::Analytics::BuildStationStatisticsCommand>("BuildStationStatisticsCommand");
    registry.Add<Ecs::Analytics::BuildStationAnalyticsCommand>("BuildStationAnalyticsCommand");
    registry.Add<Ecs::Analytics::BuildStructureAnalyticsCommand>("BuildStructureAnalyticsCommand");
    registry.Add<Ecs::Analytics::UpgradeStructureAnalyticsCommand>("UpgradeStructureAnalyticsCommand");
    registry.Add<Ecs::Analytics::BuildFurnitureAnalyticsCommand>("BuildFurnitureAnalyticsCommand");
    registry.Add<Ecs::Building::CreateStructureBuildingSystem>("CreateStructureBuildingSystem");
    // A type of its own, not a variant of CreateStructureBuildingSystem: each is bound by its own
    // key, so a manifest naming one does not thereby name the other.
    registry.Add<Ecs::Building::CreateStructureFromFurnitureBuildingSystem>(
        "CreateStructureFromFurnitureBuildingSystem");
}

} // namespace Registries
