// The first mission's steps as the chapter's installer binds them: each is built by the container
// from the scene's services and reached as a tutorial step, in binding order.

#include "MissionWorld.h"
#include "progression/tutorial/search/SearchWorld.h"

#include "platform/di/Container.h"
#include "progression/tutorial/TutorialData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tests::TutorialBase::BaseMissionBindingTest {
namespace {

using namespace Ecs::Tutorial::Base;
using Ecs::Duderos::Tutorial::BaseAcceptFirstMissionTutorialStep;
using Ecs::Duderos::Tutorial::BaseSearchFirstLootTutorialStep;

// The fold over the comma operator runs strictly from left to right, so the order of the template
// arguments is the order of binding. The test relies on this when it compares the resolved steps.
template <typename... TSteps>
void BindSteps(Platform::Di::Container& container) {
    (container.Bind<TSteps>(), ...);
}

TEST(BaseMissionBinding, TheContainerBuildsEveryBoundStepFromTheScenesServices) {
    MissionWorld world;
    TutorialSearchTests::SearchWorld search;
    Ecs::Duderos::Tutorial::TutorialData data;
    // Last, so that it lets its instances go before they end.
    Platform::Di::Container container("BaseTutorial");

    // A step can only be built if each service it asks for is bound here. A step that comes to
    // need a new service needs a new line in this list as well.
    container.BindInstance(world.dudero);
    container.BindInstance(world.game);
    container.BindInstance(world.structures);
    container.BindInstance(world.storekeeper);
    container.BindInstance(world.items);
    container.BindInstance(world.filters);
    container.BindInstance(world.craft);
    // The world's own object is bound under the interface, because that is the type under which it
    // is asked for; the same goes for the statistics.
    container.BindInstance(world.stacks).As<Zelk::Storekeeper::IStackManipulator>();
    container.BindInstance(world.statistics).As<Zelk::Statistics::IStatistics>();
    // These two services come from the search world, which is here to supply what the mission
    // world is not asked for.
    container.BindInstance(search.fsm);
    container.BindInstance(search.tutorialProvider);
    container.BindInstance(data);

    BindSteps<BaseAcceptFirstMissionTutorialStep, UnlockSpawnMutantsTutorialStep, BaseWaitSpawnMutantsTutorialSteps,
              BaseKillAllMutantsTutorialStep, BaseSearchFirstLootTutorialStep, BaseCraftBackpackOpenRecipesTutorialStep,
              BaseChooseAllFilterTutorialStep, BaseSelectBackpackTutorialStep, BaseCraftBackpackTutorialStep,
              BaseRemoveUnbreakableItemsAfterCraftBackpackTutorialStep, BaseWaitBeforeCloseInventoryTutorialStep,
              BaseCloseInventoryAfterBackpackCraftTutorialStep>(container);

    // Index and id go into one string, so a single comparison checks which steps came out, under
    // which index and in which order.
    std::vector<std::string> steps;
    for (ITutorialStep* step : container.ResolveAll<ITutorialStep>())
        steps.push_back(std::to_string(step->Index()) + " " + step->Id());
    // An index need not be unique: 2010 and 3010 each occur twice, and there the id tells the
    // steps apart and the binding order decides which comes first.
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "2010 BaseAcceptFirstMission", "2010 UnlockSpawnMutants", "2020 BaseWaitSpawnMutants",
                         "2030 BaseKillAllMutants", "3010 BaseSearchFirstLoot", "3010 BaseCraftBackpackOpenRecipes",
                         "3020 BaseChooseAllFilter", "3030 BaseSelectBackpack", "3040 BaseCraftBackpack",
                         "3050 BaseRemoveUnbreakableItemsAfterCraftBackpack", "3055 BaseWaitBeforeCloseInventory",
                         "3060 BaseCloseInventoryAfterBackpackCraft"}));
}

} // namespace
} // namespace Tests::TutorialBase::BaseMissionBindingTest
