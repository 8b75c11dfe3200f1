// The search family over the landed loot search: its entity made ready on entering, the HUD rule,
// the machine's result, the strip on leaving and at the scene's end.

#include "LootSteps.h"
#include "progression/tutorial/search/SearchWorld.h"

#include "ecs/Tutorial/TutorialComponentsLookup.h"
#include "platform/core/Exception.h"
#include "platform/di/Container.h"
#include "progression/tutorial/TutorialData.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ecs::Duderos::EPathProcessResult;
using Ecs::Duderos::Tutorial::ESearchState;
using Ecs::Storekeeper::EContainerType;
using Tests::TutorialFamilies::SearchLoot;
using TutorialSearchTests::SearchWorld;

class SearchLootStepTest : public ::testing::Test, public SearchWorld {
protected:
    SearchLootStepTest() {
        // The step finds its list by its own id, so the ids given to Step must match these names.
        // Two lists allow two searches with different entities in one test.
        data.SearchLists.push_back({"HouseSearch", {EContainerType::Chest}, {Wanted("Resource.Plank", 2)}});
        data.SearchLists.push_back({"OtherSearch", {EContainerType::Chest}, {Wanted("Resource.Cloth", 1)}});
    }

    // The step is returned before it is entered, so no entity exists yet at this point. The index
    // matters as well, since it becomes the entity's id.
    SearchLoot Step(const std::string& id, std::int32_t index = 3050) {
        SearchLoot step{fsm, tutorialProvider, dudero, data};
        step.id = id;
        step.index = index;
        return step;
    }

    // Counts the flags over all entities instead of asking for the current one, so that a second
    // entity left current by an earlier search would show up.
    int CurrentCount() {
        int count = 0;
        for (TutorialEntity* entity : tutorial.GetEntities())
            if (entity->isCurrent()) ++count;
        return count;
    }

    Ecs::Duderos::Tutorial::TutorialData data;
};

// Enter must leave the same starting state whether it creates the entity or finds one left from an
// earlier run.
TEST_F(SearchLootStepTest, EnteringMakesTheEntityReadyAndEnteringAgainReusesAndResetsIt) {
    SearchLoot step = Step("HouseSearch");
    step.Enter();
    TutorialEntity* entity = GetEntityWithName(tutorial, "HouseSearch");
    ASSERT_NE(entity, nullptr);
    EXPECT_TRUE(entity->isCurrent());
    // The id is the step's index, 3050 by default from Step.
    EXPECT_EQ(entity->id().Value, InstanceId(3050));
    ASSERT_EQ(entity->lootSearchListSource().Ingredients.size(), 1U);
    EXPECT_EQ(entity->lootSearchListSource().Ingredients[0].Item.Value(), "Resource.Plank");
    EXPECT_EQ(entity->lootSearchListSource().Ingredients[0].Quantity, 2);
    EXPECT_EQ(entity->lootSearchListSource().ContainerTypes, (std::vector<EContainerType>{EContainerType::Chest}));
    // The wanted list goes into the source component, while the working list starts empty.
    EXPECT_TRUE(entity->lootSearchList().Ingredients.empty());
    EXPECT_EQ(entity->stepState().Value, EPathProcessResult::InProgress);
    EXPECT_EQ(entity->fsmState().Value, ESearchState::None);
    EXPECT_EQ(entity->targetStructure().Id, InstanceId::None());

    // Puts the entity in the state of a search cut off midway, with no Exit called. Without a full
    // reset the second Enter would carry on with a failed state and an old list.
    entity->ReplaceFsmState(ESearchState::GotoToStructure);
    entity->ReplaceStepState(EPathProcessResult::Failed);
    entity->ReplaceLootSearchList({Wanted("Resource.Plank", 1)}, {EContainerType::Chest});
    step.Enter();
    EXPECT_EQ(tutorial.GetEntities().size(), 1U) << "the entity of the same name is taken over";
    EXPECT_EQ(entity->fsmState().Value, ESearchState::None);
    EXPECT_EQ(entity->stepState().Value, EPathProcessResult::InProgress);
    EXPECT_TRUE(entity->lootSearchList().Ingredients.empty());
    EXPECT_EQ(CurrentCount(), 1);
}

TEST_F(SearchLootStepTest, AStepWithoutASearchListThrowsAndThenWaitsAndLeavesNothingToStrip) {
    SearchLoot step = Step("Unlisted");
    try {
        step.Enter();
        FAIL() << "expected the missing list to throw";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "No list for [Unlisted]!");
    }
    // The throw leaves the step without an entity. Execute and Exit must cope with that: the first
    // waits, the second does nothing.
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    step.Exit();
    EXPECT_TRUE(tutorial.GetEntities().empty());
}

// A window over the HUD fails the step while FailAtNotHud holds; the flag off, the search goes on.
TEST_F(SearchLootStepTest, FailAtNotHudFailsWhileAWindowCoversTheHud) {
    hud->isActive(false);
    crate->isActive(true);
    // Both passes run on the same covered HUD, so the flag alone decides the result. Exit at the
    // end of each pass strips the entity before the next step enters.
    for (const bool failAtNotHud : {true, false}) {
        SearchLoot step = Step("HouseSearch");
        step.failAtNotHud = failAtNotHud;
        step.Enter();
        EXPECT_EQ(step.Execute(), failAtNotHud ? EPathProcessResult::Failed : EPathProcessResult::InProgress)
            << failAtNotHud;
        step.Exit();
    }
}

