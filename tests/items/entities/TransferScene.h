#pragma once

// Hand-wired: the transfer machinery alone, over ItemLayerScene's item layer.

// The transfer, take-all and toss machinery and the player inventory facades over one scene's
// item layer: the player's pockets, backpack and their compound, a crate, the base's chests, the
// pet with its backpack, the real mailbox and the stack manipulators.

#include "GivingScene.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/cells/TemporaryMessages.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/entities/inventory/PlayerInventoryInteraction.h"
#include "items/entities/transfer/ItemTransferProcessor.h"
#include "items/entities/transfer/TakeAll.h"
#include "items/entities/transfer/TossToPlayerInventoryProcessor.h"
#include "items/storekeeper/StackCellsManipulator.h"

#include <string>
#include <vector>

namespace TransferWorld {

using Ecs::Storekeeper::EContainerType;
using ItemLayer::Pet;
using ItemLayer::Player;
using ItemLayer::Stranger;
using Strings = std::vector<std::string>;
using Zelk::Storekeeper::ContainerId;
using Zelk::Storekeeper::ItemId;

struct Scene : GivingWorld::Scene {
    explicit Scene(std::int32_t pockets = 10, std::int32_t backpack = 10) : GivingWorld::Scene(pockets, backpack) {
        const ContainerId children[] = {containers["pockets"]->container().Id, containers["backpack"]->container().Id};
        containers["compound"] =
            &Ecs::Storekeeper::StorekeeperContextExtension::LinkTo(*world.factory.CreateCompound(children), Player);
        containers["pockets"]->isSharedContainer(true);
        containers["backpack"]->isSharedContainer(true);
        ClearChanged();
    }

    // A container of its own owner (one container per owner and kind), no flags.
    StorekeeperEntity& Box(const std::string& name, std::int32_t size, EContainerType type = EContainerType::Chest) {
        StorekeeperEntity& box = Make(name, InstanceId(100 + _boxes++), type, size, std::nullopt);
        box.isChanged(false);
        return box;
    }
    StorekeeperEntity& At(const std::string& name) { return *containers.at(name); }
    ContainerId IdOf(const std::string& name) { return At(name).container().Id; }

    // The names of the touched containers, in the order given.
    Strings Names(Ecs::Storekeeper::IItemTransferProcessor::Touched touched) {
        Strings names;
        for (const ContainerId& id : touched) {
            for (const auto& [name, container] : containers) {
                if (container->container().Id == id) names.push_back(name);
            }
        }
        return names;
    }

    // The pet on the location with its backpack, following the player when asked.
    void BringFollowingPet(bool follows) {
        BringPet();
        if (follows) petGame->AddSenior(Player);
    }

    int _boxes = 0;
    Zelk::Storekeeper::StackCellsManipulator cellStacks{{database, factory}};
    Ecs::Storekeeper::ItemTransferProcessor transfer{
        {world.containerManipulator, stacks, cellStacks, world.storekeeper}};
    Ecs::Storekeeper::TakeAllEntityContainer takeAll{{world.storekeeper, messages, transfer}};
    Ecs::Storekeeper::TakeAllController controller{takeAll, world.storekeeper};
    Ecs::Storekeeper::TossToPlayerInventoryProcessor toss{{world.storekeeper, game, transfer}};
    Ecs::Storekeeper::PlayerInventory inventory{world.storekeeper, game, stacks};
    Ecs::Storekeeper::PlayerInventoryAndChest inventoryAndChest{{world.storekeeper, game, stacks, mailbox}};
    Trade::PlayerTradeInventory trade{inventoryAndChest};
    Ecs::Storekeeper::DropboxPlayerInventoryInteraction dropboxes{world.storekeeper, game, stacks, inventoryAndChest};
};

} // namespace TransferWorld
