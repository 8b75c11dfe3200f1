// The go-to-exit button's model in the headless City: a press becomes the player's go-to-exit walk
// towards the point the exit finder gives, and the button's state says the player is walking out
// (the button is orange while it does).

#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "support/startup/CityScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/hud/PlayerGoToExitPresenter.h"
#include "ui/hud/exit/PlayerGotoModel.h"
#include "world/structures/signals/location/OptimalExitFinder.h"

#include <gtest/gtest.h>

namespace {

// The player's model stands still: nothing here needs its clips.
struct CityGoToExit : Support::Startup::CityScene {
    CityGoToExit() : CityScene({}, false) {}
};

TEST_F(CityGoToExit, APressBecomesThePlayersWalkToTheExitFindersPoint) {
    ASSERT_TRUE(RunUntilCurrent(SceneOf("Location.City")));
    Platform::Di::Container* manager = ManagerContainer();
    ASSERT_NE(manager, nullptr);
    engine.loop.RunFrames(5);
    GameContext& game = manager->Resolve<GameContext>();
    GameEntity* player = game.playerEntity();
    ASSERT_NE(player, nullptr);
    const Platform::Vector3 exit = manager->Resolve<Ecs::Structures::OptimalExitFinder>().FindOptimalExit(*player);
    // The street's exit is reached through the room graph, so the walk has somewhere to go.
    EXPECT_NE(exit, Platform::Vector3{}) << "the exit finder reaches the City's exit";
    manager->Resolve<Ui::Hud::PlayerGotoModel>().GoToOptimalExit();
    engine.loop.RunFrames(3);
    bool towards = false;
    for (CommandEntity* command : manager->Resolve<CommandContext>().GetEntities()) {
        if (command->isPlayerGoToExit() && command->hasPosition()) towards = command->position().Vector == exit;
    }
    EXPECT_TRUE(towards) << "the player's go-to-exit walk goes to the exit finder's point";
    auto& button = manager->Resolve<Ui::Hud::PlayerGoToExitPresenter>();
    for (int i = 0; i < 60 && !button.IsMoving.Value(); ++i) engine.loop.RunFrames(1);
    EXPECT_TRUE(button.IsMoving.Value()) << "the walk out has begun";

    EXPECT_EQ(containers.ExitCode(), 0);
}

} // namespace
