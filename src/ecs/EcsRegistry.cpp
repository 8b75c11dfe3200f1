// The contexts' bindable classes: the project context providers, the Shared context's clean-up
// and play time, and the Attack context's clean-up.

#include "ecs/Attack/AttackCleanupSystem.h"
#include "ecs/Combat/CleanupCombatSystem.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/PlayTimeUpdateSystem.h"
#include "ecs/Shared/SharedCleanSystem.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterEcs(Composition::Registry& registry) {
    registry.Add<Shared::SharedContextProvider>("SharedContextProvider");
    registry.Add<Shared::StorageContextProvider>("StorageContextProvider");
    registry.Add<Ecs::Shared::SharedCleanSystem>("SharedCleanSystem");
    registry.Add<Ecs::Shared::PlayTimeUpdateSystem>("PlayTimeUpdateSystem");
    registry.Add<Ecs::Attack::AttackCleanupSystem>("AttackCleanupSystem");
    registry.Add<Ecs::Combat::CleanupCombatSystem>("CleanupCombatSystem");
}

} // namespace Registries
