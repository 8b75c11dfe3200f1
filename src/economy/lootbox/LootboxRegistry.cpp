/*
 * Registers the slots' save process, the save system, the filler and the timestamp check with the
 * composition registry, each under its own class name as text.
 */
#include "economy/lootbox/LootboxFactory.h"
#include "economy/lootbox/LootboxFiller.h"
#include "economy/lootbox/LootboxSaveProcessor.h"
#include "economy/lootbox/LootboxTimestampCheckSystem.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterLootbox(Composition::Registry& registry) {
    registry.Add<Ecs::Lootbox::LootboxSaveProcessor>("LootboxSaveProcessor");
    registry.Add<Ecs::Lootbox::LootBoxSaveSystem>("LootBoxSaveSystem");
    registry.Add<Ecs::Lootbox::LootboxFiller>("LootboxFiller");
    registry.Add<Ecs::Lootbox::LootboxTimestampCheckSystem>("LootboxTimestampCheckSystem");
}

} // namespace Registries
