// The interaction planners' world, made once for the planners' tests.

#include "PlannerWorld.h"

#include "commands/planners/InteractCommandSystem.h"
#include "commands/planners/interaction/AnimationPlanners.h"
#include "commands/planners/interaction/CombatPlanners.h"
#include "commands/planners/interaction/ExitPlanners.h"
#include "commands/planners/interaction/MovementPlanners.h"

#include <memory>
#include <utility>
#include <vector>

namespace CommandsTest {

namespace {

// Builds a planner of type T in place and stores it behind the interface. Forwarding keeps lvalues
// as references, so planners receive the fixture's own builder and contexts.
template <typename T, typename... TArgs>
void Own(std::vector<std::unique_ptr<Ecs::Handlers::IPlanner>>& planners, TArgs&&... args) {
    planners.push_back(std::make_unique<T>(std::forward<TArgs>(args)...));
}

} // namespace

// The builder is made from the base's contexts and from bus and settings, which the struct
// declares before it; moving builder above them would hand it members not yet constructed.
PlannerWorld::PlannerWorld() : builder({game, commands, bus, settings, batches}) {
    // The indices are set up here, before a test can create its first structure.
    structures.InitializeEntityIndices();
    // Each mark a planner sends is copied into marks, where the tests read its position and angle.
    bus.Subscribe<Ecs::Games::Behaviours::TargetPositionSignal>(
        [this](const Ecs::Games::Behaviours::TargetPositionSignal& signal) { marks.push_back(signal); });
    using namespace Ecs::Handlers;
    Own<SwitchTargetPlanner>(planners, builder);
    Own<PursuePlanner>(planners, builder);
    Own<PlayLoopedAnimationPlanner>(planners, builder);
    Own<PlayLongAnimationPlanner>(planners, builder);
    // Must stay ahead of GotoPlanner: both deal with Goto requests, and the first planner to
    // accept one gets it.
    Own<NpcGotoPlanner>(planners, builder, game);
    Own<GotoPlanner>(planners, builder, game);
    Own<PetMarkPlanner>(planners, builder, random);
    Own<WaitForUpdatePlanner>(planners, builder);
    Own<WaveAndGoToExitPlanner>(planners, builder, structures);
    Own<GotoMapPlanner>(planners, GotoMapPlannerNeeds{bus});
    Own<GotoExitPlanner>(planners, builder, exitListener);
    Own<FollowPlanner>(planners, builder);
    Own<EnterRoomPlanner>(planners, builder, game);
    Own<CollectItemsAndGoToExitPlanner>(planners, builder, structures, actions);
    Own<BuildingModePlanner>(planners, builder);
    Own<AttackPlanner>(planners, builder, attackListener);
    Own<ChangeWeaponPlanner>(planners, builder);
    Own<WeaponReloadPlanner>(planners, builder);
    std::vector<Ecs::Handlers::IPlanner*> list;
    // The dispatcher gets plain pointers while planners keeps ownership. Since dispatch is
    // declared after planners, it is destroyed before them.
    for (const auto& planner : planners) list.push_back(planner.get());
    dispatch = std::make_unique<Ecs::Handlers::InteractCommandSystem>(
        Ecs::Handlers::InteractCommandSystemNeeds{list, actions, batches}, commands);
}

// Defaulted here because the header just declares InteractCommandSystem, and the unique_ptr to it
// needs the complete type for its deletion.
PlannerWorld::~PlannerWorld() = default;

} // namespace CommandsTest
