// The House chapter's steps as its installer binds them: each is built by the container from the
// scene's services and reached as a tutorial step, in binding order.

#include "HouseWorld.h"
#include "progression/tutorial/search/SearchWorld.h"

#include "ecs/Command/CommandContext.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "platform/di/Container.h"
#include "progression/tutorial/TutorialData.h"
#include "progression/tutorial/chapters/house/HouseDogTutorialSteps.h"
#include "progression/tutorial/chapters/house/HouseDoorTutorialSteps.h"
#include "progression/tutorial/chapters/house/HouseLeavingTutorialSteps.h"
#include "progression/tutorial/chapters/house/HouseShelfTutorialSteps.h"
#include "progression/tutorial/chapters/house/HouseShovelTutorialSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace Tests::TutorialHouse::HouseBindingTest {
namespace {

using namespace Ecs::Tutorial::House;
using namespace Ecs::Tutorial::House::GoToDoorSteps;

// Binds the objects of a HouseWorld and a SearchWorld to one container, then the chapter's step
// classes, and compares the resolved steps with a fixed list of indexes and ids. BindSteps runs
// its Bind calls from left to right, and the list is expected in that same order, so a step that
// is added, moved or renumbered must be changed in both places. The second test needs no
// container: it constructs steps by hand from the world's members and reads their values directly.
template <typename... TSteps>
void BindSteps(Platform::Di::Container& container) {
    (container.Bind<TSteps>(), ...);
}

TEST(HouseBinding, TheContainerBuildsEveryBoundStepFromTheScenesServices) {
    HouseWorld world;
    // Only the fsm is taken from this second world; the remaining services come from HouseWorld,
    // apart from the tutorial data.
    TutorialSearchTests::SearchWorld search;
    Ecs::Duderos::Tutorial::TutorialData data;
    // Last, so that it lets its instances go before they end.
    Platform::Di::Container container("HouseTutorial");

    container.BindInstance(world.dudero);
    container.BindInstance(world.actions);
    container.BindInstance(world.structures);
    container.BindInstance(world.game);
    container.BindInstance(world.contexts.command());
    container.BindInstance(world.Deferred());
    container.BindInstance(world.navigator);
    container.BindInstance(world.tutorialProvider);
    container.BindInstance(world.signals);
    // As ties the world's clock to the ITime interface; the statistics, the inventory and the
    // builder below are bound to interfaces in the same way.
    container.BindInstance(world.time).As<Platform::Engine::ITime>();
    container.BindInstance(world.statistics).As<Zelk::Statistics::IStatistics>();
    container.BindInstance(world.inventory).As<Ecs::Storekeeper::IPlayerInventory>();
    container.BindInstance(world.builder).As<Ecs::Structures::IStructureBuilder>();
    container.BindInstance(search.fsm);
    container.BindInstance(data);

    // These 21 classes stand in binding order, not in the order of their indexes: 3050 comes
    // before 3040, and 8004 lies between 4020 and 4010.
    BindSteps<HouseWaitHudAfterShowCarTutorialStep, HouseShowNeedGetIntoHouseTutorialStep,
              HouseGoToFirstHouseTutorialStep, HouseGoToFirstHouseOpenDoorTutorialStep,
              HousePickUpAllFirstShelfTutorialStep, HouseOpenFirstShelfTutorialStep, HouseOpenDogDialogue2TutorialStep,
              HouseGoToFirstShelfTutorialStep, HouseDismantleBarricadeTutorialStep, HouseGoToFirstBarricadeTutorialStep,
              HouseGoToShovelTutorialStep, HousePickUpShovelTutorialStep, HouseHealDogTutorialStep,
              HouseGoHomePressTutorialStep, HouseGotoMapPressTutorialStep, HouseGotoMapTutorialStep,
              HousePauseBeforeGoToBaseTutorialStep, HousePressAutoGotoMapTutorialStep,
              HouseCloseDialogueAfterHealDogTutorialStep, HouseGoToDogTutorialStep, HouseGoToBaseTutorialStep>(
        container);

    // Each entry pairs the index with the id, for example "2010 HouseGotoShovel". The id is a
    // value of its own and need not match the class name, which here is spelled
    // HouseGoToShovelTutorialStep.
    std::vector<std::string> steps;
    for (ITutorialStep* step : container.ResolveAll<ITutorialStep>())
        steps.push_back(std::to_string(step->Index()) + " " + step->Id());
    EXPECT_EQ(steps, (std::vector<std::string>{"1010 HouseWaitHudAfterShowCar",
                                               "1020 HouseShowNeedGetIntoHouse",
                                               "1030 HouseGoToFirstHouse",
                                               "1040 HouseGoToFirstHouseOpenDoor",
                                               "3050 HousePickUpAllFirstShelf",
                                               "3040 HouseOpenFirstShelf",
                                               "3070 HouseOpenDogDialogue2",
                                               "3030 HouseGoToFirstShelf",
                                               "2040 HouseDismantleBarricade",
                                               "2030 HouseGoToFirstBarricade",
                                               "2010 HouseGotoShovel",
                                               "2020 HousePickUpShovel",
                                               "3090 HouseHealDog",
                                               "4040 HouseGoHomePress",
                                               "4030 HouseGotoMapPress",
                                               "4020 HouseGotoMap",
                                               "8004 HousePauseBeforeGoToBase",
                                               "4010 HousePressAutoGotoMap",
                                               "3080 HouseCloseDialogueAfterHealDog",
                                               "3060 HouseGoToDog",
                                               "8005 HouseGoToBase"}));
}

// The classes no installer binds are built with their values all the same.
TEST(HouseBinding, TheUnboundStepsAreBuiltWithTheirIndexesIdsAndValues) {
    HouseWorld world;
    // The steps are built straight from the world's members, so a changed constructor breaks the
    // build here and not in the container.
    HouseGoToSecondShelfTutorialStep goTo{{world.structures, world.actions, world.dudero}};
    HouseOpenSecondShelfTutorialStep open{{world.dudero, world.actions}};
    HouseCloseDialogueAfterShowDogTutorialStep close{{world.dudero}};
    HouseEmptyTutorialStep empty;
    // This class is not constructed in the test. The compiler checks that it leaves no pure
    // virtual method open, and its index and id are read below as static constants, which needs no
    // object.
    static_assert(!std::is_abstract_v<HousePickUpAllSecondShelfTutorialStep>);

    std::vector<std::string> steps;
    // Pointers to the base type let one loop read four different classes through the ITutorialStep
    // interface. The steps are locals that outlive the vector, so nothing here owns them.
    for (ITutorialStep* step : std::vector<ITutorialStep*>{&goTo, &open, &close, &empty})
        steps.push_back(std::to_string(step->Index()) + " " + step->Id());
    // The last id is EmptyTutorial, without the House that its class name starts with.
    EXPECT_EQ(steps, (std::vector<std::string>{"90 HouseGoToSecondShelf", "100 HouseOpenSecondShelf",
                                               "3020 HouseCloseDialogueAfterShowDog", "5000 EmptyTutorial"}));
    EXPECT_EQ(HousePickUpAllSecondShelfTutorialStep::StepIndex, 110);
    EXPECT_EQ(HousePickUpAllSecondShelfTutorialStep::StepId, "HousePickUpAllSecondShelf");
    // The walk and the opening aim at the same crate: the action's name is this structure name
    // followed by "#SearchShelf". If the crate is renamed, both values have to change together.
    EXPECT_EQ(goTo.Name(), "HouseOne.GroundFloor.Storage.Crate_Storage");
    EXPECT_EQ(open.ActionName(), "HouseOne.GroundFloor.Storage.Crate_Storage#SearchShelf");
    EXPECT_TRUE(open.IsLinkStructure());
    EXPECT_EQ(close.OpenOrClosedPanel(), "Root.Dialogue");
    // The step names a panel but offers no close button, so code that uses CloseButton has to
    // allow for null.
    EXPECT_EQ(close.CloseButton(), nullptr);
    EXPECT_FALSE(close.IsWaitOpen());

    // The empty step has no condition to wait for: its first Execute after Enter already returns
    // Success. Exit is called as well, to go through the whole cycle of a step.
    empty.Enter();
    EXPECT_EQ(empty.Execute(), EPathProcessResult::Success);
    empty.Exit();
}

} // namespace
} // namespace Tests::TutorialHouse::HouseBindingTest
