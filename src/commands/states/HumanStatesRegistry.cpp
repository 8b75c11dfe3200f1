// The movement, facing and waiting states, as the gameplay scene binds them. The composition

#include "commands/states/FacingStates.h"
#include "commands/states/MovementStates.h"
#include "commands/states/WaitingStates.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Adds the fourteen states under the same names that HumanStatesInstallables.h uses. The template
// argument is checked when this compiles, but the string is plain text, so renaming a class leaves
// its old name in force until the string is changed too.
void RegisterHumanStates(Composition::Registry& registry) {
    registry.Add<Ecs::Humans::States::GotoHumanState>("GotoHumanState");
    registry.Add<Ecs::Humans::States::GotoExitHumanState>("GotoExitHumanState");
    registry.Add<Ecs::Humans::States::PursueHumanState>("PursueHumanState");
    registry.Add<Ecs::Humans::States::FollowHumanState>("FollowHumanState");
    registry.Add<Ecs::Humans::States::WaypointHumanState>("WaypointHumanState");
    registry.Add<Ecs::Humans::States::WalkTroughHumanState>("WalkTroughHumanState");
    registry.Add<Ecs::Humans::States::EnemyWaitPlayerHumanState>("EnemyWaitPlayerHumanState");
    // The three facing states are separate entries although TurnToNoiseSourceState borrows
    // StepTurn and EndTurn from FaceAtHumanState: those are static, so neither state needs an
    // instance of the other.
    registry.Add<Ecs::Humans::States::FaceAtHumanState>("FaceAtHumanState");
    registry.Add<Ecs::Humans::States::TurnToNoiseSourceState>("TurnToNoiseSourceState");
    registry.Add<Ecs::Humans::States::HardSetRotationHumanState>("HardSetRotationHumanState");
    registry.Add<Ecs::Humans::States::SetPushForceTargetHumanState>("SetPushForceTargetHumanState");
    registry.Add<Ecs::Humans::States::BecomeHiddenHumanState>("BecomeHiddenHumanState");
    registry.Add<Ecs::Humans::States::WaitHumanState>("WaitHumanState");
    registry.Add<Ecs::Humans::States::WaitRootState>("WaitRootState");
}

} // namespace Registries
