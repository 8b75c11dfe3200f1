#include "composition/LootboxInstaller.h"

#include "commands/states/pickup/PickUpStandIns.h"
#include "platform/di/Container.h"

namespace Ecs::Lootbox {

void LootboxInstaller::Install(Platform::Di::Container& container) { container.Bind<LootboxFactory>(); }

} // namespace Ecs::Lootbox
