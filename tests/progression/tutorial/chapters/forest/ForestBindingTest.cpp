// The Forest chapter's classes as its installer binds them: each is built by the container from the
// scene's services and reached as a tutorial step (the rank line as a result line), in binding
// order.

#include "ForestWorld.h"
#include "progression/tutorial/search/SearchWorld.h"

#include "platform/di/Container.h"
#include "progression/tutorial/TutorialData.h"
#include "progression/tutorial/chapters/forest/ForestTutorialRangS.h"
#include "ui/inventory/repair/RepairPresenters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tests::TutorialForest::ForestBindingTest {
namespace {

using namespace Ecs::Duderos::Tutorial;
using namespace Ecs::Tutorial::Forest;
using Ecs::Duderos::Tutorial::Forest::ForestTutorialRangS;

// Fills one container with the objects of a ForestWorld and a SearchWorld, binds the chapter's
// classes to it and resolves them through their interfaces, so that a constructor dependency the
// scene does not offer shows up here. The instances go in first, then the classes, and the two
// ResolveAll calls read them back. BindAll folds over the comma operator, which runs the Bind
// calls from left to right; the expected list of steps relies on that order.
template <typename... TClasses>
void BindAll(Platform::Di::Container& container) {
    (container.Bind<TClasses>(), ...);
}

TEST(ForestBinding, TheContainerBuildsEveryBoundClassFromTheScenesServices) {
    ForestWorld world;
    // A second world beside the first: it supplies the storekeeper, the container manipulator and
    // the fsm, which are bound from its members further down.
    TutorialSearchTests::SearchWorld search;
    Ecs::Duderos::Tutorial::TutorialData data;
    Ui::Repair::OrganizerContextMenuPresenter menu;
    // Last, so that it lets its instances go before they end.
    Platform::Di::Container container("ForestTutorial");

    container.BindInstance(world.dudero);
    container.BindInstance(world.game);
    container.BindInstance(world.structures);
    container.BindInstance(world.actions);
    container.BindInstance(world.contexts.command());
    container.BindInstance(world.tutorialProvider);
    container.BindInstance(world.sharedProvider);
    container.BindInstance(world.quests);
    // As ties the test's EntryStatistics to the IStatistics interface; the offer controller and
    // the container manipulator are bound to their interfaces in the same way.
    container.BindInstance(world.statistics).As<Zelk::Statistics::IStatistics>();
    container.BindInstance(world.offers).As<Ecs::Offers::IOfferController>();
    container.BindInstance(world.startupWindow);
    container.BindInstance(search.items.storekeeper);
    container.BindInstance(search.items.containerManipulator).As<Zelk::Storekeeper::IContainerManipulator>();
    container.BindInstance(menu);
    container.BindInstance(search.fsm);
    container.BindInstance(data);

    // Twelve classes are bound but eleven are tutorial steps: ForestTutorialRangS is resolved as
    // an ILocationResult instead. The order here must match the expected list, which does not
    // follow the indexes: 1050 comes first and 1001 fourth.
    BindAll<ForestTutorialRangS, ForestPressAutoGotoMapTutorialStep, ForestGotoMapTutorialStep,
            ForestPickUpAllTentTutorialStep, StartForestTutorialTutorialStep, ForestOpenTentTutorialStep,
            ForestGoToTentTutorialStep, FindNearestTreeTutorialStep, ForestWaitCompleteQuest7TutorialStep,
            ForestPreCompleteTutorialStep, ForestGotoMapPressTutorialStep, ForestGoHomePressTutorialStep>(container);

    // Index and id are joined in one string, since the index alone would not tell the steps apart:
    // 1030 occurs twice.
    std::vector<std::string> steps;
    for (ITutorialStep* step : container.ResolveAll<ITutorialStep>())
        steps.push_back(std::to_string(step->Index()) + " " + step->Id());
    EXPECT_EQ(steps, (std::vector<std::string>{"1050 ForestPressAutoGotoMap", "1060 ForestGotoMap",
                                               "1030 ForestPickUpAllTent", "1001 StartForestTutorial",
                                               "1005 ForestOpenTent", "1004 ForestGoToTent", "1003 FindNearestTree",
                                               "1010 ForestWaitCompleteQuest7", "1040 ForestPreComplete",
                                               "1020 ForestGotoMapPress", "1030 ForestGoHomePress"}));
    const auto results = container.ResolveAll<Saves::ILocationResult>();
    // Stops the test unless exactly one result line was resolved, because results[0] is read next.
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0]->Type(), Saves::ELocationResultParameterType::ForceValue);
}

} // namespace
} // namespace Tests::TutorialForest::ForestBindingTest
