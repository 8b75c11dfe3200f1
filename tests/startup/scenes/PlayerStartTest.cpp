// The start of a new game as the project and the gameplay scene compose it: the loader makes the
// Shared player in the City, which marks the first location; once it has loaded, the location's
// container holds the entities its scene starts from.

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "support/startup/BootedProject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Zelk::Scenes::ESceneState;

struct PlayerStart : Support::Startup::BootedProject {
    static int CountWithPrefab(GameContext& game, const std::string& prefab) {
        int count = 0;
        // The player's inventory double wears the player's prefab too.
        for (GameEntity* entity : game.GetEntities())
            count += entity->hasPrefab() && entity->prefab().Name == prefab && !entity->isInventoryPlayer();
        return count;
    }
};

TEST_F(PlayerStart, ANewPlayerIsMadeInTheCityWhichIsMarkedAndLoads) {
    SharedContext& shared = Project().Resolve<SharedContext>();
    SharedEntity* player = shared.playerEntity();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->currentLocation().Name, Plan::LocationId("Location.City"));

    SceneEntity& city = SceneOf("Location.City");
    EXPECT_TRUE(city.isMarkToLoad() || city.sceneState().Value != ESceneState::None);
    ASSERT_TRUE(RunUntilCurrent(city));
    // Only the first location is marked from the player.
    for (const char* other : {"Location.Base", "Location.MapWorld"}) {
        EXPECT_EQ(SceneOf(other).sceneState().Value, ESceneState::None) << other;
    }

    Platform::Engine::Scene* main = engine.host.FindLoadedScene("Main");
    ASSERT_NE(main, nullptr);
    Platform::Di::Container* location = containers.SceneContainer(*main);
    ASSERT_NE(location, nullptr);
    GameContext& game = location->Resolve<GameContext>();
    EXPECT_EQ(CountWithPrefab(game, "Camera"), 1);
    EXPECT_EQ(CountWithPrefab(game, "Player"), 1);
    EXPECT_EQ(CountWithPrefab(game, "InventoryCamera"), 1);
    EXPECT_NE(game.inventoryPlayerEntity(), nullptr);
    ASSERT_NE(game.playerEntity(), nullptr);
    EXPECT_EQ(&game.playerEntity()->skin(), &player->skin());
    ASSERT_NE(game.virtualContainerEntity(), nullptr);
    // The virtual container and the player's nine.
    EXPECT_EQ(location->Resolve<StorekeeperContext>().count(), 10);
    EXPECT_EQ(containers.ExitCode(), 0);
}

} // namespace
