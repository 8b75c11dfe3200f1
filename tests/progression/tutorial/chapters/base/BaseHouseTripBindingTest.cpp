// Dider's third talk, the mutation, the way to the House, the dog back home and the daily drop as
// the chapter's installer binds them: each is built by the container from the scene's and the
// project's services and reached as a tutorial step, in binding order.

#include "DogWorld.h"
#include "HouseTripWorld.h"

#include "platform/di/Container.h"
#include "progression/tutorial/chapters/base/BaseDailyDropTutorialSteps.h"
#include "progression/tutorial/chapters/base/BaseDogFollowTutorialSteps.h"
#include "progression/tutorial/chapters/base/BaseDogTutorialSteps.h"
#include "progression/tutorial/chapters/base/BaseHouseTripTutorialSteps.h"
#include "progression/tutorial/chapters/base/BaseMutationTutorialSteps.h"
#include "support/economy/AnsweringOfferController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tests::TutorialBase::BaseHouseTripBindingTest {
namespace {

using namespace Ecs::Duderos::Tutorial;
using namespace Ecs::Tutorial::Base;

// The fold over the comma operator binds from left to right, so the order of the template
// arguments is the binding order that the test compares. An empty list binds nothing.
template <typename... TSteps>
void BindSteps(Platform::Di::Container& container) {
    (container.Bind<TSteps>(), ...);
}

// The steps are built and asked for their index and id, but never entered. What is tested is that
// the container can supply every constructor argument, so a step that gains a new dependency needs
// that service bound here too.
TEST(BaseHouseTripBinding, TheContainerBuildsEveryBoundStepFromTheServices) {
    DogWorld world;
    // The trade inventory, the saves and the offer controller are locals beside the world, and the
    // container is given references to them. Like the world, they must be declared above it,
    // because locals are destroyed in reverse order.
    Support::Economy::CountingInventory trade;
    RecordingSaves saves;
    Platform::Di::SignalBus signals{"BaseTutorial"};
    ::Shared::MapContextProvider map{Platform::Di::byHand, world.contexts.map()};
    ::Shared::OffersContextProvider offers{Platform::Di::byHand, world.contexts.offers()};
    Support::Economy::AnsweringOfferController offerController;
    // Made by hand and bound as a finished instance, like the map and offers providers above, so
    // the container does not have to work out its nested arguments.
    Ecs::Structures::ShowExitStrategy exitStrategy{{{}}};
    // Last, so that it lets its instances go before they end.
    Platform::Di::Container container("BaseTutorial");

    // The instances bound without As are found under their own type. The steps therefore work on
    // the very contexts the world owns, not on copies made for the container.
    container.BindInstance(world.dudero);
    container.BindInstance(world.actions);
    container.BindInstance(world.structures);
    container.BindInstance(world.game);
    container.BindInstance(world.items);
    container.BindInstance(world.storekeeper);
    container.BindInstance(world.contexts.umpire());
    container.BindInstance(world.contexts.command());
    container.BindInstance(world.contexts.deferredMessage());
    container.BindInstance(world.navigator);
    container.BindInstance(world.inventoryPanel);
    container.BindInstance(world.contextMenu);
    container.BindInstance(world.dialogs);
    container.BindInstance(world.tutorialProvider);
    container.BindInstance(world.sharedProvider);
    container.BindInstance(world.npcProvider);
    container.BindInstance(map);
    container.BindInstance(offers);
    container.BindInstance(signals);
    container.BindInstance(exitStrategy);
    // The steps ask for the interface and not for the test's own class, so the type named in As
    // has to be the one written in their constructors.
    container.BindInstance(world.time).As<Platform::Engine::ITime>();
    container.BindInstance(world.statistics).As<Zelk::Statistics::IStatistics>();
    // One pantry answers for both interfaces, so a step that takes the wider one and a step that
    // takes the narrower one see the same items.
    container.BindInstance(world.pantry)
        .As<Ecs::Storekeeper::IPlayerInventoryAndChest>()
        .As<Ecs::Storekeeper::IPlayerInventory>();
    // Trade::IInventory is a different interface from the player inventory above, and a separate
    // object stands behind it.
    container.BindInstance(trade).As<Trade::IInventory>();
    container.BindInstance(saves).As<Saves::ISaveBridge>();
    container.BindInstance(offerController).As<Ecs::Offers::IOfferController>();
    container.BindInstance(world.factory).As<Zelk::Storekeeper::IItemsFactory>();
    container.BindInstance(world.stacks).As<Zelk::Storekeeper::IStackManipulator>();

    // The order is neither by index nor by name, and the expected list below repeats it line by
    // line. A step added, removed or moved here needs the same change at the same place there.
    BindSteps<BaseEndQuest2TutorialStep, BaseDailyDropClaimTutorialStep, BaseGoToDailyDropHoldJoystickTutorialStep,
              BaseGoToDailyDropTutorialStep, BaseOpenDailyDropTutorialStep, ResetNecrodogOfferTutorialStep,
              BaseWaitOpenPetInventoryAfterCraftDogBackpackTutorialStep, BaseAfterHealDogTutorialStep,
              BaseChooseAllFilterDogBackpackTutorialStep, BaseCraftDogBackpackOpenRecipesTutorialStep,
              BaseCraftDogBackpackTutorialStep, BaseGoToDogAfterCraftBackpackDogTutorialStep,
              BaseGoToDogAfterHouseTutorialStep, ClaimFirstDailyDropTutorialStep, BaseGoToDider5TutorialStep,
              BaseOpenInventoryWindowDogBackpackTutorialStep, BaseResetHouseTutorialPresetTutorialStep,
              BaseSelectDogBackpackBlueprintTutorialStep, BaseSelectDogBackpackTutorialStep,
              BaseUseDogBackpackTutorialStep, BaseUseTakeFoodDogTutorialStep, BaseWaitOpenDialogue5TutorialStep,
              BaseOpenDialogueAfterHealDogTutorialStep, BasePauseOpenDiderDialogue3TutorialStep,
              BaseWaitCloseDialogue3TutorialStep, BaseAddMutationPointTutorialStep, BaseMutationCloseTutorialStep,
              BaseOpenMutationWindowTutorialStep, BaseSelectMutationTutorialStep,
              BaseSelectUpgradeMutationButtonTutorialStep, BaseOpenDiderDialogue3TutorialStep,
              BaseUpgradeMutationTutorialStep, BaseSelectOpenMutationsTutorialStep, BaseAddExpToNewLevelTutorialStep,
              BaseGoToDiderHoldJoystick3TutorialStep, BaseGoToDider3TutorialStep, BaseGoToHouseTutorialStep,
              BaseGotoExitToMapPressButtonTutorialStep, BasePressAutoGotoMapTutorialStep>(container);

    // Each step becomes one line of index and id, such as "7010 BaseEndQuest2". The index alone
    // would not do, because it repeats: 9010 belongs to three of these steps and 7010 to two.
    std::vector<std::string> steps;
    // The steps were bound by their concrete types only, yet they are asked for here through the
    // shared base, so the container has to find each of them as an ITutorialStep.
    for (ITutorialStep* step : container.ResolveAll<ITutorialStep>())
        steps.push_back(std::to_string(step->Index()) + " " + step->Id());
    // Comparing whole vectors checks the number, the order and the text at once. The ids are
    // written out and not taken from the class names, since they can differ:
    // BaseGoToDogAfterCraftBackpackDogTutorialStep reports BaseGoToDogAfterCraftDogBackpack. The
    // extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(steps, (std::vector<std::string>{"7010 BaseEndQuest2",
                                               "9040 BaseDailyDropClaim",
                                               "9010 BaseGoToDailyDropHoldJoystick",
                                               "9020 BaseGoToDailyDrop",
                                               "9030 BaseOpenDailyDrop",
                                               "9080 ResetNecrodogOffer",
                                               "9060 BaseWaitOpenPetInventoryAfterCraftDogBackpack",
                                               "9005 BaseAfterHealDog",
                                               "9012 BaseChooseAllFilterDogBackpack",
                                               "9011 BaseCraftDogBackpackOpenRecipes",
                                               "9014 BaseCraftDogBackpack",
                                               "9050 BaseGoToDogAfterCraftDogBackpack",
                                               "9015 BaseGoToDogAfterHouse",
                                               "9007 ClaimFirstDailyDrop",
                                               "9009 BaseGoToDider5",
                                               "9020 BaseOpenInventoryWindowDogBackpack",
                                               "9006 BaseResetHouseTutorialPreset",
                                               "9013 BaseSelectDogBackpackBlueprint",
                                               "9030 BaseSelectDogBackpack",
                                               "9040 BaseUseDogBackpack",
                                               "9070 BaseUseTakeFoodDog",
                                               "9010 BaseWaitOpenDialogue5",
                                               "9010 BaseOpenDialogueAfterHealDog",
                                               "7029 BasePauseOpenDiderDialogue3",
                                               "7040 BaseWaitCloseDialogue3",
                                               "7210 BaseAddMutationPoint",
                                               "7260 BaseMutationClose",
                                               "7220 BaseOpenMutationWindow",
                                               "7230 BaseSelectMutation",
                                               "7250 BaseSelectUpgradeMutationButton",
                                               "7030 BaseOpenDiderDialogue3",
                                               "7240 BaseUpgradeMutation",
                                               "7120 BaseSelectOpenMutations",
                                               "7110 BaseAddExpToNewLevel",
                                               "7010 BaseGoToDiderHoldJoystick3",
                                               "7020 BaseGoToDider3",
                                               "8005 BaseGoToHouse",
                                               "8030 BaseGotoExitToMapPressButton",
                                               "8010 BasePressAutoGotoMap"}));
}

} // namespace
} // namespace Tests::TutorialBase::BaseHouseTripBindingTest
