// The NPC builder chain's bindable classes, as the gameplay scene binds them.

#include "ai/npc/builders/FsmNpcBuilder.h"
#include "ai/npc/builders/NpcBuilder.h"
#include "ai/npc/builders/NpcBuilders.h"
#include "ai/npc/builders/NpcWeaponBuilders.h"
#include "ai/npc/builders/PetNpcBuilders.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Fills the caller's registry in place, pairing each type with a string name. The compiler checks
// the type but not the string, so a misspelt name still builds. The position of a line does not
// follow the steps' order values: FillCharacterNpcBuilder with 1000 stands above
// AddContainersNpcBuilder with 800.
void RegisterNpcBuilders(Composition::Registry& registry) {
    registry.Add<Ecs::Npc::NpcBuilder>("NpcBuilder");
    registry.Add<Ecs::Npc::FsmNpcBuilder>("FsmNpcBuilder");
    registry.Add<Ecs::Npc::FillCharacterNpcBuilder>("FillCharacterNpcBuilder");
    registry.Add<Ecs::Npc::AdditionalDataNpcBuilder>("AdditionalDataNpcBuilder");
    registry.Add<Ecs::Npc::LootNpcBuilder>("LootNpcBuilder");
    registry.Add<Ecs::Npc::TargetPointsBuilder>("TargetPointsBuilder");
    registry.Add<Ecs::Npc::HealthBarBuilder>("HealthBarBuilder");
    registry.Add<Ecs::Npc::InjuredDogNpcBuilder>("InjuredDogNpcBuilder");
    registry.Add<Ecs::Npc::AddContainersNpcBuilder>("AddContainersNpcBuilder");
    registry.Add<Ecs::Npc::NpcAddDefaultWeaponsNpcBuilder>("NpcAddDefaultWeaponsNpcBuilder");
    // Bound beside the builders, yet its interface is ILocationFirstRunProcessor, not INpcBuilder.
    registry.Add<Ecs::Npc::NpcCreateDefaultWeaponByStructureProcessor>("NpcCreateDefaultWeaponByStructureProcessor");
    registry.Add<Ecs::Npc::NpcAgentFsmBuilder>("NpcAgentFsmBuilder");
    registry.Add<Ecs::Npc::PetAnalytics>("PetAnalytics");
    registry.Add<Ecs::Npc::PetNpcBuilder>("PetNpcBuilder");
}

} // namespace Registries
