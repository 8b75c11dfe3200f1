/*
 * Hands seven navigation classes, each with a text name, to the installable macro, and includes
 * the headers that declare them so the macro sees complete types. RegisterNavigation pairs the
 * same names with the same classes.
 */
#pragma once

// The walking classes the installers bind. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "ai/navigation/AgentPathSystems.h"
#include "ai/navigation/GoToPointSettings.h"
#include "ai/navigation/PathModifiers.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("AgentCreatePathInterpolatorSystem", Ecs::Games::Agents::AgentCreatePathInterpolatorSystem);
VARNHOLT_INSTALLABLE("AgentCreatePathSystem", Ecs::Games::Agents::AgentCreatePathSystem);
VARNHOLT_INSTALLABLE("AgentPathAddedSystem", Ecs::Games::Agents::AgentPathAddedSystem);
VARNHOLT_INSTALLABLE("AgentDrawPathSystem", Ecs::Games::Agents::AgentDrawPathSystem);
VARNHOLT_INSTALLABLE("AgentFollowPathSystem", Ecs::Games::Agents::AgentFollowPathSystem);
VARNHOLT_INSTALLABLE("AgentPathModifier", Ecs::Games::Agents::AgentPathModifier);
// This name carries its dotted namespace while the six above are bare class names.
VARNHOLT_INSTALLABLE("Ecs.Games.Agents.GoToPointSettings", Ecs::Games::Agents::GoToPointSettings);
