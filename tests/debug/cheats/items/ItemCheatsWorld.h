#pragma once

// A player on the item layer in miniature for the item cheats: the player's Game and Umpire
// entities (id #7), containers linked to the player, and items placed in their cells.

#include "core/ids/InstanceId.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/EItemType.h"
#include "support/items/ContainerWorld.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace ItemCheatsWorld {

using Ecs::Storekeeper::EContainerType;

struct PlayerWorld {
    Support::Items::EntityContainerWorld inventory;
    GameContext game;
    UmpireContext umpire;
    InstanceId player{7};

    PlayerWorld() {
        GameEntity* gamePlayer = game.CreateEntity();
        gamePlayer->AddId(player);
        gamePlayer->isPlayer(true);
        UmpireEntity* umpirePlayer = umpire.CreateEntity();
        umpirePlayer->AddId(player);
        umpirePlayer->isPlayer(true);
    }

    ItemsContext& items() { return inventory.items; }
    StorekeeperContext& storekeeper() { return inventory.storekeeper; }

    // A container of the player's with that many cells.
    StorekeeperEntity& Container(EContainerType type, std::int32_t cells) {
        StorekeeperEntity* container = inventory.factory.Create(cells, type);
        if (container == nullptr) std::abort();
        return Ecs::Storekeeper::StorekeeperContextExtension::LinkTo(*container, player);
    }
    // An item of the kind in that cell, with durability (value, max) when max is above 0.
    ItemsEntity& Put(StorekeeperEntity& container, std::int32_t index, const std::string& kind, float value = 0,
                     float max = 0) {
        ItemsEntity& item = inventory.Put(container, index, kind, 1);
        if (max > 0) item.AddDurability(value, max);
        return item;
    }
    // An item that lies in no container.
    ItemsEntity& Loose(const std::string& kind, Zelk::Storekeeper::EItemType type) {
        ItemsEntity& item = inventory.itemFactory.Make(Zelk::Storekeeper::ItemId(kind));
        item.AddItemType(type);
        return item;
    }
};

} // namespace ItemCheatsWorld
