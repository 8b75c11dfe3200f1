// The go-to-exit button in the headless City: a press sends the player walking to the point the
// exit finder gives, through the go-to-exit command, and the button is orange while that walk runs.

#include "composition/LocationPlans.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "support/startup/BootedProject.h"
#include "support/startup/CityScene.h"
#include "ui/hud/PlayerGoToExitPresenter.h"
#include "ui/hud/exit/PlayerGoToExitPanel.h"
#include "ui/hud/exit/PlayerGotoModel.h"
#include "world/structures/signals/location/OptimalExitFinder.h"

#include <gtest/gtest.h>

namespace {

struct CityGoToExit : Support::Startup::CityPlan, Support::Startup::BootedProject {
    CityGoToExit()
        : BootedProject([](Support::Startup::StartupEngine&) {}, Ecs::Scenes::MakeLocationInstaller,
                        [this](const Ecs::Scenes::SceneDescription& scene, Platform::Engine::Scene& loaded) {
                            Ecs::Scenes::PlanPopulator(
                                plans, world, engine.scheduler, [this]() -> Platform::Di::SignalBus* {
                                    return containers.Project() != nullptr ? &containers.Project()->Bus() : nullptr;
                                })(scene, loaded);
                        },
                        false, {}, &world) {}
};

TEST_F(CityGoToExit, APressWalksThePlayerOutAndTheButtonIsOrangeMeanwhile) {
    ASSERT_TRUE(RunUntilCurrent(SceneOf("Location.City")));
    Platform::Di::Container* manager = ManagerContainer();
    ASSERT_NE(manager, nullptr);
    engine.loop.RunFrames(5);
    GameContext& game = manager->Resolve<GameContext>();
    GameEntity* player = game.playerEntity();
    ASSERT_NE(player, nullptr);
    auto& presenter = manager->Resolve<Ui::Hud::PlayerGoToExitPresenter>();
    auto& panel = manager->Resolve<Ui::Hud::PlayerGoToExitPanel>();
    auto* view = panel.GetView<Ui::Hud::PlayerGoToExitPanelView>();
    ASSERT_NE(view, nullptr) << "the HUD built the button";
    EXPECT_EQ(view->Colored.Get()->Type, Ui::Styles::ETextType::GrayDBDBDB);

    const Platform::Vector3 exit = manager->Resolve<Ecs::Structures::OptimalExitFinder>().FindOptimalExit(*player);
    manager->Resolve<Ui::Hud::PlayerGotoModel>().GoToOptimalExit();
    bool walked = false;
    for (int i = 0; i < 10 && !walked; ++i) {
        engine.loop.RunFrames(1);
        walked = presenter.IsMoving.Value();
    }
    ASSERT_TRUE(walked) << "the go-to-exit state started";
    EXPECT_EQ(view->Colored.Get()->Type, Ui::Styles::ETextType::Orange);
    bool towards = false;
    for (CommandEntity* command : manager->Resolve<CommandContext>().GetEntities()) {
        if (command->isPlayerGoToExit() && command->hasPosition()) towards = command->position().Vector == exit;
    }
    EXPECT_TRUE(towards) << "the walk goes to the exit finder's point";

    // A second press while walking makes nothing new.
    const std::size_t commands = manager->Resolve<CommandContext>().GetEntities().size();
    manager->Resolve<Ui::Hud::PlayerGotoModel>().GoToOptimalExit();
    EXPECT_EQ(manager->Resolve<CommandContext>().GetEntities().size(), commands);
    EXPECT_EQ(containers.ExitCode(), 0);
}

} // namespace
