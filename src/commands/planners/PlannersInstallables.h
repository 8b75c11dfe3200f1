#pragma once

// The planners' bindable classes: for now the builder of command batches. The composition includes
// this file into its registry.

#include "commands/planners/CommandBuilder.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("CommandBuilder", Ecs::Handlers::CommandBuilder);
