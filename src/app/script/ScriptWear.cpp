// The scripted player's wear line: a long run of uses on an item, played in one go through the
// game's own wear operation, so a script reaches a worn-out item without a hundred blows.

#include "app/GameQueries.h"
#include "app/script/ScriptGame.h"
#include "app/script/ScriptPlayer.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "platform/di/Container.h"
#include "platform/ecs/EntityIndex.h"

#include <string>

namespace Ecs::Bootstrap::Script {

namespace ScriptWear {

// The first live item of that id in the player's containers, in the digest's order.
ItemsEntity* FindCarried(Platform::Di::Container& gameplay, const std::string& id) {
    GameEntity* player = gameplay.Resolve<GameContext>().playerEntity();
    if (player == nullptr || !player->hasId()) return nullptr;
    StorekeeperContext& storekeeper = gameplay.Resolve<StorekeeperContext>();
    ItemsContext& items = gameplay.Resolve<ItemsContext>();
    for (const Storekeeper::EContainerType type : PlayerContainerTypes) {
        StorekeeperEntity* container =
            Storekeeper::StorekeeperContextExtension::FindContainer(storekeeper, player->id().Value, type);
        if (container == nullptr) continue;
        for (ItemsEntity* item : GetEntitiesWithContainerId(items, container->container().Id)) {
            if (item->isDestroyed() || !item->hasItemId() || item->itemId().Id.Value() != id) continue;
            return item;
        }
    }
    return nullptr;
}

} // namespace ScriptWear

Platform::Result<> ScriptPlayer::Wear(const Command& command) {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail("no location loaded to wear " + command.Name + " in");
    ItemsEntity* item = ScriptWear::FindCarried(*gameplay, command.Name);
    if (item == nullptr) return Platform::Fail("the player carries no " + command.Name);
    // An item that takes no wear (fists, a broken one) would make the line pass doing nothing.
    if (!item->hasDurability() || item->isBroken() || item->isUnbreakable() || item->isInfiniteDurability())
        return Platform::Fail(command.Name + " takes no wear");
    // Whether it broke shows in the next lines' checks of the item, not here.
    (void)Storekeeper::ItemsContextExtension::DamageItem(*item, static_cast<float>(command.Amount));
    return Frame({});
}

} // namespace Ecs::Bootstrap::Script
