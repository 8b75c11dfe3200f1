// The departure's steps as the chapter's installer binds them: each is built by the container from
// the scene's services and reached as a tutorial step.

#include "CityWorld.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "items/storekeeper/StackCellsManipulator.h"
#include "platform/di/Container.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "progression/tutorial/chapters/city/CityDepartureSteps.h"
#include "progression/tutorial/chapters/city/CityRemoveStartingItemsStep.h"
#include "progression/tutorial/chapters/city/CityTurretSteps.h"
#include "startup/inventory/StartingInventory.h"
#include "support/items/FakeItems.h"
#include "support/services/analytics/NullStatistics.h"
#include "ui/elements/scene/RainPool.h"
#include "ui/hud/TurretHudPanelPresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tests::TutorialCity::CityDepartureBindingTest {
namespace {

using namespace Ecs::Tutorial::City;

// Checks the wiring of the departure steps, not their behaviour: services go into one container as
// instances, the step types are bound beside them, and resolving them all as ITutorialStep makes
// the container find every constructor argument. The steps are never entered, so empty databases
// are enough. BindSteps expands its type list with a comma fold, which runs left to right, so
// steps are bound in the order written. A new constructor dependency in a step needs a matching
// instance here.
template <typename... TSteps>
void BindSteps(Platform::Di::Container& container) {
    (container.Bind<TSteps>(), ...);
}

TEST(CityDepartureBinding, TheContainerBuildsEveryStepFromTheScenesServices) {
    // Locals are destroyed in reverse order, so the world, declared first, outlives everything
    // below that refers to it.
    CityWorld world;
    Support::Analytics::NullStatistics statistics;
    Ui::TurretHud::TurretHudPanelPresenter presenter;
    // A separate container for the rain templates, with nothing bound in it. The factory takes it
    // and the pool takes the factory, so the three must stay declared in this order.
    Platform::Di::Container rainTemplates("Rain");
    Ecs::Duderos::RainFactory rainFactory{rainTemplates};
    Ecs::Duderos::RainPool rainPool{rainFactory};
    Support::Items::CountingItemsDatabase items;
    Support::Items::CountingItemsFactory factory;
    // Built over the two counting fakes above, which therefore have to be declared before it.
    Zelk::Storekeeper::StackCellsManipulator manipulator{{items, factory}};
    // The asset is left as constructed, with no starting items added: the step that takes the
    // inventory is built here but does not run.
    Ecs::Umpire::Systems::StartingInventoryAsset asset;
    Ecs::Databases::StartingInventory starting{{asset}};
    Dialogs::DialogsDatabase dialogs;
    // Last, so that it lets its instances go before they end.
    Platform::Di::Container container("CityTutorial");

    // Instances bound without As are registered under their own type, so a step asking for that
    // context or service receives this very object.
    container.BindInstance(world.dudero);
    container.BindInstance(world.actions);
    container.BindInstance(world.structures);
    container.BindInstance(world.game);
    container.BindInstance(world.contexts.storekeeper());
    container.BindInstance(world.contexts.deferredMessage());
    container.BindInstance(world.navigator);
    container.BindInstance(world.npcProvider);
    // As registers the object under the interface the steps ask for, so they can be built without
    // knowing the test's concrete type. The statistics, manipulator and starting inventory below
    // are bound the same way.
    container.BindInstance(world.windows).As<Tarvesk::Windows::IWindowOpener>();
    container.BindInstance(statistics).As<Zelk::Statistics::IStatistics>();
    container.BindInstance(presenter);
    container.BindInstance(rainPool);
    container.BindInstance(manipulator).As<Zelk::Storekeeper::IStackCellsManipulator>();
    container.BindInstance(starting).As<Ecs::Databases::IStartingInventory>();
    container.BindInstance(dialogs);

    // The types are listed by rising index, the same order in which the expected list below names
    // them. A new step belongs at the matching place in both lists.
    BindSteps<CityWaitJoystick2TutorialStep, CityGoToTurretTutorialStep, CityUseTurretTutorialStep,
              CityRepairTurretTutorialStep, CityOpenDialogueAfterRepairTurretTutorialStep,
              CityWaitJoystick3TutorialStep, CityGoToTurret2TutorialStep, CityUseTurret2TutorialStep,
              CityDisableRainTutorialStep, CitySpawnZombies1TutorialStep, CityMakeAggressiveZombies1TutorialStep,
              CityTapTurretAttackTutorialStep, CityKillAllZombies1TutorialStep, CitySpawnZombies2TutorialStep,
              CityMakeAggressiveZombies2TutorialStep, CityKillAllZombies2TutorialStep, CitySpawnZombies3TutorialStep,
              CityMakeAggressiveZombies3TutorialStep, CityKillAllZombies3TutorialStep, CityEllieMoveToCafeTutorialStep,
              CityAutoExitTurretTutorialStep, CityDialogueAfterKillAllZombiesTutorialStep, CityEnableExitTutorialStep,
              CityGoToExitTutorialStep, CityFinalDialogueTutorialStep, CityOpenComicsTutorialStep,
              CityRemoveStartingItemsStep>(container);

    std::vector<std::string> steps;
    // Resolving builds the steps, so a dependency that cannot be supplied shows up here. Each step
    // becomes one string of index and id: index 4009 with id CityWaitJoystick2 gives "4009
    // CityWaitJoystick2".
    for (ITutorialStep* step : container.ResolveAll<ITutorialStep>())
        steps.push_back(std::to_string(step->Index()) + " " + step->Id());
    // Comparing whole lists catches a missing, extra, duplicated or misplaced step as well as a
    // changed index or id. Indices rise but leave gaps, such as 4031 to 4039. The last id,
    // RemoveStartingItems, has no City prefix although its type does, so an id cannot be derived
    // from the type name.
    EXPECT_EQ(steps, (std::vector<std::string>{"4009 CityWaitJoystick2",
                                               "4010 CityGoToTurret",
                                               "4020 CityUseTurret",
                                               "4030 CityRepairTurret",
                                               "4031 CityOpenDialogueAfterRepairTurret",
                                               "4039 CityWaitJoystick3",
                                               "4040 CityGoToTurret2",
                                               "4050 CityUseTurret2",
                                               "4055 CityDisableRain",
                                               "5010 CitySpawnZombies1",
                                               "5015 CityMakeAggressiveZombies1",
                                               "5019 CityTapTurretAttack",
                                               "5020 CityKillAllZombies1",
                                               "5030 CitySpawnZombies2",
                                               "5035 CityMakeAggressiveZombies2",
                                               "5040 CityKillAllZombies2",
                                               "5050 CitySpawnZombies3",
                                               "5055 CityMakeAggressiveZombies3",
                                               "5060 CityKillAllZombies3",
                                               "5065 CityEllieMoveToCafe",
                                               "5070 CityAutoExitTurret",
                                               "5071 CityDialogueAfterKillAllZombies",
                                               "5080 CityEnableExit",
                                               "5090 CityGoToExit",
                                               "5100 CityFinalDialogue",
                                               "5110 CityOpenComics",
                                               "5120 RemoveStartingItems"}));
}

} // namespace
} // namespace Tests::TutorialCity::CityDepartureBindingTest
