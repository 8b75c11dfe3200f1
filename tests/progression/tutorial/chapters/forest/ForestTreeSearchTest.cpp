// The search for the nearest tree over the landed loot search: the felling condition of "Quest.7"
// ends it with the arrow off, before the search has found anything; other conditions leave the
// search running.

#include "progression/tutorial/search/SearchWorld.h"

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Tutorial/TutorialComponentsLookup.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/tutorial/TutorialData.h"
#include "progression/tutorial/chapters/forest/ForestTutorialSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tests::TutorialForest {
namespace {

using Ecs::Duderos::EPathProcessResult;
using Ecs::Duderos::Tutorial::FindNearestTreeTutorialStep;
using Ecs::Storekeeper::EContainerType;
using TutorialSearchTests::SearchWorld;

class ForestTreeSearchTest : public ::testing::Test, public SearchWorld {
protected:
    ForestTreeSearchTest() {
        quest.InitializeEntityIndices();
        data.SearchLists.push_back({"FindNearestTree", {EContainerType::Chest}, {Wanted("Resource.Wood", 1)}});
        // A tree far along the floor: the search walks there, the arrow on it.
        Container("Tree", {11.0f, 0.0f, 2.0f}, {{"Resource.Wood", 1}});
    }

    // A condition of the quest, keyed as the quest tables write it.
    QuestEntity& Condition(const std::string& key, const std::string& owner, bool complete) {
        QuestEntity& condition = *quest.CreateEntity();
        condition.AddKey(key);
        condition.AddConditionOwner(Ecs::Quests::QuestId(owner));
        condition.isComplete(complete);
        return condition;
    }

    // Enters and runs the search until its arrow is on the tree.
    void SearchUntilTheArrowShows() {
        step.Enter();
        for (int frame = 0; frame < 6 && !dudero.sceneArrow().IsEnabled; ++frame)
            ASSERT_EQ(step.Execute(), EPathProcessResult::InProgress);
        ASSERT_TRUE(dudero.sceneArrow().IsEnabled) << "the search aims at the tree";
    }

    QuestContext quest;
    Ecs::Quests::QuestContextProvider quests{Platform::Di::byHand, quest};
    Ecs::Duderos::Tutorial::TutorialData data;
    FindNearestTreeTutorialStep step{{fsm, tutorialProvider, dudero, data}, {quests}};
};

TEST_F(ForestTreeSearchTest, TheStepSearchesTheTreeListWithWindowsOpenOrNot) {
    EXPECT_EQ(step.Index(), 1003);
    EXPECT_EQ(step.Id(), "FindNearestTree");
    hud->isActive(false);
    step.Enter();
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress) << "a window over the HUD does not fail it";
    step.Exit();
}

TEST_F(ForestTreeSearchTest, TheFellingConditionOfQuest7EndsTheSearchWithTheArrowOff) {
    SearchUntilTheArrowShows();
    QuestEntity& felling = Condition("Forest.Action.FellingTrees", "Quest.7", false);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress) << "the condition not complete yet";
    felling.isComplete(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    EXPECT_FALSE(dudero.sceneArrow().IsEnabled);
    EXPECT_EQ(inventory.counts["Resource.Wood"], 0) << "the search did not finish";
    step.Exit();
}

TEST_F(ForestTreeSearchTest, CompleteConditionsOfAnotherKeyOrQuestLeaveTheSearchRunning) {
    Condition("Forest.Action.FellingTrees", "Quest.8", true);
    Condition("Forest.Action.Other", "Quest.7", true);
    SearchUntilTheArrowShows();
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_TRUE(dudero.sceneArrow().IsEnabled);
    step.Exit();
}

} // namespace
} // namespace Tests::TutorialForest
