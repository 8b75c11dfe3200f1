/*
 * Gives each of fourteen state classes a string name through one macro line, the name being the
 * class name without its namespace. RegisterHumanStates lists the same classes in the same order,
 * and neither list is derived from the other, so a state added here does not appear there by
 * itself.
 */
#pragma once

// The movement, facing and waiting states, as the gameplay scene binds them. The composition
// includes this file into its registry.

#include "commands/states/FacingStates.h"
#include "commands/states/MovementStates.h"
#include "commands/states/WaitingStates.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("GotoHumanState", Ecs::Humans::States::GotoHumanState);
VARNHOLT_INSTALLABLE("GotoExitHumanState", Ecs::Humans::States::GotoExitHumanState);
VARNHOLT_INSTALLABLE("PursueHumanState", Ecs::Humans::States::PursueHumanState);
VARNHOLT_INSTALLABLE("FollowHumanState", Ecs::Humans::States::FollowHumanState);
VARNHOLT_INSTALLABLE("WaypointHumanState", Ecs::Humans::States::WaypointHumanState);
VARNHOLT_INSTALLABLE("WalkTroughHumanState", Ecs::Humans::States::WalkTroughHumanState);
VARNHOLT_INSTALLABLE("EnemyWaitPlayerHumanState", Ecs::Humans::States::EnemyWaitPlayerHumanState);
// The string is separate from the state's Id: this class is named FaceAtHumanState here but
// reports EHumanState::FaceAt.
VARNHOLT_INSTALLABLE("FaceAtHumanState", Ecs::Humans::States::FaceAtHumanState);
VARNHOLT_INSTALLABLE("TurnToNoiseSourceState", Ecs::Humans::States::TurnToNoiseSourceState);
// Unlike the two turning states above, this one needs nothing injected and has no constructor of
// its own.
VARNHOLT_INSTALLABLE("HardSetRotationHumanState", Ecs::Humans::States::HardSetRotationHumanState);
VARNHOLT_INSTALLABLE("SetPushForceTargetHumanState", Ecs::Humans::States::SetPushForceTargetHumanState);
VARNHOLT_INSTALLABLE("BecomeHiddenHumanState", Ecs::Humans::States::BecomeHiddenHumanState);
VARNHOLT_INSTALLABLE("WaitHumanState", Ecs::Humans::States::WaitHumanState);
VARNHOLT_INSTALLABLE("WaitRootState", Ecs::Humans::States::WaitRootState);
