// The map chapter's steps as the world map's installer binds them: each is built by the container
// from the map scene's services and reached as a tutorial step, in the order of the installer.

#include "progression/tutorial/chapters/map/MapTutorialSteps.h"

#include "MapChapterWorld.h"

#include "platform/di/Container.h"
#include "services/analytics/statistics/IStatistics.h"
#include "world/map/ui/LocationPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tests::TutorialMap::MapChapterBindingTest {
namespace {

using namespace Ecs::Tutorial::MapWorld;

TEST(MapChapterBinding, TheContainerBuildsEveryStepFromTheMapScenesServices) {
    MapChapterWorld world;
    // Last, so that it lets its instances go before they end.
    Platform::Di::Container container("MapWorld");
    container.BindInstance(world.dudero);
    container.BindInstance(world.map);
    container.BindInstance(world.window.Panel());
    container.BindInstance(world.sharedProvider);
    container.BindInstance(world.quests);
    container.BindInstance(world.statistics).As<Zelk::Statistics::IStatistics>();

    container.Bind<MapForestOpenHudTutorialStep>();
    container.Bind<MapForestPressRunTutorialStep>();
    container.Bind<MapLastStepTutorialStep>();
    container.Bind<MapPressEnterForestTutorialStep>();
    container.Bind<MapWaitCompleteQuest7TutorialStep>();
    container.Bind<MapWaitStartQuest7TutorialStep>();
    container.Bind<StartMapTutorialTutorialStep>();
    container.Bind<MapPressForestTutorialStep>();

    std::vector<std::string> steps;
    for (ITutorialStep* step : container.ResolveAll<ITutorialStep>())
        steps.push_back(std::to_string(step->Index()) + " " + step->Id());
    EXPECT_EQ(steps,
              (std::vector<std::string>{"1035 MapForestOpenHud", "1030 MapForestPressRun", "2010 MapLastStep",
                                        "1040 MapPressEnterForest", "1050 MapWaitCompleteQuest7",
                                        "1010 MapWaitStartQuest7", "1005 StartMapTutorial", "1020 MapPressForest"}));
}

} // namespace
} // namespace Tests::TutorialMap::MapChapterBindingTest
