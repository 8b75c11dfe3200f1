// The systems of spawn structures, as the gameplay scene binds them. The composition includes this

#include "platform/di/catalog/Registration.h"
#include "world/structures/spawn/SpawnSystems.h"

namespace Registries {

void RegisterStructureSpawn(Composition::Registry& registry) {
    registry.Add<Ecs::Structures::AddStartLongAnimationFromSpawnPointSystem>(
        "AddStartLongAnimationFromSpawnPointSystem");
    registry.Add<Ecs::Structures::SpawnNpcFromStructureSystem>("SpawnNpcFromStructureSystem");
    registry.Add<Ecs::Structures::SpawnPointAngryTargetSetAngrySystem>("SpawnPointAngryTargetSetAngrySystem");
}

} // namespace Registries
