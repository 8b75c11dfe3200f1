// The Base's ingredient search over the landed loot search: its values, the HUD rule of the base
// and of the first loot search, leaving without touching the guidance, and a scene ended mid-search.

#include "progression/tutorial/search/SearchWorld.h"

#include "ecs/Tutorial/TutorialComponentsLookup.h"
#include "platform/core/Exception.h"
#include "platform/di/Container.h"
#include "progression/tutorial/TutorialData.h"
#include "progression/tutorial/chapters/base/BaseMissionTutorialSteps.h"
#include "progression/tutorial/chapters/base/BaseSearchLootTutorialStep.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tests::TutorialBase {
namespace BaseSearchLootStepTest {

namespace {

using Ecs::Duderos::EPathProcessResult;
using Ecs::Duderos::Tutorial::BaseSearchFirstLootTutorialStep;
using Ecs::Storekeeper::EContainerType;
using Ecs::Tutorial::Base::BaseSearchLootTutorialStep;
using TutorialSearchTests::SearchWorld;
using Elements = Ecs::Duderos::DuderoContextExtensions;

// Fixture that joins the search world with the two steps under test. The world is a base class, so
// its contexts exist before the steps and outlive them. The search lists are filled in the
// constructor body, after the steps are built, which works because a step looks for its list when
// it is entered.
class BaseSearchLootStepTest : public ::testing::Test, public SearchWorld {
protected:
    // Each list is found by the step's id, so the first string must equal it exactly. The
    // ingredients differ, rope for one and cloth for the other, so that a step reading the wrong
    // list is noticed.
    BaseSearchLootStepTest() {
        data.SearchLists.push_back(
            {"BaseSearchLootTutorialStep", {EContainerType::Chest}, {Wanted("Resource.Rope", 1)}});
        data.SearchLists.push_back({"BaseSearchFirstLoot", {EContainerType::Chest}, {Wanted("Resource.Cloth", 2)}});
    }

    // Counts the marked entities one by one, because currentEntity yields a single entity and
    // could not reveal a second current search.
    int CurrentCount() {
        int count = 0;
        for (TutorialEntity* entity : tutorial.GetEntities())
            if (entity->isCurrent()) ++count;
        return count;
    }

