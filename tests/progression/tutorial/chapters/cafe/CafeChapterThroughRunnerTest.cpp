// The Cafe chapter walked by the runner: it holds at its first step while the cafe lacks Ellie's
// preset, closes the gate for her first quest, opens it after the second and reaches its end; the
// preset lost during the second quest sends it back to the first step, Ellie's fight cleared up.

#include "CafeWorld.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "progression/tutorial/runner/TutorialChapterFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tests::TutorialCafe {
namespace {

class CafeChapterThroughRunnerTest : public ::testing::Test, public CafeWorld {
protected:
    void StartChapter() {
        chapter.Records({{open.Id()}, {quest16.Id()}, {quest17.Id()}, {"End"}, {"Last"}}, CafeNames::Location);
        for (ITutorialStep* step : std::vector<ITutorialStep*>{&open, &quest16, &quest17}) chapter.BindExtra(*step);
        chapter.Bind("End");
        chapter.Bind("Last");
        chapter.Enter({}, Tests::Tutorial::NotStarted, Tests::Tutorial::NotStarted, CafeNames::Location, "Cafe");
        chapter.Start();
    }

    Tests::Tutorial::IndexedSharedContext sharedContext;
    Tests::Tutorial::TutorialChapter chapter{sharedContext};
};

TEST_F(CafeChapterThroughRunnerTest, WithoutThePresetTheChapterHoldsAtItsFirstStepWithTheGateUntouched) {
    Preset("");
    StartChapter();
    chapter.Frames(5);
    EXPECT_EQ(chapter.CurrentId(), "CafeOpenBarricade");
    EXPECT_DOUBLE_EQ(GateSignal(), 0.0);

    Preset(CafeNames::Preset);
    chapter.Frames(2);
    EXPECT_EQ(chapter.CurrentId(), "CafeWaitCompleteQuest16");
    EXPECT_DOUBLE_EQ(GateSignal(), 1.0);
}

TEST_F(CafeChapterThroughRunnerTest, TheQuestsCloseAndOpenTheGateAndTheChapterReachesItsEnd) {
    StartChapter();
    chapter.Frames(2);
    ASSERT_EQ(chapter.CurrentId(), "CafeWaitCompleteQuest16");
    EXPECT_DOUBLE_EQ(GateSignal(), 1.0);
    EXPECT_FALSE(Visible(*ellieBar));

    CompleteQuest("Quest.16");
    chapter.Frames(2);
    ASSERT_EQ(chapter.CurrentId(), "CafeWaitCompleteQuest17");
    EXPECT_DOUBLE_EQ(GateSignal(), 0.0);
    EXPECT_TRUE(Visible(*ellieBar));

    InFight();
    CompleteQuest("Quest.17");
    chapter.Frames(2);
    EXPECT_EQ(chapter.CurrentId(), "End");
    EXPECT_DOUBLE_EQ(GateSignal(), 1.0);
    EXPECT_FALSE(Visible(*ellieBar));
    EXPECT_FALSE(ellie->hasAttackTarget());
    EXPECT_FALSE(player->hasAttackTarget());
}

TEST_F(CafeChapterThroughRunnerTest, ThePresetLostDuringTheSecondQuestSendsTheChapterBackToTheFirstStep) {
    StartChapter();
    chapter.Frames(2);
    CompleteQuest("Quest.16");
    chapter.Frames(2);
    ASSERT_EQ(chapter.CurrentId(), "CafeWaitCompleteQuest17");
    InFight();

    Preset("");
    chapter.Frames(4);
    EXPECT_EQ(chapter.CurrentId(), "CafeOpenBarricade");
    EXPECT_DOUBLE_EQ(GateSignal(), 0.0) << "closed as the first quest left it";
    EXPECT_FALSE(Visible(*ellieBar));
    EXPECT_FALSE(ellie->hasVigilantTarget());
    EXPECT_FALSE(ellie->hasAttackTarget());
    EXPECT_FALSE(ellie->hasAttackTargetsInRadius());
    EXPECT_FALSE(player->hasAttackTarget());
}

} // namespace
} // namespace Tests::TutorialCafe
