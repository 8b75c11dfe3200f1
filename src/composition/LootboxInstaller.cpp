/*
 * Registers the two lootbox classes in the given container, with no settings or state of its own.
 */
#include "composition/LootboxInstaller.h"

#include "economy/lootbox/LootboxFactory.h"
#include "platform/di/Container.h"

namespace Ecs::Lootbox {

void LootboxInstaller::Install(Platform::Di::Container& container) {
    container.Bind<LootboxFactory>();
    container.Bind<LootboxLoadProcessor>();
}

} // namespace Ecs::Lootbox
