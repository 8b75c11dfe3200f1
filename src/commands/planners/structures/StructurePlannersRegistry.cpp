// The planners of work on structures, as the gameplay scene binds them. The composition includes
// this file into its registry.

#include "commands/listeners/CommandListeners.h"
#include "commands/planners/structures/PickUpPlanners.h"
#include "commands/planners/structures/StationPlanners.h"
#include "commands/planners/structures/TurretPlanner.h"
#include "commands/planners/structures/UnlockPlanners.h"
#include "commands/states/pickup/GatheringListener.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Adds each planner type to the given registry under its class name without the namespace. The
// compiler checks the type but not the string, so a renamed class needs its string changed by
// hand. The names and their order match the VARNHOLT_INSTALLABLE lines in
// StructurePlannersInstallables.h.
void RegisterStructurePlanners(Composition::Registry& registry) {
    // Accepts Quest like OpenDialogPlanner further down, but only while an incident is current.
    // Keep it ahead unless the code that picks a planner is known not to depend on the order.
    registry.Add<Ecs::Handlers::IncidentInProgressHumanPlanner>("IncidentInProgressHumanPlanner");
    registry.Add<Ecs::Handlers::UnlockAndOpenStationPlanner>("UnlockAndOpenStationPlanner");
    registry.Add<Ecs::Handlers::PickUpWithoutWeaponPlanner>("PickUpWithoutWeaponPlanner");
    registry.Add<Ecs::Handlers::PickUpWithWeaponPlanner>("PickUpWithWeaponPlanner");
    registry.Add<Ecs::Handlers::PickUpFromShelfPlanner>("PickUpFromShelfPlanner");
    registry.Add<Ecs::Handlers::UnlockPlanner>("UnlockPlanner");
    registry.Add<Ecs::Handlers::PickUpFromEnemyPlanner>("PickUpFromEnemyPlanner");
    registry.Add<Ecs::Handlers::OpenStationPlanner>("OpenStationPlanner");
    registry.Add<Ecs::Handlers::OpenStashPlanner>("OpenStashPlanner");
    registry.Add<Ecs::Handlers::OpenPetPlanner>("OpenPetPlanner");
    registry.Add<Ecs::Handlers::OpenDoorPlanner>("OpenDoorPlanner");
    registry.Add<Ecs::Handlers::OpenDialogPlanner>("OpenDialogPlanner");
    registry.Add<Ecs::Handlers::LootboxPickupPlanner>("LootboxPickupPlanner");
    registry.Add<Ecs::Handlers::UnlockWithToolPlanner>("UnlockWithToolPlanner");
    registry.Add<Ecs::Handlers::UnlockWithoutToolPlanner>("UnlockWithoutToolPlanner");
    // Needs UnlockListener as the source of its animation listener, and
    // GatherOneResourceWithToolPlanner needs GatheringListener, so both must be resolvable when
    // these planners are built.
    registry.Add<Ecs::Handlers::GatherResourcesWithToolPlanner>("GatherResourcesWithToolPlanner");
    registry.Add<Ecs::Handlers::ActivateTurretPlanner>("ActivateTurretPlanner");
    registry.Add<Ecs::Handlers::GatherOneResourceWithToolPlanner>("GatherOneResourceWithToolPlanner");
}

} // namespace Registries
