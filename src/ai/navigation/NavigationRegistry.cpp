/*
 * Adds seven navigation classes to the registry it is given, each under the text name that
 * NavigationInstallables.h also pairs with it.
 */
#include "ai/navigation/AgentPathSystems.h"
#include "ai/navigation/GoToPointSettings.h"
#include "ai/navigation/PathModifiers.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterNavigation(Composition::Registry& registry) {
    registry.Add<Ecs::Games::Agents::AgentCreatePathInterpolatorSystem>("AgentCreatePathInterpolatorSystem");
    registry.Add<Ecs::Games::Agents::AgentCreatePathSystem>("AgentCreatePathSystem");
    registry.Add<Ecs::Games::Agents::AgentPathAddedSystem>("AgentPathAddedSystem");
    registry.Add<Ecs::Games::Agents::AgentDrawPathSystem>("AgentDrawPathSystem");
    registry.Add<Ecs::Games::Agents::AgentFollowPathSystem>("AgentFollowPathSystem");
    registry.Add<Ecs::Games::Agents::AgentPathModifier>("AgentPathModifier");
    // The name is plain text that the compiler can't compare with the class, so a rename has to
    // change both lists by hand.
    registry.Add<Ecs::Games::Agents::GoToPointSettings>("Ecs.Games.Agents.GoToPointSettings");
}

} // namespace Registries
