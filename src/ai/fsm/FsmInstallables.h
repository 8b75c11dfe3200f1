/*
 * Pairs each class of the framework with the text name it is installed under, one macro line per
 * class. The names match those that RegisterFsm adds in FsmRegistry.cpp, so a class that is added
 * or renamed has to change in both places.
 */
#pragma once

// The state-machine framework's bindable classes, as the installers bind them.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "ai/fsm/FsmBlueprintsDatabase.h"
#include "ai/fsm/FsmBrainUpdateSystems.h"
#include "ai/fsm/FsmDependenciesProvider.h"
#include "ai/fsm/FsmFactory.h"
#include "ai/fsm/FsmImplementationsDatabase.h"
#include "ai/fsm/FsmStateStrategy.h"
#include "ai/fsm/FsmStatesBuilder.h"
#include "ai/fsm/states/LogState.h"
#include "ai/fsm/states/RunFsmState.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("FsmBlueprintsDatabase", Ecs::Fsm::FsmBlueprintsDatabase);
VARNHOLT_INSTALLABLE("FsmBrainUpdateSystem", Ecs::Fsm::FsmBrainUpdateSystem);
VARNHOLT_INSTALLABLE("FsmStateUpdateSystem", Ecs::Fsm::FsmStateUpdateSystem);
VARNHOLT_INSTALLABLE("FsmStateStrategy", Ecs::Fsm::FsmStateStrategy);
VARNHOLT_INSTALLABLE("UpdateStateCooldownSystem", Ecs::Fsm::UpdateStateCooldownSystem);
// The factory keeps a reference to this builder, and the builder keeps one to
// FsmImplementationsDatabase, so whoever constructs a factory has to supply all three.
VARNHOLT_INSTALLABLE("FsmStatesBuilder", Ecs::Fsm::FsmStatesBuilder);
VARNHOLT_INSTALLABLE("FsmImplementationsDatabase", Ecs::Fsm::FsmImplementationsDatabase);
VARNHOLT_INSTALLABLE("FsmFactory", Ecs::Fsm::FsmFactory);
VARNHOLT_INSTALLABLE("FsmContextsProvider", Ecs::Fsm::FsmContextsProvider);
VARNHOLT_INSTALLABLE("FsmDependenciesProvider", Ecs::Fsm::FsmDependenciesProvider);
VARNHOLT_INSTALLABLE("RunFsmState", Ecs::Fsm::RunFsmState);
VARNHOLT_INSTALLABLE("LogState", Ecs::Fsm::LogState);
