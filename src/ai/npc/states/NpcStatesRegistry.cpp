/*
 * Enters the creature state classes in the composition registry, each under a string that equals
 * its class name without the namespace. The calls have no conditions and pass nothing but that
 * name, so adding a state means including its header and adding one line.
 */
#include "ai/npc/states/CalmStates.h"
#include "ai/npc/states/CombatStates.h"
#include "ai/npc/states/PetStates.h"
#include "ai/npc/states/RestStates.h"
#include "ai/npc/states/ScaredStates.h"
#include "ai/npc/states/SubordinateStates.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterNpcStates(Composition::Registry& registry) {
    registry.Add<Ecs::Fsm::ScaredState>("ScaredState");
    registry.Add<Ecs::Fsm::TurningToEnemyState>("TurningToEnemyState");
    registry.Add<Ecs::Fsm::PursueTargetState>("PursueTargetState");
    registry.Add<Ecs::Fsm::AttackState>("AttackState");
    registry.Add<Ecs::Fsm::AfterAttackState>("AfterAttackState");
    registry.Add<Ecs::Fsm::UseAbilityState>("UseAbilityState");
    registry.Add<Ecs::Fsm::SpawnMinionsState>("SpawnMinionsState");
    registry.Add<Ecs::Fsm::SleepingState>("SleepingState");
    registry.Add<Ecs::Fsm::WakingUpState>("WakingUpState");
    registry.Add<Ecs::Fsm::ImmobilizedState>("ImmobilizedState");
    registry.Add<Ecs::Fsm::DeadState>("DeadState");
    registry.Add<Ecs::Fsm::IdleState>("IdleState");
    // The twelve states above also have a line in NpcStatesInstallables.h under the same names;
    // the ones from here on do not.
    registry.Add<Ecs::Fsm::PatrolState>("PatrolState");
    registry.Add<Ecs::Fsm::SearchState>("SearchState");
    registry.Add<Ecs::Fsm::InspectNoiseSourceState>("InspectNoiseSourceState");
    registry.Add<Ecs::Fsm::VigilantState>("VigilantState");
    registry.Add<Ecs::Fsm::SubordinateRetreatState>("SubordinateRetreatState");
    registry.Add<Ecs::Fsm::SubordinatePursueTargetState>("SubordinatePursueTargetState");
    registry.Add<Ecs::Fsm::SubordinateInactiveState>("SubordinateInactiveState");
    registry.Add<Ecs::Fsm::SubordinateInactiveInMutantAttackState>("SubordinateInactiveInMutantAttackState");
    registry.Add<Ecs::Fsm::SubordinateIdleState>("SubordinateIdleState");
    registry.Add<Ecs::Fsm::SubordinateAggressiveState>("SubordinateAggressiveState");
    // The settings of both errands report EFsmState::PetSearchForItem, and the one bound last
    // serves that kind. Separate names keep the two classes distinct in the registry even so.
    registry.Add<Ecs::Fsm::PetSearchForItemIdleState>("PetSearchForItemIdleState");
    registry.Add<Ecs::Fsm::PetSearchForDeadIdleState>("PetSearchForDeadIdleState");
    registry.Add<Ecs::Fsm::PetInjuredState>("PetInjuredState");
    registry.Add<Ecs::Fsm::PetInKennelState>("PetInKennelState");
}

} // namespace Registries
