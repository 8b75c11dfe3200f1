// The arrival's, first chest's and first fight's steps as the chapter's installer binds them: each
// is built by the container from the scene's services and reached as a tutorial step, in binding
// order.

#include "ArrivalWorld.h"

#include "platform/di/Container.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "progression/tutorial/chapters/base/BaseArrivalTutorialSteps.h"
#include "progression/tutorial/chapters/base/BaseFirstFightTutorialSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tests::TutorialBase::BaseArrivalBindingTest {
namespace {

using namespace Ecs::Duderos::Tutorial;
using namespace Ecs::Tutorial::Base;

// Checks in one test that a container can build the arrival, chest and first-fight steps and hand
// them out as ITutorialStep. Services go in as instances taken from an ArrivalWorld, then the step
// types go in through BindSteps, whose fold over the comma operator binds them from left to right.
// Resolving the interface then yields the list that is compared, so the order of the template
// arguments is part of what is tested.
template <typename... TSteps>
void BindSteps(Platform::Di::Container& container) {
    (container.Bind<TSteps>(), ...);
}

TEST(BaseArrivalBinding, TheContainerBuildsEveryBoundStepFromTheScenesServices) {
    ArrivalWorld world;
    // Declared ahead of the container because it is bound as an instance too: locals end in
    // reverse order, so it is still alive while the container goes.
    Dialogs::DialogsDatabase dialogs;
    // Last, so that it lets its instances go before they end.
    Platform::Di::Container container("BaseTutorial");

    // An instance bound without As is registered under its own type, which is what a step asking
    // for that class needs.
    container.BindInstance(world.dudero);
    container.BindInstance(world.actions);
    container.BindInstance(world.structures);
    container.BindInstance(world.game);
    container.BindInstance(world.contexts.storekeeper());
    container.BindInstance(world.contexts.deferredMessage());
    container.BindInstance(world.navigator);
    // From here on As names the interface under which the instance is found. The stash, for one,
    // is reached as Trade::IStorage, so the steps never depend on the recording class.
    container.BindInstance(world.windows).As<Tarvesk::Windows::IWindowOpener>();
    container.BindInstance(world.input).As<Imra::SimpleUi::IInputModule>();
    container.BindInstance(world.time).As<Platform::Engine::ITime>();
    container.BindInstance(world.statistics).As<Zelk::Statistics::IStatistics>();
    container.BindInstance(world.stash).As<Trade::IStorage>();
    container.BindInstance(world.offers).As<Ecs::Offers::IOfferController>();
    container.BindInstance(world.saves).As<Saves::ISaveBridge>();
    container.BindInstance(world.panel).As<Ecs::Duderos::ITutorialPanel>();
    container.BindInstance(world.containers).As<Zelk::Storekeeper::IContainerManipulator>();
    container.BindInstance(world.contextMenu);
    container.BindInstance(world.enterName);
    container.BindInstance(world.rateUs);
    container.BindInstance(dialogs);

    // This order has to match the expected list below entry by entry. It is not sorted by index:
    // 1080 comes first and 900 fourth.
    BindSteps<BaseRotateCameraTutorialStep, BaseDiderStartDialogueTutorialStep, BaseWaitHudStartDialogueTutorialStep,
              BaseGiveFreeReviveKitTutorialStep, BaseWaitOpenHudAfterDialogueDiderTutorialStep,
              BaseGoToEnemyTutorialBase, BaseGoToWeaponTutorialStep, BaseHoldJoystickToMoveTutorialStep,
              BaseKillFirstEnemyTutorialStep, BaseOpenDiderDialogueAfterKillingFirstEnemyTutorialStep,
              BaseSelectInputNameFieldTutorialStep, BaseTakeWeaponTutorialStep, BaseConfirmInputNameFieldTutorialStep,
              ResetCoinsOfferTutorialStep, BaseGoToHolderTutorialStep, BaseHolderHoldJoystickTutorialStep,
              BaseHolderPickUpAllTutorialStep, BaseOpenFirstDialogueTutorialStep, BaseOpenHolderTutorialStep,
              BaseWaitRateUsCompleteTutorialStep, BaseWaitRateUsTutorialStep>(container);

    std::vector<std::string> steps;
    // Index and id are joined because the index alone does not identify a step: 1030 belongs to
    // both BaseDiderStartDialogue and BaseOpenHolder, 1040 to both BaseWaitOpenHud and
    // BaseHolderPickUpAll.
    for (ITutorialStep* step : container.ResolveAll<ITutorialStep>())
        steps.push_back(std::to_string(step->Index()) + " " + step->Id());
    // Comparing whole vectors catches a step that is missing, bound twice or moved, as well as a
    // changed index or id. An id is not always the class name without its suffix:
    // BaseWaitOpenHudAfterDialogueDiderTutorialStep reports BaseWaitOpenHud.
    EXPECT_EQ(steps, (std::vector<std::string>{"1080 BaseRotateCamera",
                                               "1030 BaseDiderStartDialogue",
                                               "1029 BaseWaitHudStartDialogue",
                                               "900 BaseGiveFreeReviveKit",
                                               "1040 BaseWaitOpenHud",
                                               "1090 BaseGoToEnemy",
                                               "1060 BaseGoToWeapon",
                                               "1050 BaseHoldJoystickToMove",
                                               "1100 BaseKillFirstEnemy",
                                               "1110 BaseOpenDiderDialogueAfterKillingFirst",
                                               "1120 BaseSelectInputNameField",
                                               "1070 BaseTakeWeapon",
                                               "1130 BaseConfirmInputNameField",
                                               "910 ResetCoinsOffer",
                                               "1020 BaseGoToHolder",
                                               "1010 BaseHolderHoldJoystick",
                                               "1040 BaseHolderPickUpAll",
                                               "1005 BaseOpenFirstDialogue",
                                               "1030 BaseOpenHolder",
                                               "1008 BaseWaitRateUsComplete",
                                               "1007 BaseWaitRateUs"}));
}

} // namespace
} // namespace Tests::TutorialBase::BaseArrivalBindingTest
