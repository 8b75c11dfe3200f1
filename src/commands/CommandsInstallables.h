#pragma once

// The command executor's bindable classes: the human state machine, its pause rule and the systems
// that step agents and clear finished commands. The composition includes this file into its
// registry.

#include "commands/DefaultPause.h"
#include "commands/HumanFsm.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("ClearCommandSystem", Ecs::Humans::ClearCommandSystem);
VARNHOLT_INSTALLABLE("DefaultPause", Ecs::Humans::DefaultPause);
VARNHOLT_INSTALLABLE("HumanFsm", Ecs::Humans::HumanFsm);
VARNHOLT_INSTALLABLE("HumanFsmExecuteSystem", Ecs::Humans::HumanFsmExecuteSystem);
