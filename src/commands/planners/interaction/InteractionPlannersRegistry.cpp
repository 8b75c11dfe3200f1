/*
 * Adds the interaction planners to the composition's registry, each under a name equal to its
 * class name. The planner headers only forward-declare the listeners that the attack and the walk
 * to the exit keep, hence the listeners' header beside them.
 */
#include "commands/listeners/CommandListeners.h"
#include "commands/planners/interaction/AnimationPlanners.h"
#include "commands/planners/interaction/CombatPlanners.h"
#include "commands/planners/interaction/ExitPlanners.h"
#include "commands/planners/interaction/MovementPlanners.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterInteractionPlanners(Composition::Registry& registry) {
    // The string is written separately from the type, so renaming a class leaves its registered
    // name as it was until both are changed. The same pairs stand in
    // InteractionPlannersInstallables.h.
    registry.Add<Ecs::Handlers::SwitchTargetPlanner>("SwitchTargetPlanner");
    registry.Add<Ecs::Handlers::PursuePlanner>("PursuePlanner");
    registry.Add<Ecs::Handlers::PlayLoopedAnimationPlanner>("PlayLoopedAnimationPlanner");
    registry.Add<Ecs::Handlers::PlayLongAnimationPlanner>("PlayLongAnimationPlanner");
    registry.Add<Ecs::Handlers::NpcGotoPlanner>("NpcGotoPlanner");
    registry.Add<Ecs::Handlers::GotoPlanner>("GotoPlanner");
    registry.Add<Ecs::Handlers::PetMarkPlanner>("PetMarkPlanner");
    registry.Add<Ecs::Handlers::WaitForUpdatePlanner>("WaitForUpdatePlanner");
    registry.Add<Ecs::Handlers::WaveAndGoToExitPlanner>("WaveAndGoToExitPlanner");
    registry.Add<Ecs::Handlers::GotoMapPlanner>("GotoMapPlanner");
    registry.Add<Ecs::Handlers::GotoExitPlanner>("GotoExitPlanner");
    registry.Add<Ecs::Handlers::FollowPlanner>("FollowPlanner");
    registry.Add<Ecs::Handlers::EnterRoomPlanner>("EnterRoomPlanner");
    registry.Add<Ecs::Handlers::CollectItemsAndGoToExitPlanner>("CollectItemsAndGoToExitPlanner");
    registry.Add<Ecs::Handlers::BuildingModePlanner>("BuildingModePlanner");
    // This planner and GotoExitPlanner also keep a listener, each naming a concrete class that is
    // seen through IStateListener.
    registry.Add<Ecs::Handlers::AttackPlanner>("AttackPlanner");
    registry.Add<Ecs::Handlers::ChangeWeaponPlanner>("ChangeWeaponPlanner");
    registry.Add<Ecs::Handlers::WeaponReloadPlanner>("WeaponReloadPlanner");
}

} // namespace Registries
