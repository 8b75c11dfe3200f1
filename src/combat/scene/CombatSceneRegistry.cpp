// The combat effect objects' pool and systems, as the installers bind them.

#include "combat/scene/CombatPrefabPool.h"
#include "combat/scene/PreWarmPoolCombatSystem.h"
#include "combat/scene/PrefabFactoryCombatSystem.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterCombatScene(Composition::Registry& registry) {
    registry.Add<Ecs::Combat::CombatPrefabPool>("CombatPrefabPool");
    registry.Add<Ecs::Combat::PreWarmPoolCombatSystem>("PreWarmPoolCombatSystem");
    registry.Add<Ecs::Combat::PrefabFactoryCombatSystem>("PrefabFactoryCombatSystem");
}

} // namespace Registries
