// The enemy finder and the player's and turrets' target systems, as the gameplay scene binds them.

#include "combat/detection/FindEnemiesProcessor.h"
#include "combat/detection/FindEnemiesVisionSystems.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterDetection(Composition::Registry& registry) {
    registry.Add<Ecs::Games::TurretFindEnemiesVisionSystem>("TurretFindEnemiesVisionSystem");
    registry.Add<Ecs::Games::FindEnemiesProcessor>("FindEnemiesProcessor");
    registry.Add<Ecs::Games::FindEnemiesVisionSystem>("FindEnemiesVisionSystem");
}

} // namespace Registries
