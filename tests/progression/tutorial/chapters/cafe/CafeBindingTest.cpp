// The Cafe chapter's steps as its installer binds them: each is built by the container from the
// scene's services and reached as a tutorial step, in binding order.

#include "CafeWorld.h"

#include "platform/di/Container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tests::TutorialCafe {
namespace {

TEST(CafeBinding, TheContainerBuildsEveryBoundStepFromTheScenesServices) {
    CafeWorld world;
    // Last, so that it lets its instances go before they end.
    Platform::Di::Container container("CafeTutorial");

    container.BindInstance(world.structures);
    container.BindInstance(world.game);
    container.BindInstance(world.worldCanvas);
    container.BindInstance(world.mapProvider);
    container.BindInstance(world.statistics).As<Zelk::Statistics::IStatistics>();

    container.Bind<CafeOpenBarricadeTutorialStep>();
    container.Bind<CafeWaitCompleteQuest16TutorialStep>();
    container.Bind<CafeWaitCompleteQuest17TutorialStep>();

    std::vector<std::string> steps;
    for (ITutorialStep* step : container.ResolveAll<ITutorialStep>())
        steps.push_back(std::to_string(step->Index()) + " " + step->Id());
    EXPECT_EQ(steps, (std::vector<std::string>{"1010 CafeOpenBarricade", "1020 CafeWaitCompleteQuest16",
                                               "1030 CafeWaitCompleteQuest17"}));
}

} // namespace
} // namespace Tests::TutorialCafe
