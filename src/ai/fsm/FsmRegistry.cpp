// The state-machine framework's bindable classes, as the installers bind them.

#include "ai/fsm/FsmBlueprintsDatabase.h"
#include "ai/fsm/FsmBrainUpdateSystems.h"
#include "ai/fsm/FsmDependenciesProvider.h"
#include "ai/fsm/FsmFactory.h"
#include "ai/fsm/FsmImplementationsDatabase.h"
#include "ai/fsm/FsmStateStrategy.h"
#include "ai/fsm/FsmStatesBuilder.h"
#include "ai/fsm/states/LogState.h"
#include "ai/fsm/states/RunFsmState.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Adds the framework's classes to the given registry, each under its class name without the
// namespace. The names are plain literals that the compiler does not compare with the type, so
// renaming a class leaves its old name here until it is edited by hand.
void RegisterFsm(Composition::Registry& registry) {
    registry.Add<Ecs::Fsm::FsmBlueprintsDatabase>("FsmBlueprintsDatabase");
    registry.Add<Ecs::Fsm::FsmBrainUpdateSystem>("FsmBrainUpdateSystem");
    registry.Add<Ecs::Fsm::FsmStateUpdateSystem>("FsmStateUpdateSystem");
    registry.Add<Ecs::Fsm::FsmStateStrategy>("FsmStateStrategy");
    registry.Add<Ecs::Fsm::UpdateStateCooldownSystem>("UpdateStateCooldownSystem");
    registry.Add<Ecs::Fsm::FsmStatesBuilder>("FsmStatesBuilder");
    // This class finds state objects through the container on its first look-up, not in its
    // constructor, so its place in this list does not have to follow the state classes below.
    registry.Add<Ecs::Fsm::FsmImplementationsDatabase>("FsmImplementationsDatabase");
    registry.Add<Ecs::Fsm::FsmFactory>("FsmFactory");
    registry.Add<Ecs::Fsm::FsmContextsProvider>("FsmContextsProvider");
    registry.Add<Ecs::Fsm::FsmDependenciesProvider>("FsmDependenciesProvider");
    registry.Add<Ecs::Fsm::RunFsmState>("RunFsmState");
    registry.Add<Ecs::Fsm::LogState>("LogState");
}

} // namespace Registries
