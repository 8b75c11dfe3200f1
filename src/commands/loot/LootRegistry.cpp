// The pile factory and filler, the return of visuals, the piles' location save and load, and the

#include "commands/loot/LootDrop.h"
#include "commands/loot/LootFactory.h"
#include "commands/loot/LootSaves.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Files each loot class under a key equal to its unqualified name. LootInstallables.h lists the
// same pairs, so a class added or renamed in one place has to change in the other to keep them
// alike. LootDropMok and LootCreateAtEarthProcessor implement the same drop interface and are told
// apart here by key alone.
void RegisterLoot(Composition::Registry& registry) {
    registry.Add<Ecs::Loot::LootLocationSaveProcessor>("LootLocationSaveProcessor");
    registry.Add<Ecs::Loot::LootLoadProcessor>("LootLoadProcessor");
    registry.Add<Ecs::Loot::LootFiller>("LootFiller");
    registry.Add<Ecs::Loot::LootFactory>("LootFactory");
    registry.Add<Ecs::Loot::LootItemCreatedSystem>("LootItemCreatedSystem");
    registry.Add<Ecs::Loot::ReturnPrefabSystem>("ReturnPrefabSystem");
    registry.Add<Ecs::Loot::LootDropMok>("LootDropMok");
    registry.Add<Ecs::Loot::LootSpawnConfig>("LootSpawnConfig");
    registry.Add<Ecs::Loot::LootCreateAtEarthProcessor>("LootCreateAtEarthProcessor");
    registry.Add<Ecs::Loot::LootCreateSystem>("LootCreateSystem");
    registry.Add<Ecs::Loot::DropItemToEarthHandler>("DropItemToEarthHandler");
}

} // namespace Registries
