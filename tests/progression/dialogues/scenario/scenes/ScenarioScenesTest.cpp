// The shipped scenario built in the booted game's scenes: the City (a gameplay location) and the world
// map bind the builder and the state objects its blueprint uses.

#include "ecs/ScenarioFsm/ScenarioFsmContext.h"
#include "ecs/ScenarioFsmState/ScenarioFsmStateContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "platform/di/Container.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/dialogues/scenario/ScenarioDatabase.h"
#include "progression/dialogues/scenario/ScenarioFsmConstruction.h"
#include "progression/dialogues/scenario/ScenarioFsmContextExtensions.h"
#include "support/startup/BootedProject.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace ScenarioScenesTest {
namespace {

using namespace Ecs::Scenario;

struct ScenarioScenes : Support::Startup::BootedProject {
    ScenarioScenes() {
        if (!RunUntilCurrent(SceneOf("Location.City"))) throw Platform::Exception("the City did not load");
    }

    // Builds the shipped tutorial in the scene's container and checks the machine it makes.
    void BuildsTheTutorial(Platform::Di::Container& scene) {
        const Scenario& tutorial = scene.Resolve<ScenarioDatabase>().Get(ScenarioId("Tutorial.Inventory"));
        ScenarioFsmEntity& brain = scene.Resolve<IScenarioFsmBuilder>().Build(tutorial);
        auto& states = scene.Resolve<ScenarioFsmStateContext>();
        ASSERT_EQ(GetEntityWithId(scene.Resolve<ScenarioFsmContext>(), brain.id().Value), &brain);

        std::map<std::string, ScenarioFsmStateEntity*> byName;
        for (ScenarioFsmStateEntity* state : GetEntitiesWithParent(states, brain.id().Value))
            byName[state->stateName().Value] = state;
        ASSERT_EQ(byName.size(), 3u) << "the Any pseudo-state makes no entity";
        EXPECT_EQ(GetEntityWithId(states, brain.currentState().Value), byName["Wait"]);
        EXPECT_FALSE(brain.hasPreviousState());
        EXPECT_TRUE(brain.isActive());
        EXPECT_TRUE(brain.isOneTimeScenario());
        EXPECT_TRUE(brain.isDisableArrowsInActiveState());
        EXPECT_EQ(brain.scenarioType().Type, EScenarioType::SituationalTutorial);
        EXPECT_FALSE(ScenarioFsmContextExtensions::GetVariable<bool>(brain, "Pointed"));

        // Wait and the pointer carry their own trigger and the copied Any one; Done, the Any destination, none.
        const auto& wait = byName["Wait"]->scenarioFsmTriggerTransitions().Dictionary;
        ASSERT_NE(wait.Find("Tutorial.Inventory"), nullptr);
        EXPECT_EQ((*wait.Find("Tutorial.Inventory"))->Destination(), byName["PointAtInventory"]->id().Value);
        ASSERT_NE(wait.Find("Tutorial.Abort"), nullptr);
        EXPECT_TRUE((*wait.Find("Tutorial.Abort"))->IsAny());
        EXPECT_EQ(byName["PointAtInventory"]->scenarioFsmTriggerTransitions().Dictionary.Count(), 2u);
        EXPECT_EQ(byName["Done"]->scenarioFsmTriggerTransitions().Dictionary.Count(), 0u);
    }
};

TEST_F(ScenarioScenes, TheShippedTutorialBuildsInTheCityAndOnTheMap) {
    Platform::Di::Container* city = ManagerContainer();
    ASSERT_NE(city, nullptr);
    {
        SCOPED_TRACE("City");
        BuildsTheTutorial(*city);
    }

    SceneEntity& map = SceneOf("Location.MapWorld");
    map.isMarkToLoad(true);
    ASSERT_TRUE(RunUntilCurrent(map));
    Platform::Di::Container* manager = ManagerContainer("MapManager");
    ASSERT_NE(manager, nullptr);
    SCOPED_TRACE("Map");
    BuildsTheTutorial(*manager);
}

} // namespace

} // namespace ScenarioScenesTest
