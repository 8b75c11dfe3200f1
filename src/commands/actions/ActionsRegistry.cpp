/*
 * Adds the nine action systems to the registry it is handed, each under its class name as a
 * string. The same names and classes are paired in ActionsInstallables.h, so a system added,
 * renamed or dropped in one list has to be changed by hand in the other.
 */
#include "commands/actions/ActionFactorySystems.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterActions(Composition::Registry& registry) {
    registry.Add<Ecs::Structures::ActionIconFactorySystem>("ActionIconFactorySystem");
    registry.Add<Ecs::Structures::ActionsFactorySystem>("ActionsFactorySystem");
    registry.Add<Ecs::Structures::DoorActionsFactorySystem>("DoorActionsFactorySystem");
    registry.Add<Ecs::Structures::GameActionsFactorySystem>("GameActionsFactorySystem");
    registry.Add<Ecs::Structures::PassageFactorySystem>("PassageFactorySystem");
    registry.Add<Ecs::Structures::ResetActionSystem>("ResetActionSystem");
    registry.Add<Ecs::Structures::StairsActionsFactorySystem>("StairsActionsFactorySystem");
    registry.Add<Ecs::Structures::StashActionFactorySystem>("StashActionFactorySystem");
    registry.Add<Ecs::Structures::StationActionFactorySystem>("StationActionFactorySystem");
}

} // namespace Registries
