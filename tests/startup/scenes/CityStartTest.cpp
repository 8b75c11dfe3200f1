// A new game in the headless City, its plan built as the game builds it: the player starts at the
// plan's starting position, Ellie and Eva at their points, and the player's inventory double stands
// high above the origin.

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "support/startup/CityScene.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The player's model stands still: nothing here needs its clips.
struct CityStart : Support::Startup::CityScene {
    CityStart() : CityScene({}, false) {}
};

TEST_F(CityStart, ThePlayerStartsAtThePlansStartingPositionWithItsInventoryDouble) {
    ASSERT_TRUE(RunUntilCurrent(SceneOf("Location.City")));
    Platform::Di::Container* manager = ManagerContainer();
    ASSERT_NE(manager, nullptr);
    GameContext& game = manager->Resolve<GameContext>();
    engine.loop.RunFrames(3);

    GameEntity* player = game.playerEntity();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->position().Vector, (Platform::Vector3{2.0f, 0.0f, 2.0f}));
    EXPECT_EQ(player->rotation().Angle, 90.0f);
    // The start is taken, and so are the points Ellie and Eva stand at.
    std::set<std::string> occupied;
    for (StructureEntity* structure : manager->Resolve<StructureContext>().GetEntities())
        if (structure->isOccupied()) occupied.insert(structure->hasName() ? structure->name().Value : "?");
    EXPECT_EQ(occupied, (std::set<std::string>{"Outdoor.PlayerStart", "Outdoor.Ellie", "Outdoor.Eva"}));

    GameEntity* double_ = game.inventoryPlayerEntity();
    ASSERT_NE(double_, nullptr);
    EXPECT_EQ(double_->position().Vector, (Platform::Vector3{0.0f, 100.0f, 0.0f}));
    EXPECT_EQ(double_->prefab().Name, "Player");
    EXPECT_EQ(containers.ExitCode(), 0);
}

} // namespace
