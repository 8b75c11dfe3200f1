// The command listeners, tool services and action openers, as the gameplay scene binds them. The

#include "commands/listeners/ActionOpeners.h"
#include "commands/listeners/CommandListeners.h"
#include "commands/listeners/Tools.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Adds nine classes to the given registry, each under a string that repeats its class name without
// the namespace. Both the strings and the types match the entries in ListenersInstallables.h, so
// the two lists have to be edited together. The compiler checks that each type exists, but not
// that its string spells the same name.
void RegisterListeners(Composition::Registry& registry) {
    registry.Add<Ecs::Handlers::AttackWithMagazineListener>("AttackWithMagazineListener");
    registry.Add<Ecs::Handlers::UnlockListener>("UnlockListener");
    registry.Add<Ecs::Handlers::UnlockToolsIdProvider>("UnlockToolsIdProvider");
    registry.Add<Ecs::Handlers::ToolFinder>("ToolFinder");
    registry.Add<Ecs::Handlers::UnlockWithoutToolListener>("UnlockWithoutToolListener");
    registry.Add<Ecs::Handlers::StructureAnimationListener>("StructureAnimationListener");
    registry.Add<Ecs::Handlers::ChangeColorPlayerGoToExitButtonStateListener>(
        "ChangeColorPlayerGoToExitButtonStateListener");
    registry.Add<Ecs::Handlers::GameActionOpener>("GameActionOpener");
    registry.Add<Ecs::Handlers::NpcActionProvider>("NpcActionProvider");
}

} // namespace Registries
