// Quest 7, the workbench, the water filler and the dog house as the chapter's installer binds them:
// each is built by the container from the scene's services and reached as a tutorial step, in
// binding order.

#include "WorkshopWorld.h"

#include "ecs/Command/CommandContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "platform/di/Container.h"
#include "progression/tutorial/chapters/base/BaseQuestTutorialSteps.h"
#include "progression/tutorial/chapters/base/BaseScoutTutorialSteps.h"
#include "progression/tutorial/chapters/base/BaseWorkshopTutorialSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tests::TutorialBase::BaseWorkshopBindingTest {
namespace {

using namespace Ecs::Duderos::Tutorial;
namespace Base = Ecs::Tutorial::Base;
namespace Water = Ecs::Duderos::Tutorial::WaterCatcher;
namespace Dog = Ecs::Duderos::Tutorial::DogTutorial;
namespace Nails = Ecs::Duderos::Tutorial::CraftNails;
namespace Scout = Ecs::Duderos::Tutorial::Quest5;

// Binds each type of the pack with a fold over the comma operator, which evaluates strictly from
// left to right. The order of the template arguments is therefore the binding order, and the test
// below relies on that when it compares the resolved steps with a fixed sequence.
template <typename... TSteps>
void BindSteps(Platform::Di::Container& container) {
    (container.Bind<TSteps>(), ...);
}

// Binds the services, binds the steps by type alone, then asks for all of them through the common
// interface. Since no step is constructed by hand, a constructor whose arguments cannot be met
// from the bindings shows up here, as does a type that is not reachable as ITutorialStep. No step
// is entered, so the test says nothing about how the steps behave.
TEST(BaseWorkshopBinding, TheContainerBuildsEveryBoundStepFromTheScenesServices) {
    WorkshopWorld world;
    // Last, so that it lets its instances go before they end.
    Platform::Di::Container container("BaseTutorial");

    // These bindings supply the constructor arguments of the steps bound further down. They refer
    // to objects owned by the world, and the steps get those same objects. A step that starts to
    // take another service needs a binding for it in this list as well.
    container.BindInstance(world.dudero);
    container.BindInstance(world.actions);
    container.BindInstance(world.structures);
    container.BindInstance(world.game);
    container.BindInstance(world.items);
    container.BindInstance(world.buildings);
    container.BindInstance(world.deferred);
    // The command and storekeeper contexts come from the world's set of contexts through
    // accessors, whereas the entries before them are members of the world itself.
    container.BindInstance(world.contexts.command());
    container.BindInstance(world.contexts.storekeeper());
    container.BindInstance(world.navigator);
    container.BindInstance(world.inventoryPanel);
    container.BindInstance(world.contextMenu);
    container.BindInstance(world.questProvider);
    container.BindInstance(world.tutorialProvider);
    container.BindInstance(world.sharedProvider);
    container.BindInstance(world.daily);
    container.BindInstance(world.filler);
    // Bound under the interface as well, because the world holds a concrete test class while the
    // steps ask for IStatistics. The pantry on the next line is bound through its interface for
    // the same reason.
    container.BindInstance(world.statistics).As<Zelk::Statistics::IStatistics>();
    container.BindInstance(world.pantry).As<Ecs::Storekeeper::IPlayerInventoryAndChest>();

    // The order of this list is what the expected sequence below repeats, so a type that is moved,
    // added or removed here needs the same change there. It does not follow the order of play: the
    // steps after the dog come first, although their indices, 21010 and 21020, are the highest.
    BindSteps<BaseAfterDogGotoDiderTutorialStep, BaseAfterDogOpenDialogTutorialStep,
              BaseAfterHouseOpenDialogTutorialStep, BaseAfterWaterFillerGotoDiderTutorialStep,
              BaseAfterWaterFillerOpenDialogTutorialStep, BaseAfterWorkbenchGotoDiderTutorialStep,
              BaseAfterWorkbenchOpenDialogTutorialStep, BaseComeBackFromForestGotoDiderTutorialStep,
              BaseComeBackFromForestOpenDialogTutorialStep, BaseOpenDailyTutorialStep, BaseCheckQuestTutorialStep,
              BaseToHomeGotoExitToMapPressButtonTutorialStep, BaseToHomeGotoExitToMapTutorialStep,
              BaseToHomePressAutoGotoMapTutorialStep, BaseBuildingBuildWaterFillerTutorialStep,
              WaterFiller::GotoWaterFiller::BaseGotoWaterFillerTutorialStep,
              Water::GotoWaterCatcher::BaseGoToWaterFillerHoldJoystickTutorialStep,
              Water::GotoWaterCatcher::BaseOpenWaterFillerTutorialStep,
              Water::CraftWater::BaseClosePanelAfterCraftWaterTutorialStep,
              Water::CraftWater::BaseCraftWaterRecipeTutorialStep, Water::CraftWater::BaseTakeWaterTutorialStep,
              Dog::BaseGoToDogTutorialStep, Nails::BaseTakeNailsTutorialStep, Dog::BaseOpenDogTutorialStep,
              Dog::BaseUnlockDogTutorialStep, Scout::AddFirstItemTutorialStep, Scout::BaseScoutClosePanelTutorialStep,
              Scout::ScoutSelectFirstItemTutorialStep, Dog::BaseScoutAcceptBranchAndRopeTutorialStep,
              Nails::BaseSelectNailsRecipeTutorialStep, Nails::BaseCraftNailsRecipeTutorialStep,
              Nails::BaseClosePanelAfterCraftNailsTutorialStep, BaseBuildingCloseWaterFillerTutorialStep,
              BaseBuildingOpenWaterFillerTutorialStep, BaseBuildingSelectWaterFillerTutorialStep,
              BuildingWaterFillerSelectFiltersTutorialStep, BaseBuildingBuildWorkbenchTutorialStep,
              BaseBuildingCloseWorkbenchTutorialStep, BaseBuildingOpenWorkbenchTutorialStep,
              BaseBuildingSelectWorkbenchTutorialStep, BuildingWorkbenchSelectFiltersTutorialStep,
              Workbench::GotoWorkbench::BaseGotoWorkbenchTutorialStep,
              BuildWorkbench::BaseGoToWorkbenchHoldJoystickTutorialStep, BuildWorkbench::BaseOpenWorkbenchTutorialStep,
              Base::BaseQuest7GotoExitToMapTutorialStep, Base::BaseQuest7StartedTutorialStep,
              Base::BaseAfterForestQuest7CompleteTutorialStep>(container);

    std::vector<std::string> steps;
    // Resolving by the interface yields each bound step once, in binding order. Joining index and
    // id into one string lets a single comparison check both values together with the position,
    // and a mismatch prints readable text.
    for (ITutorialStep* step : container.ResolveAll<ITutorialStep>())
        steps.push_back(std::to_string(step->Index()) + " " + step->Id());
    // Comparing whole vectors also catches a missing or an extra step. The thousands group a stage
    // and the smaller digits order it: at the workbench 13010 holds the joystick, 13020 walks,
    // 13030 opens, 13040 selects, 13050 crafts, 13060 takes and 13070 closes. An index is not
    // unique, since 11010 and 11020 each occur twice with different ids. Nor does an id always
    // follow its type's name: BaseGoToDogTutorialStep answers GoToDog, and
    // BaseScoutAcceptBranchAndRopeTutorialStep answers ScoutAccept.
    EXPECT_EQ(steps, (std::vector<std::string>{"21010 BaseAfterDogGotoDider",
                                               "21020 BaseAfterDogOpenDialog",
                                               "19020 BaseAfterHouseOpenDialog",
                                               "17010 BaseAfterWaterFillerGotoDider",
                                               "17020 BaseAfterWaterFillerOpenDialog",
                                               "14010 BaseAfterWorkbenchGotoDider",
                                               "14020 BaseAfterWorkbenchOpenDialog",
                                               "11010 BaseComeBackFromForestGotoDider",
                                               "11020 BaseComeBackFromForestOpenDialog",
                                               "11020 BaseOpenDaily",
                                               "11010 BaseCheckQuest",
                                               "18030 BaseToHomeGotoExitToMapPressButton",
                                               "18020 BaseToHomeGotoExitToMap",
                                               "18010 BaseToHomePressAutoGotoMap",
                                               "15040 BaseBuildingBuildWaterFiller",
                                               "16020 BaseGotoWaterFiller",
                                               "16010 BaseGoToWaterFillerHoldJoystick",
                                               "16030 BaseOpenWaterFiller",
                                               "16070 BaseClosePanelAfterCraftWater",
                                               "16050 BaseCraftWaterRecipe",
                                               "16060 BaseTakeWater",
                                               "20020 GoToDog",
                                               "13060 BaseTakeNails",
                                               "20030 OpenDog",
                                               "20010 BaseUnlockDog",
                                               "20050 AddFirstItem",
                                               "20070 ClosePanel",
                                               "20040 ScoutSelectFirstItem",
                                               "20060 ScoutAccept",
                                               "13040 BaseSelectNailsRecipe",
                                               "13050 BaseCraftNailsRecipe",
                                               "13070 BaseClosePanelAfterCraftNails",
                                               "15050 BaseBuildingCloseWaterFiller",
                                               "15010 BaseBuildingOpenWaterFiller",
                                               "15030 BaseBuildingSelectWaterFiller",
                                               "15020 BaseBuildingWaterFillerSelectFilters",
                                               "12040 BaseBuildingBuildWorkbench",
                                               "12050 BaseBuildingCloseWorkbench",
                                               "12010 BaseBuildingOpenWorkbench",
                                               "12030 BaseBuildingSelectWorkbench",
                                               "12020 BaseBuildingWorkbenchSelectFilters",
                                               "13020 BaseGotoWorkbench",
                                               "13010 BaseGoToWorkbenchHoldJoystick",
                                               "13030 BaseOpenWorkbench",
                                               "10010 BaseQuest7GotoExitToMap",
                                               "10005 BaseQuest7Started",
                                               "10020 BaseAfterForestQuest7Complete"}));
}

} // namespace
} // namespace Tests::TutorialBase::BaseWorkshopBindingTest
