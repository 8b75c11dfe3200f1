// The NPC population's bindable classes, as the installers bind them.

#include "ai/npc/NpcDatabase.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "ai/npc/entities/NpcHealthBarSystems.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Pairs each class with a text key equal to its unqualified name. The key is a plain string that
// the compiler cannot check against the type, so renaming a class means changing both. The system
// that marks bars after damage relies on the last one to unmark them.
void RegisterNpc(Composition::Registry& registry) {
    registry.Add<Ecs::Npc::NpcContextProvider>("NpcContextProvider");
    registry.Add<Ecs::Npc::NpcDatabase>("NpcDatabase");
    registry.Add<Ecs::Npc::NpcShowHealthBarInHostileSystem>("NpcShowHealthBarInHostileSystem");
    registry.Add<Ecs::Npc::NpcShowHealthBarHostileTeamSystem>("NpcShowHealthBarHostileTeamSystem");
    registry.Add<Ecs::Npc::NpcShowHealthBarAfterTackingDamageSystem>("NpcShowHealthBarAfterTackingDamageSystem");
    registry.Add<Ecs::Npc::NpcHideHealthBarAfterEndTimeTackingDamageSystem>(
        "NpcHideHealthBarAfterEndTimeTackingDamageSystem");
}

} // namespace Registries
