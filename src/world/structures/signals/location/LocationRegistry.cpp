// The bindable classes of the structures' location-loaded and interface parts: the player's
// trigger polling, the exit finder, the default exit strategy and the go-to-map button.

#include "platform/di/catalog/Registration.h"
#include "world/structures/signals/location/ExitCommands.h"
#include "world/structures/signals/location/ILocationPathfinder.h"
#include "world/structures/signals/location/OptimalExitFinder.h"
#include "world/structures/signals/location/PlayerUpdateTriggerEnteredSystem.h"

namespace Registries {

void RegisterLocation(Composition::Registry& registry) {
    registry.Add<Ecs::Structures::PlayerUpdateTriggerEnteredSystem>("PlayerUpdateTriggerEnteredSystem");
    registry.Add<Ecs::Structures::OptimalExitFinder>("OptimalExitFinder");
    registry.Add<Ecs::Structures::DefaultShowExitCommand>("DefaultShowExitCommand");
    registry.Add<Ecs::Structures::OnChangeCanExitSystem>("OnChangeCanExitSystem");
}

} // namespace Registries
