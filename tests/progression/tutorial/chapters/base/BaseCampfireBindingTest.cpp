// The talks with Dider, the campfire's and the first meal's steps as the chapter's installer binds
// them: each is built by the container from the scene's services and reached as a tutorial step, in
// binding order.

#include "CampfireWorld.h"

#include "platform/di/Container.h"
#include "progression/tutorial/chapters/base/BaseCampfireTutorialSteps.h"
#include "progression/tutorial/chapters/base/BaseMealTutorialSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tests::TutorialBase::BaseCampfireBindingTest {
namespace {

using namespace Ecs::Duderos::Tutorial;
using namespace Ecs::Tutorial::Base;
using Ecs::Duderos::Tutorial::Campfire::BaseOpenDiderDialogueAfterRepairCampfireTutorialStep;
using Ecs::Duderos::Tutorial::CraftMeat::BaseSelectMeatRecipeTutorialStep;

// Expands to one Bind call for each type in the pack. A fold over the comma operator runs its
// operands left to right, so the order of the template arguments is the order of registration. An
// empty pack compiles and binds nothing.
template <typename... TSteps>
void BindSteps(Platform::Di::Container& container) {
    (container.Bind<TSteps>(), ...);
}

// The steps are resolved through ITutorialStep and not by their own types, so the test covers
// three things at once: that the container can supply every constructor argument, that each
// binding is reachable by the interface, and that the resolved sequence keeps the binding order. A
// step that gains a new service in its constructor needs that service bound here too.
TEST(BaseCampfireBinding, TheContainerBuildsEveryBoundStepFromTheScenesServices) {
    CampfireWorld world;
    // Last, so that it lets its instances go before they end.
    Platform::Di::Container container("BaseTutorial");

    container.BindInstance(world.dudero);
    container.BindInstance(world.actions);
    container.BindInstance(world.structures);
    container.BindInstance(world.game);
    container.BindInstance(world.items);
    container.BindInstance(world.buildings);
    container.BindInstance(world.contexts.deferredMessage());
    container.BindInstance(world.navigator);
    container.BindInstance(world.organizer);
    container.BindInstance(world.inventoryPanel);
    container.BindInstance(world.contextMenu);
    container.BindInstance(world.dialogs);
    // From here on the instances are bound with As and an interface, so a step whose constructor
    // asks for ITime, IStatistics or IPlayerInventoryAndChest can be given the world's concrete
    // object without naming its type.
    container.BindInstance(world.time).As<Platform::Engine::ITime>();
    container.BindInstance(world.statistics).As<Zelk::Statistics::IStatistics>();
    container.BindInstance(world.pantry).As<Ecs::Storekeeper::IPlayerInventoryAndChest>();

    // The types are not sorted by index: BaseOpenCampfire (5030) is followed by
    // BaseCloseTalkToDider (5020). Moving a type here moves its line in the expected list, and a
    // step added here needs its line at the same position there.
    BindSteps<BaseGoToCampfireHoldJoystickTutorialStep, BaseGotoCampfireTutorialStep, BaseOpenCampfireTutorialStep,
              BaseCloseTalkToDiderTutorialStep, BaseOpenDiderDialogueAfterRepairCampfireTutorialStep,
              BaseSelectMeatRecipeTutorialStep, BaseTakeMeatTutorialStep, BaseCraftMeatRecipeTutorialStep,
              BaseBuildingSelectFiltersTutorialStep, BaseGoToDiderHoldJoystickTutorialStep, BaseGoToDiderTutorialStep,
              BaseOpenDiderDialogueTutorialStep, BasePauseOpenDiderDialogue2TutorialStep,
              BasePauseOpenDiderDialogueTutorialStep, BaseWaitCloseDialogueTutorialStep, BaseGoToDider2TutorialStep,
              BaseGoToDiderHoldJoystick2TutorialStep, BaseWaitCloseDialogue2TutorialStep,
              BaseOpenDiderDialogue2TutorialStep, BaseCloseCampfireTutorialStep, BaseInventoryCloseTutorialStep,
              BaseSelectGrilledMeatTutorialStep, BaseBuildingBuildCampfireTutorialStep, BaseBuildingCloseTutorialStep,
              BaseBuildingOpenTutorialStep, BaseBuildingSelectCampfireTutorialStep, BaseOpenInventoryWindowTutorialStep,
              BaseUseGrilledMeatTutorialStep>(container);

    std::vector<std::string> steps;
    // Each step is reduced to its index, a space and its id, for example "5010
    // BaseGoToCampfireHoldJoystick", so that a mismatch prints as readable text and not as
    // pointers.
    for (ITutorialStep* step : container.ResolveAll<ITutorialStep>())
        steps.push_back(std::to_string(step->Index()) + " " + step->Id());
    // Comparing the whole vector pins the count, the order, the indices and the ids together. An
    // index alone does not identify a step: 5010 and 5020 each occur twice, once for the way to
    // the campfire and once for the talk with Dider. Ids need not match the type's spelling
    // either: BaseGotoCampfireTutorialStep reports BaseGoToCampfire.
    EXPECT_EQ(steps, (std::vector<std::string>{"5010 BaseGoToCampfireHoldJoystick",
                                               "5020 BaseGoToCampfire",
                                               "5030 BaseOpenCampfire",
                                               "5020 BaseCloseTalkToDider",
                                               "5010 BaseOpenDiderDialogueAfterRepairCampfire",
                                               "5040 BaseSelectMeatRecipe",
                                               "5060 BaseTakeMeat",
                                               "5050 BaseCraftMeatRecipe",
                                               "4120 BaseBuildingSelectFilters",
                                               "4010 BaseGoToDiderHoldJoystick",
                                               "4020 BaseGoToDider",
                                               "4030 BaseOpenDiderDialogue",
                                               "4229 BasePauseOpenDiderDialogue2",
                                               "4029 BasePauseOpenDiderDialogue",
                                               "4040 BaseWaitCloseDialogue",
                                               "4220 BaseGoToDider2",
                                               "4210 BaseGoToDiderHoldJoystick2",
                                               "4240 BaseWaitCloseDialogue2",
                                               "4230 BaseOpenDiderDialogue2",
                                               "5070 BaseCloseCampfire",
                                               "6040 BaseInventoryClose",
                                               "6020 BaseSelectGrilledMeat",
                                               "4140 BaseBuildingBuildCampfire",
                                               "4150 BaseBuildingClose",
                                               "4110 BaseBuildingOpen",
                                               "4130 BaseBuildingSelectCampfire",
                                               "6010 BaseOpenInventoryWindow",
                                               "6030 BaseUseGrilledMeat"}));
}

} // namespace
} // namespace Tests::TutorialBase::BaseCampfireBindingTest
