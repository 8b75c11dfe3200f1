// The location creatures' factory, spawn-point providers, location builders, levels and NPC save

#include "ai/npc/spawn/LocationCreatureBuilders.h"
#include "ai/npc/spawn/LocationCreatureSystems.h"
#include "ai/npc/spawn/NpcBuildAndLoadProcessor.h"
#include "ai/npc/spawn/NpcLevels.h"
#include "ai/npc/spawn/NpcLocationSave.h"
#include "ai/npc/spawn/NpcSpawnPointProviders.h"
#include "ai/npc/spawn/StructureCreatureWeaponsLoadProcessor.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Adds the types behind creature spawning in a location to the composition registry, each as a
// template argument paired with its own class name as text. Control is one straight run through
// the Add calls, with no branch, no result and no state kept here; what changes is the registry
// passed in by reference. The compiler does not tie the text to the type, so renaming a class
// means changing the string on the same line by hand. A new spawn type also needs its header among
// the includes above.
void RegisterNpcSpawn(Composition::Registry& registry) {
    registry.Add<Ecs::Npc::LocationCreatureFlatListSystem>("LocationCreatureFlatListSystem");
    registry.Add<Ecs::Npc::LocationCreatureFactorySystem>("LocationCreatureFactorySystem");
    registry.Add<Ecs::Npc::NpcDefaultSpawnPointProvider>("NpcDefaultSpawnPointProvider");
    registry.Add<Ecs::Npc::NpcPetPointProvider>("NpcPetPointProvider");
    registry.Add<Ecs::Npc::NpcUniqueSpawnPointProvider>("NpcUniqueSpawnPointProvider");
    registry.Add<Ecs::Npc::NpcSpawnPointFacade>("NpcSpawnPointFacade");
    registry.Add<Ecs::Npc::TakeSpawnPointBuilder>("TakeSpawnPointBuilder");
    registry.Add<Ecs::Npc::MoveToRandomPointBuilder>("MoveToRandomPointBuilder");
    registry.Add<Ecs::Npc::AngryAgentBuilder>("AngryAgentBuilder");
    registry.Add<Ecs::Npc::AgentSpawnSettingsBuilder>("AgentSpawnSettingsBuilder");
    registry.Add<Ecs::Npc::AgentAlwaysVisibleBuilder>("AgentAlwaysVisibleBuilder");
    registry.Add<Ecs::Npc::AgentAssignWaypointsBuilder>("AgentAssignWaypointsBuilder");
    registry.Add<Ecs::Npc::NpcLocationSaveProcessor>("NpcLocationSaveProcessor");
    registry.Add<Ecs::Npc::NpcLevelProvider>("NpcLevelProvider");
    registry.Add<Ecs::Npc::NpcOnLocationChangedSystem>("NpcOnLocationChangedSystem");
    registry.Add<Ecs::Npc::RegularNpcLevelRangeProvider>("RegularNpcLevelRangeProvider");
    registry.Add<Ecs::Npc::RaidNpcLevelRangeProvider>("RaidNpcLevelRangeProvider");
    registry.Add<Ecs::Npc::NpcBuildAndLoadProcessor>("NpcBuildAndLoadProcessor");
    // Its Injection alias names Saves::ILocationLoadProcessor, the interface whose Load call arms
    // the structure creatures of a loaded location.
    registry.Add<Ecs::Npc::StructureCreatureWeaponsLoadProcessor>("StructureCreatureWeaponsLoadProcessor");
    registry.Add<Ecs::Npc::UniqueNpcLocationProcessor>("UniqueNpcLocationProcessor");
    registry.Add<Ecs::Npc::IncidentNpcLocationProcessor>("IncidentNpcLocationProcessor");
    registry.Add<Ecs::Npc::FollowerNpcLocationProcessor>("FollowerNpcLocationProcessor");
}

} // namespace Registries
