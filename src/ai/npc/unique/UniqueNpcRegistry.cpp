// The named characters' load and save steps, as the project's NPC installer and the gameplay scene

#include "ai/npc/unique/NpcSaveProcessors.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterUniqueNpc(Composition::Registry& registry) {
    registry.Add<Ecs::Npc::NpcContextLoadProcessor>("NpcContextLoadProcessor");
    registry.Add<Ecs::Npc::NpcContextSaveProcessor>("NpcContextSaveProcessor");
    registry.Add<Ecs::Npc::NpcCharacterSaveProcessor>("NpcCharacterSaveProcessor");
}

} // namespace Registries
