/*
 * Registers the classes that buy, open and claim crates, together with the panel refresh system
 * and the drone's message handler, each under its own class name as text.
 */
#include "economy/lootbox/open/DroneDeferredMessageHandler.h"
#include "economy/lootbox/open/LootboxOpenSystems.h"
#include "economy/lootbox/open/LootboxOperations.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterLootboxOpen(Composition::Registry& registry) {
    registry.Add<Ecs::Lootbox::LootboxPurchaser>("LootboxPurchaser");
    registry.Add<Ecs::Lootbox::LootboxOpener>("LootboxOpener");
    registry.Add<Ecs::Lootbox::LootboxClaimer>("LootboxClaimer");
    registry.Add<Ecs::Lootbox::LootBoxRefreshSystem>("LootBoxRefreshSystem");
    registry.Add<Ecs::Lootbox::DroneDeferredMessageHandler>("DroneDeferredMessageHandler");
}

} // namespace Registries
