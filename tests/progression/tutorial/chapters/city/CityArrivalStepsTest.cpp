// The arrival's own steps: the start report and the first quest.

#include "CityWorld.h"

#include "progression/quests/IQuestFactory.h"
#include "progression/tutorial/chapters/city/CityArrivalTutorialSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tests::TutorialCity {
namespace {

using namespace Ecs::Tutorial::City;

struct RecordingQuestFactory final : Ecs::Quests::IQuestFactory {
    void Create(const Ecs::Quests::CreateQuestEntry& entry) override {
        created.push_back(entry.QuestId.Value() + (entry.IsTracked ? " tracked" : ""));
    }
    void ForceCreate(const Ecs::Quests::CreateQuestEntry& entry) override { forced.push_back(entry.QuestId.Value()); }
    std::vector<std::string> created;
    std::vector<std::string> forced;
};

TEST(CityArrivalSteps, TheStartIsReportedOnceAtEnter) {
    CityWorld world;
    CitySendStartTutorialAnalyticsTutorialStep step{world.analytics};
    EXPECT_EQ(step.Index(), 5);
    EXPECT_EQ(step.Id(), "CitySendStartTutorialAnalytics");
    EXPECT_EQ(world.Play(step), EPathProcessResult::Success);
    EXPECT_EQ(world.analytics.events, std::vector<std::string>{"FirstSession TutorialStart=TutorialStart"});
}

TEST(CityArrivalSteps, TheFirstQuestIsQueuedTrackedAtEnter) {
    CityWorld world;
    RecordingQuestFactory quests;
    CityCreateFirstQuestTutorialStep step{quests};
    EXPECT_EQ(step.Index(), 6);
    EXPECT_EQ(step.Id(), "CityCreateFirstQuest");
    EXPECT_EQ(world.Play(step), EPathProcessResult::Success);
    EXPECT_EQ(quests.created, std::vector<std::string>{"Quest.0.1 tracked"});
    EXPECT_TRUE(quests.forced.empty());
}

} // namespace
} // namespace Tests::TutorialCity