    // Declared ahead of the steps that are built with it, so it is constructed before them and
    // destroyed after them.
    Ecs::Duderos::Tutorial::TutorialData data;
    BaseSearchLootTutorialStep base{fsm, tutorialProvider, dudero, data};
    BaseSearchFirstLootTutorialStep firstLoot{fsm, tutorialProvider, dudero, data};
};

TEST_F(BaseSearchLootStepTest, TheBaseAndTheFirstLootSearchCarryTheirOwnValues) {
    struct Row {
        // Typed as the base search; the first loot search binds to it as well because it derives
        // from that class.
        Ecs::Tutorial::Base::BaseSearchLootTutorialStep& step;
        std::int32_t index;
        const char* id;
        bool failAtNotHud;
        const char* ingredient;
    };
    const Row rows[] = {{base, 0, "BaseSearchLootTutorialStep", true, "Resource.Rope"},
                        {firstLoot, 3010, "BaseSearchFirstLoot", false, "Resource.Cloth"}};
    for (const Row& row : rows) {
        EXPECT_EQ(row.step.Index(), row.index);
        EXPECT_EQ(row.step.Id(), row.id);
        EXPECT_EQ(row.step.FailAtNotHud(), row.failAtNotHud) << row.id;
        row.step.Enter();
        // The step names its entity after its own id, which is how the tests find it.
        TutorialEntity* entity = GetEntityWithName(tutorial, row.id);
        ASSERT_NE(entity, nullptr) << row.id;
        EXPECT_TRUE(entity->isCurrent());
        EXPECT_EQ(entity->id().Value, InstanceId(row.index));
        ASSERT_EQ(entity->lootSearchListSource().Ingredients.size(), 1U);
        EXPECT_EQ(entity->lootSearchListSource().Ingredients[0].Item.Value(), row.ingredient);
        // Leaves before the next row enters, so that two searches are never current together.
        row.step.Exit();
    }
}

// With a window over the HUD the base fails; the first loot search keeps searching.
TEST_F(BaseSearchLootStepTest, AWindowOverTheHudFailsOnlyTheSearchThatAsksForTheHud) {
    hud->isActive(false);
    crate->isActive(true);
    base.Enter();
    EXPECT_EQ(base.Execute(), EPathProcessResult::Failed);
    base.Exit();
    firstLoot.Enter();
    EXPECT_EQ(firstLoot.Execute(), EPathProcessResult::InProgress);
    firstLoot.Exit();
}

// The inventory already holds 2 cloth, exactly what the list wants, so no container is needed.
TEST_F(BaseSearchLootStepTest, TheSearchEndsOnceThePlayerCarriesTheList) {
    inventory.counts["Resource.Cloth"] = 2;
    firstLoot.Enter();
    EPathProcessResult result = EPathProcessResult::InProgress;
    // Success may take several frames. The loop stops at the first result other than InProgress,
    // so a later call cannot overwrite it, and five frames bound the wait.
    for (int frame = 0; frame < 5 && result == EPathProcessResult::InProgress; ++frame) result = firstLoot.Execute();
    EXPECT_EQ(result, EPathProcessResult::Success);
    firstLoot.Exit();
}

TEST_F(BaseSearchLootStepTest, AStepWithoutASearchListThrowsAndWaits) {
    // Cleared after the steps were built, so the lookup that fails is the one made by Enter.
    data.SearchLists.clear();
    try {
        firstLoot.Enter();
        // Reached only if Enter does not throw. It records the failure and returns from the test,
        // so the catch below does not swallow it.
        FAIL() << "expected the missing list to throw";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "No list for [BaseSearchFirstLoot]!");
    }
    // After the failed Enter the step has no entity, yet Execute must still answer and Exit must
    // still be harmless.
    EXPECT_EQ(firstLoot.Execute(), EPathProcessResult::InProgress);
    firstLoot.Exit();
    EXPECT_TRUE(tutorial.GetEntities().empty());
}

TEST_F(BaseSearchLootStepTest, LeavingStripsTheEntityAndKeepsThePathAndTheArrow) {
    Container("Shelf", {9.0f, 0.0f, 2.0f}, {{"Resource.Cloth", 2}});
    firstLoot.Enter();
    // Gives the search a few frames to find the shelf; the assertion below confirms that it did
    // before the leaving is tested.
    for (int frame = 0; frame < 4; ++frame) firstLoot.Execute();
    TutorialEntity* entity = GetEntityWithName(tutorial, "BaseSearchFirstLoot");
    ASSERT_NE(entity, nullptr);
    ASSERT_TRUE(entity->hasTargetContainers()) << "the search found the shelf";
    const std::string names[] = {"Root.Hud"};
    Elements::ReplaceUiPath(dudero, names);
    dudero.ReplaceSceneArrow(true, Platform::Vector3{9.0f, 0.0f, 2.0f});

    firstLoot.Exit();
    // The entity object can still be read after Exit: it has lost everything but the Destroyed
    // mark, including the flag that made it current.
    EXPECT_EQ(entity->GetComponentIndices(), std::vector<int>{TutorialComponentsLookup::Destroyed});
    EXPECT_EQ(tutorial.currentEntity(), nullptr);
    ASSERT_TRUE(dudero.hasUiPath());
    EXPECT_EQ(dudero.uiPath().Value, std::vector<std::string>{"Root.Hud"});
    EXPECT_TRUE(dudero.sceneArrow().IsEnabled);
}

// The scene ends while the first loot search runs: the runner forgets the step without Exit, the
// scene's container disposes it, and the next search runs alone.
TEST_F(BaseSearchLootStepTest, ASceneEndedMidSearchLeavesNoSecondCurrentSearch) {
    {
        // The containers live in this inner block, while the bound contexts belong to the fixture
        // and survive it. Their entities can therefore be counted after the scene is gone.
        Platform::Di::Container project("Project");
        project.BindInstance(fsm);
        project.BindInstance(tutorialProvider);
        project.BindInstance(dudero);
        project.BindInstance(data);
        Platform::Di::Container& scene = project.CreateChild("Scene");
        scene.Bind<BaseSearchFirstLootTutorialStep>();
        project.Build();
        scene.Build();
        scene.Kernel().Initialize();
        // The step found here is built by the scene's container and is a different object from the
        // fixture's firstLoot.
        auto steps = scene.ResolveAll<Ecs::Duderos::Tutorial::ITutorialStep>();
        ASSERT_EQ(steps.size(), 1U);
        steps.front()->Enter();
        steps.front()->Execute();
        ASSERT_EQ(CurrentCount(), 1);
        // No Exit was called, so the clean-up has to come from the container disposing the step.
        project.DestroyChild(scene);
        EXPECT_EQ(CurrentCount(), 0) << "the unloaded scene's search stripped its entity";
    }
    base.Enter();
    EXPECT_EQ(CurrentCount(), 1);
    EXPECT_EQ(tutorial.currentEntity(), GetEntityWithName(tutorial, "BaseSearchLootTutorialStep"));

    // Disposing a step whose entity is not the current one leaves the current search alone.
    firstLoot.Dispose();
    // The fixture's firstLoot was never entered in this test, so its Dispose must not touch the
    // entity that belongs to the base search.
    EXPECT_EQ(CurrentCount(), 1);
    base.Dispose();
    EXPECT_EQ(CurrentCount(), 0);
}

} // namespace

} // namespace BaseSearchLootStepTest
} // namespace Tests::TutorialBase
