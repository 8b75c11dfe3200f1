// The arrival's, first kill's and gate's steps as the chapter's installer binds them: each is built
// by the container from the scene's services and reached as a tutorial step, in binding order.

#include "FirstKillWorld.h"

#include "character/entities/buffs/BuffFactory.h"
#include "platform/di/Container.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "progression/quests/IQuestFactory.h"
#include "progression/tutorial/chapters/city/CityArrivalTutorialSteps.h"
#include "progression/tutorial/chapters/city/CityFirstKillTutorialSteps.h"
#include "progression/tutorial/chapters/city/CityGateTutorialSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tests::TutorialCity::CityArrivalBindingTest {
namespace {

using namespace Ecs::Tutorial::City;

// Takes the place of the quest factory and drops what it is asked to create. That is enough here,
// because the steps are only built and asked for their index and id, never run.
struct NoQuests final : Ecs::Quests::IQuestFactory {
    void Create(const Ecs::Quests::CreateQuestEntry&) override {}
    void ForceCreate(const Ecs::Quests::CreateQuestEntry&) override {}
};

// Binds the listed types one after another. A fold over the comma operator runs from left to
// right, so the order of the template arguments is the order of binding.
template <typename... TSteps>
void BindSteps(Platform::Di::Container& container) {
    (container.Bind<TSteps>(), ...);
}

// Gives the container the world's contexts and services, binds the steps by their concrete types,
// then asks for them by the shared step interface. The resulting list shows that each could be
// built and in which order they come.
TEST(CityArrivalBinding, TheContainerBuildsEveryBoundStepFromTheScenesServices) {
    FirstKillWorld world;
    // These three are not taken from the world, so the test owns them. The container is bound to
    // the objects themselves, which is why they are declared ahead of it.
    NoQuests quests;
    Ecs::Umpire::BuffFactory buffs;
    Dialogs::DialogsDatabase dialogs;
    // Last, so that it lets its instances go before they end.
    Platform::Di::Container container("CityTutorial");

    container.BindInstance(world.dudero);
    container.BindInstance(world.actions);
    container.BindInstance(world.structures);
    container.BindInstance(world.game);
    container.BindInstance(world.items);
    container.BindInstance(world.umpire);
    container.BindInstance(world.worldCanvas);
    // Taken straight from the world's set of contexts, unlike the ones above, which are reached
    // through members of the world.
    container.BindInstance(world.contexts.deferredMessage());
    container.BindInstance(world.navigator);
    // The steps ask for interfaces, so the test's own object is bound under the interface it
    // stands in for. The same goes for the other bindings with As; the contexts, the navigator and
    // the dialogs are bound under their own types.
    container.BindInstance(world.windows).As<Tarvesk::Windows::IWindowOpener>();
    container.BindInstance(world.input).As<Imra::SimpleUi::IInputModule>();
    container.BindInstance(world.time).As<Platform::Engine::ITime>();
    container.BindInstance(world.analytics).As<Zelk::Analytics::IAnalytics>();
    container.BindInstance(quests).As<Ecs::Quests::IQuestFactory>();
    container.BindInstance(buffs).As<Ecs::Umpire::IBuffFactory>();
    container.BindInstance(world.equipment).As<Trade::IEquipmentProvider>();
    container.BindInstance(world.weapons).As<Ecs::Games::Weapons::IWeaponChangeHelper>();
    container.BindInstance(world.inventory).As<Ecs::Storekeeper::IPlayerInventoryAndChest>();
    container.BindInstance(dialogs);

    // The order of this list is what the expected list below checks. A step added here needs its
    // line there, at the same place.
    BindSteps<CitySendStartTutorialAnalyticsTutorialStep, CityCreateFirstQuestTutorialStep,
              CityGoToEllieHoldJoystickTutorialStep, CityPlayerEnterInFirstTriggerTutorialStep,
              CityEllieMoveToStartPointTutorialStep, CityGoToEllieTutorialStep, CityActivateFirstCameraTutorialStep,
              CityPauseFirstDialogueWithEllieTutorialStep, CityWaitCloseDialogueTutorialStep,
              CityShowStealthAttackInfoWaitEnterTriggerTutorialStep, CityShowStealthAttackInfoMessageTutorialStep,
              CityOpenHudTutorialStep, CitySelectCrouchTutorialStep, CityGoToEnemyTutorialStep,
              CitySelectWeaponTutorialStep, CityKillFirstEnemyTutorialStep, CityDialogueAfterFirstKillTutorialStep,
              CityGotoGateWaitJoystickTutorialStep, CityGotoGateTutorialStep, CityOpenGateTutorialStep,
              CityKillGateTutorialStep, CityLockExperienceTutorialStep, CityEvaMoveToPointTutorialStep,
              CityActivateGateCameraTutorialStep, CityEvaOpenDialogueAfterOpenGateTutorialStep,
              CityWaitCloseDialogue2TutorialStep>(container);

    // Each entry joins index and id with a space, as in "5 CitySendStartTutorialAnalytics", so a
    // single comparison covers both values and the order.
    std::vector<std::string> steps;
    for (ITutorialStep* step : container.ResolveAll<ITutorialStep>())
        steps.push_back(std::to_string(step->Index()) + " " + step->Id());
    // Compared as a whole, so a missing, extra or swapped step fails the test. Nothing sorts the
    // steps by index before this: the numbers rise because the types are bound in that order, with
    // gaps such as 50 to 1024 and 1060 to 2004.
    EXPECT_EQ(steps, (std::vector<std::string>{"5 CitySendStartTutorialAnalytics",
                                               "6 CityCreateFirstQuest",
                                               "8 CityGoToEllieHoldJoystick",
                                               "9 CityPlayerEnterInFirstTrigger",
                                               "10 CityEllieMoveToStartPoint",
                                               "20 CityGoToEllie",
                                               "30 CityActivateFirstCamera",
                                               "40 CityPauseFirstDialogueWithEllie",
                                               "50 CityWaitCloseDialogue",
                                               "1024 CityShowStealthAttackInfoWaitEnterTrigger",
                                               "1025 CityShowStealthAttackInfoMessage",
                                               "1027 CityOpenHud",
                                               "1030 CitySelectCrouch",
                                               "1040 CityGoToEnemy",
                                               "1045 CitySelectWeapon",
                                               "1050 CityKillFirstEnemy",
                                               "1060 CityDialogueAfterFirstKill",
                                               "2004 CityGotoGateWaitJoystick",
                                               "2005 CityGotoGate",
                                               "2010 CityOpenGate",
                                               "2011 CityKillGate",
                                               "2015 CityLockExperience",
                                               "2020 CityEvaMoveToPoint",
                                               "2030 CityActivateGateCamera",
                                               "2040 CityEvaOpenDialogueAfterOpenGate",
                                               "2050 CityWaitCloseDialogue2"}));
}

// This step is not among those bound above, so it is built by hand from the three contexts it
// takes. Its index of 1020 would put it between 50 and 1024 in that list.
TEST(CityArrivalBinding, TheWeaponPickUpIsBuiltWithItsValues) {
    CityWorld world;
    CityTakeWeaponTutorialStep step{world.structures, world.actions, world.dudero};
    EXPECT_EQ(step.Index(), 1020);
    EXPECT_EQ(step.Id(), "CityTakeWeapon");
    EXPECT_EQ(step.LootStructure(), "Outdoor.ZombieCorpse");
    // The action's name is the loot structure's name with "#PickUpFloor" added, so the two values
    // have to change together.
    EXPECT_EQ(step.LootAction(), "Outdoor.ZombieCorpse#PickUpFloor");
    EXPECT_EQ(step.DuderoElement(), "Root.Hud.ActionsHudPanel.PrimaryButton");
}

} // namespace
} // namespace Tests::TutorialCity::CityArrivalBindingTest
