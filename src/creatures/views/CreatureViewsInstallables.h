/*
 * Pairs text names with classes of Ecs::Games, one VARNHOLT_INSTALLABLE line for each, and defines
 * no class of its own. The includes supply the types that the entries name, so an entry for a
 * class from another header needs that header here too. The guard keeps the entries from being
 * repeated when a source file reaches this header twice.
 */
#pragma once

// The creature view classes the installers bind: animation requests and databases, the creatures'
// event handlers, hand inverse kinematics, ragdolls and the replays to newly made scene objects. The composition
// includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "creatures/views/HandInverseKinematics.h"
#include "creatures/views/RagdollBehaviour.h"
#include "creatures/views/SceneObjectRefresh.h"
#include "creatures/views/animation/AnimationEventSystems.h"
#include "creatures/views/animation/AnimationsDatabase.h"
#include "creatures/views/animation/CharacterAnimationStates.h"

// Each text is the class name without its namespace. It is a plain literal, so renaming a class
// leaves the text as it was and the two have to be changed together.
VARNHOLT_INSTALLABLE("ShortAnimationsDatabase", Ecs::Games::ShortAnimationsDatabase);
VARNHOLT_INSTALLABLE("LongAnimationsDatabase", Ecs::Games::LongAnimationsDatabase);
VARNHOLT_INSTALLABLE("SetLongAnimationEventSystem", Ecs::Games::SetLongAnimationEventSystem);
VARNHOLT_INSTALLABLE("SetAnimationEventSystem", Ecs::Games::SetAnimationEventSystem);
VARNHOLT_INSTALLABLE("PlayAnimationWhenAgentIsDeadSystem", Ecs::Games::PlayAnimationWhenAgentIsDeadSystem);
VARNHOLT_INSTALLABLE("PlayAgentDeadTweenAnimationIsContainerEmptySystem",
                     Ecs::Games::PlayAgentDeadTweenAnimationIsContainerEmptySystem);
VARNHOLT_INSTALLABLE("NpcSpawnPointAddedSetStartAnimationSystem",
                     Ecs::Games::NpcSpawnPointAddedSetStartAnimationSystem);
VARNHOLT_INSTALLABLE("CharacterAnimationStateProvider", Ecs::Games::CharacterAnimationStateProvider);
VARNHOLT_INSTALLABLE("ChangeCharacterAnimationExecuteEventSystem",
                     Ecs::Games::ChangeCharacterAnimationExecuteEventSystem);
VARNHOLT_INSTALLABLE("NestCharacterState", Ecs::Games::NestCharacterState);
VARNHOLT_INSTALLABLE("PlayAnimationWhenAgentIsReviveSystem", Ecs::Games::PlayAnimationWhenAgentIsReviveSystem);
VARNHOLT_INSTALLABLE("IkActivateSystem", Ecs::Games::IkActivateSystem);
VARNHOLT_INSTALLABLE("ActivateRagdollWhenAgentIsDeadSystem", Ecs::Games::ActivateRagdollWhenAgentIsDeadSystem);
VARNHOLT_INSTALLABLE("UpdateGameComponentsAfterInitializePrefabSystem",
                     Ecs::Games::UpdateGameComponentsAfterInitializePrefabSystem);
VARNHOLT_INSTALLABLE("UpdateGameComponentsStrategy", Ecs::Games::UpdateGameComponentsStrategy);
// These three names differ by a word or two, so check that text and class agree within each line
// when editing: the command for dead entities has its own entry beside the two others.
VARNHOLT_INSTALLABLE("UpdateGameEntitiesCommand", Ecs::Games::UpdateGameEntitiesCommand);
VARNHOLT_INSTALLABLE("UpdateGameEntitiesInGameCommand", Ecs::Games::UpdateGameEntitiesInGameCommand);
VARNHOLT_INSTALLABLE("UpdateDeadGameEntitiesInGameCommand", Ecs::Games::UpdateDeadGameEntitiesInGameCommand);
VARNHOLT_INSTALLABLE("GameReparentSystem", Ecs::Games::GameReparentSystem);
