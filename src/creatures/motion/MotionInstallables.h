/*
 * Ties string keys to the movement classes through one macro line apiece and holds no logic of its
 * own. The keys are plain text that the compiler does not compare with the class names.
 * RegisterMotion in MotionRegistry.cpp registers these classes under the same spellings, so a
 * rename has to be made in both places.
 */
#pragma once

// The movement classes the installers bind. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "creatures/motion/RootMotionSystems.h"
#include "creatures/motion/SpeedSystems.h"
#include "creatures/motion/TransformSystems.h"

VARNHOLT_INSTALLABLE("AgentTranslateByRootMotionSystem", Ecs::Games::Agents::AgentTranslateByRootMotionSystem);
VARNHOLT_INSTALLABLE("SpeedModificationSystem", Ecs::Games::Agents::SpeedModificationSystem);
VARNHOLT_INSTALLABLE("PlayerMovementJoystickExecuteSystem", Ecs::Games::Agents::PlayerMovementJoystickExecuteSystem);
VARNHOLT_INSTALLABLE("AgentRotateByRootMotionSystem", Ecs::Games::Agents::AgentRotateByRootMotionSystem);
// Settings is an alias inside the system, so this binds AgentRotateByRootMotionSystemSettings,
// under a dotted key.
VARNHOLT_INSTALLABLE("Ecs.Games.Agents.AgentRotateByRootMotionSystem.Settings",
                     Ecs::Games::Agents::AgentRotateByRootMotionSystem::Settings);
VARNHOLT_INSTALLABLE("PositionTransformSystem", Ecs::Games::Agents::PositionTransformSystem);
VARNHOLT_INSTALLABLE("RotationTransformSystem", Ecs::Games::Agents::RotationTransformSystem);
VARNHOLT_INSTALLABLE("CoordinateActivationSystem", Ecs::Games::Agents::CoordinateActivationSystem);
VARNHOLT_INSTALLABLE("AgentChangeSpeedSystem", Ecs::Games::Agents::AgentChangeSpeedSystem);
VARNHOLT_INSTALLABLE("PatrolSpeedSystem", Ecs::Games::Agents::PatrolSpeedSystem);
VARNHOLT_INSTALLABLE("LookAtSystem", Ecs::Games::Agents::LookAtSystem);
