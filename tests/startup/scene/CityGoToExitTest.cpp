// The go-to-exit button's model in the headless City: a press sends the player walking to the point
// the exit finder gives, through the go-to-exit command, and the walk's state marks the player as
// walking out, which the button's colour follows.

#include "composition/LocationPlans.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "support/startup/BootedProject.h"
#include "support/startup/CityScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/hud/PlayerGoToExitPresenter.h"
#include "ui/hud/exit/PlayerGotoModel.h"
#include "world/structures/signals/location/OptimalExitFinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST_F(CityGoToExit, APressWalksThePlayerOutAndMarksTheWalkWhileItRuns) {
    ASSERT_TRUE(RunUntilCurrent(SceneOf("Location.City")));
    Platform::Di::Container* manager = ManagerContainer();
    ASSERT_NE(manager, nullptr);
    engine.loop.RunFrames(5);
    GameContext& game = manager->Resolve<GameContext>();
    GameEntity* player = game.playerEntity();
    ASSERT_NE(player, nullptr);
    auto& presenter = manager->Resolve<Ui::Hud::PlayerGoToExitPresenter>();
    const Platform::Vector3 exit = manager->Resolve<Ecs::Structures::OptimalExitFinder>().FindOptimalExit(*player);
    // Every change of the walk's mark, as the button's colour hears it.
    std::vector<bool> marks;
    const auto record =
        Dudero::Delegate<void(const bool&)>::Of(marks, [&marks](const bool& moving) { marks.push_back(moving); });
    presenter.IsMoving.Subscribe(record, false);
    manager->Resolve<Ui::Hud::PlayerGotoModel>().GoToOptimalExit();
    for (int i = 0; i < 60 && marks.empty(); ++i) engine.loop.RunFrames(1);
    std::string commandsText;
    for (CommandEntity* command : manager->Resolve<CommandContext>().GetEntities())
        commandsText += command->ToString() + "\n";
    // No path reaches the City's exit yet, so the point is the zero point; the walk starts all the
    // same and the button turns orange.
    ASSERT_FALSE(marks.empty()) << "the go-to-exit state started; commands:\n" << commandsText;
    EXPECT_TRUE(marks.front()) << "orange while the walk runs";
    bool towards = false;
    for (CommandEntity* command : manager->Resolve<CommandContext>().GetEntities()) {
        if (command->isPlayerGoToExit() && command->hasPosition()) towards = command->position().Vector == exit;
    }
    EXPECT_TRUE(towards) << "the walk goes to the exit finder's point";

    presenter.IsMoving.Unsubscribe(record);
    EXPECT_EQ(containers.ExitCode(), 0);
}

} // namespace
