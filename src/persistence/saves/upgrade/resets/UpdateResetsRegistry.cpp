// The upgrade steps that reset saved state after an update.

#include "persistence/saves/upgrade/resets/UpdateResets.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterUpdateResets(Composition::Registry& registry) {
    registry.Add<Ecs::Upgrade::ResetIncidentAfterUpdateSystem>("ResetIncidentAfterUpdateSystem");
    registry.Add<Ecs::Upgrade::ResetLocationAfterUpdateSystem>("ResetLocationAfterUpdateSystem");
    registry.Add<Ecs::Upgrade::ReviveAfterUpdateSystem>("ReviveAfterUpdateSystem");
    registry.Add<Ecs::Upgrade::ChangeCohortAfterUpdateSystem>("ChangeCohortAfterUpdateSystem");
}

} // namespace Registries