TEST_F(SearchLootStepTest, TheMachinesFinishGivesSuccess) {
    // Both wanted planks are already held, so the search can finish without any container in the
    // scene.
    inventory.counts["Resource.Plank"] = 2;
    SearchLoot step = Step("HouseSearch");
    step.Enter();
    EPathProcessResult result = EPathProcessResult::InProgress;
    // The machine needs a few frames to walk through its states. The loop stops at the first
    // result other than InProgress and gives up after five frames.
    for (int frame = 0; frame < 5 && result == EPathProcessResult::InProgress; ++frame) result = step.Execute();
    EXPECT_EQ(result, EPathProcessResult::Success);
    // The entity is still whole here, as success does not strip it; that waits for Exit.
    EXPECT_EQ(GetEntityWithName(tutorial, "HouseSearch")->fsmState().Value, ESearchState::Finish);
}

TEST_F(SearchLootStepTest, LeavingStripsTheEntityToDestroyedAndClearsPathAndArrow) {
    // Two planks in the shelf match the quantity in HouseSearch, which gives the search a target.
    Container("Shelf", {9.0f, 0.0f, 2.0f}, {{"Resource.Plank", 2}});
    SearchLoot step = Step("HouseSearch");
    step.Enter();
    // Four frames take the machine far enough to record its target containers, so that Exit has
    // more than the starting components to strip.
    for (int frame = 0; frame < 4; ++frame) step.Execute();
    TutorialEntity* entity = GetEntityWithName(tutorial, "HouseSearch");
    ASSERT_NE(entity, nullptr);
    ASSERT_TRUE(entity->hasTargetContainers()) << "the search found the shelf";
    const std::string names[] = {"Root.Hud"};
    // The path is laid by the test itself, so that clearing it can be seen whatever the search has
    // laid so far.
    Ecs::Duderos::DuderoContextExtensions::ReplaceUiPath(dudero, names);

    step.Exit();
    // Every component goes except the Destroyed flag, so neither a lookup by name nor the current
    // flag can reach this entity again.
    EXPECT_EQ(entity->GetComponentIndices(), std::vector<int>{TutorialComponentsLookup::Destroyed});
    EXPECT_EQ(tutorial.currentEntity(), nullptr);
    EXPECT_FALSE(dudero.hasUiPath());
    EXPECT_FALSE(dudero.sceneArrow().IsEnabled);
    EXPECT_EQ(tutorial.GetEntities().size(), 1U) << "flagged entities are kept";
}

// The scene ends while a search runs: the runner forgets its step without Exit, the scene's
// container disposes it, and the next search runs alone.
TEST_F(SearchLootStepTest, ASceneEndedMidSearchLeavesTheNextSearchTheOnlyCurrentOne) {
    // Stripping at the scene's end hangs on this base: the container disposes what it built
    // through IDisposable, not through the step's Exit.
    static_assert(std::is_base_of_v<Platform::Di::IDisposable, SearchLoot>);
    {
        SearchLoot first = Step("HouseSearch");
        first.Enter();
        first.Execute();
        // No Exit comes first, so Dispose alone has to take the current flag away. The repeated
        // call further down must find nothing left to do.
        first.Dispose();
        EXPECT_EQ(CurrentCount(), 0);
        first.Dispose();
    }
    SearchLoot next = Step("OtherSearch", 3060);
    next.Enter();
    EXPECT_EQ(CurrentCount(), 1);
    EXPECT_EQ(next.Execute(), EPathProcessResult::InProgress);
    EXPECT_EQ(tutorial.currentEntity(), GetEntityWithName(tutorial, "OtherSearch"));

    // A scene's container builds the step and disposes it as the scene unloads.
    {
        // The collaborators are bound in the parent and the step in the child, so destroying the
        // child disposes the step while the contexts live on for the check.
        Platform::Di::Container project("Project");
        project.BindInstance(fsm);
        project.BindInstance(tutorialProvider);
        project.BindInstance(dudero);
        project.BindInstance(data);
        Platform::Di::Container& scene = project.CreateChild("Scene");
        scene.Bind<SearchLoot>();
        project.Build();
        scene.Build();
        scene.Kernel().Initialize();
        SearchLoot& bound = scene.Resolve<SearchLoot>();
        // This step is never entered. Its id is set to that of the entity that next has made
        // current, so Dispose must find the entity by the step's id and not by a memory of its own
        // Enter.
        bound.id = "OtherSearch";
        ASSERT_EQ(scene.ResolveAll<Ecs::Duderos::Tutorial::ITutorialStep>().size(), 1U);
        // Unloading the scene is the only thing that happens between the two counts, 1 before and
        // 0 after.
        project.DestroyChild(scene);
        EXPECT_EQ(CurrentCount(), 0) << "the unloaded scene's search step stripped its entity";
    }
    // The entity of next was stripped with the scene, so it is entered again to have a running
    // search for the last check.
    next.Enter();

    // Disposing a step whose entity is not the current one leaves the current search alone.
    SearchLoot other = Step("HouseSearch");
    // HouseSearch is not the name of the current entity, OtherSearch is. Dispose has to compare
    // the two before stripping, or an unloaded step would end somebody else's search.
    other.Dispose();
    EXPECT_EQ(CurrentCount(), 1);
}

} // namespace
