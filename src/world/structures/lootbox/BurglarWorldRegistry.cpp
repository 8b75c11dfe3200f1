// The burglar station's world systems, as the gameplay installer binds them.

#include "platform/di/catalog/Registration.h"
#include "world/structures/lootbox/BurglarWorldSystems.h"

namespace Registries {

void RegisterBurglarWorld(Composition::Registry& registry) {
    registry.Add<Ecs::Lootbox::BurglarChestVisibilitySystem>("BurglarChestVisibilitySystem");
    registry.Add<Ecs::Lootbox::BurglarStationLoadVisibilitySystem>("BurglarStationLoadVisibilitySystem");
    registry.Add<Ecs::Lootbox::LootboxChestGradeChangedSystem>("LootboxChestGradeChangedSystem");
}

} // namespace Registries
