// The player's containers in the City as a new game starts there: the gameplay scene composed from
// its manifests gives the player its nine containers and fresh fists when it arrives.

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "platform/ecs/EntityIndex.h"
#include "support/items/FakeItems.h"
#include "support/startup/CityScene.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

using Ecs::Storekeeper::EContainerType;

struct PlayerInventoryCity : Support::Startup::CityScene {};

TEST_F(PlayerInventoryCity, ThePlayerArrivesWithItsNineContainersAndFreshFists) {
    Platform::Di::Container* gameplay = EnterCity();
    ASSERT_NE(gameplay, nullptr);
    engine.loop.RunFrames(3);
    GameContext& game = gameplay->Resolve<GameContext>();
    StorekeeperContext& storekeeper = gameplay->Resolve<StorekeeperContext>();
    GameEntity* player = game.playerEntity();
    ASSERT_NE(player, nullptr);
    const InstanceId id = player->id().Value;

    EXPECT_EQ(GetEntitiesWithOwner(storekeeper, id).Count(), 9u);
    struct Expected {
        EContainerType type;
        std::size_t cells;
    };
    // A new game starts with the starting bag on the spine, which sizes the backpack.
    const Expected expected[] = {
        {EContainerType::Pockets, 10}, {EContainerType::Backpack, 8},    {EContainerType::Compound, 18},
        {EContainerType::Cloth, 4},    {EContainerType::MeleeWeapon, 1}, {EContainerType::RangedWeapon, 1},
        {EContainerType::Belt, 1},     {EContainerType::Spine, 1},       {EContainerType::Fists, 1},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(Ecs::Storekeeper::ToString(e.type));
        const StorekeeperEntity& container =
            Ecs::Storekeeper::StorekeeperContextExtension::GetContainer(storekeeper, id, e.type);
        EXPECT_TRUE(container.isPlayerProperty());
        EXPECT_EQ(Zelk::Storekeeper::ContainerCells::Visible(container).size(), e.cells);
    }
    const StorekeeperEntity& fists =
        Ecs::Storekeeper::StorekeeperContextExtension::GetContainer(storekeeper, id, EContainerType::Fists);
    EXPECT_EQ(Support::Items::Describe(Zelk::Storekeeper::ContainerCells::Visible(fists)), "Weapon.Fists:1");

    // The player's goods by item id follow the same containers.
    auto& inventory = gameplay->Resolve<Ecs::Storekeeper::IPlayerInventory>();
    EXPECT_EQ(inventory.Count(Zelk::Storekeeper::ItemId("Weapon.Fists")), 0) << "the fists are not carried";
    EXPECT_EQ(containers.ExitCode(), 0);
}

} // namespace
