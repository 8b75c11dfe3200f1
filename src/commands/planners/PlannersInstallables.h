#pragma once

// The planners' bindable classes: the builder of command batches and the dispatch of interaction
// requests. The composition includes
// this file into its registry.

#include "commands/planners/CommandBuilder.h"
#include "commands/planners/InteractCommandSystem.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("CommandBuilder", Ecs::Handlers::CommandBuilder);
VARNHOLT_INSTALLABLE("InteractCommandSystem", Ecs::Handlers::InteractCommandSystem);
