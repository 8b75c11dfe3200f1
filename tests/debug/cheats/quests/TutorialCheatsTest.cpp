// The tutorial cheats over small Shared and Tutorial contexts: ending the tutorial (with an unknown
// step id too, and with none running), automatic play's switch and its wake-up, and the label.

#include "debug/cheats/quests/TutorialCheats.h"

#include "debug/autoplay/TutorialAutoSystem.h"
#include "ecs/ContextProviders.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"
#include "ecs/Tutorial/TutorialContext.h"
#include "ecs/Tutorial/TutorialEntity.h"
#include "platform/ecs/Collector.h"
#include "progression/tutorial/ITutorialStep.h"
#include "support/debug/cheats/CheatFixture.h"
#include "support/services/analytics/EntryStatistics.h"
#include "ui/guidance/overlays/TutorLabel.h"
#include "ui/hud/hints/TutorialMessagePanel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace TutorialCheatsTest {

using CheatFixture::Must;
using CheatFixture::Panel;

// The index a completed tutorial ends on. No step index of this type can lie above it.
constexpr std::int32_t Last = std::numeric_limits<std::int32_t>::max();

// Counts how often it is left and does nothing else, so a test can see which step the cheat exits.
class Step final : public Ecs::Duderos::Tutorial::ITutorialStep {
public:
    explicit Step(std::string id) : _id(std::move(id)) {}
    // All steps answer 0, so they can't be told apart by index; the id has to decide.
    std::int32_t Index() const override { return 0; }
    const std::string& Id() const override { return _id; }
    void Enter() override {}
    void Exit() override { ++exits; }
    Ecs::Duderos::EPathProcessResult Execute() override { return {}; }
    int exits = 0;

private:
    std::string _id;
};

// The same helper as in the quest cheats' world, whose header this test does not include.
template <class TContext>
struct Indexed : TContext {
    Indexed() { this->InitializeEntityIndices(); }
};

class Tutorial : public ::testing::Test {
protected:
    // The status exists from the start as false, so a test can replace it. The scene name is part
    // of the statistics key, hence "Tutorial.City.Index" below.
    Tutorial() {
        shared.SetTutorialCompleteStatus(false);
        shared.SetScene(Zelk::Scenes::SceneId(std::string("City")));
    }
    // The running chapter, at that step.
    SharedEntity& Running(const std::string& step) {
        // At index 4 with a highest index of 6 the chapter is behind its own record, so a new
        // record after completion can't come from the starting values. The active flag is what
        // makes it the running one.
        SharedEntity& entity = *shared.CreateEntity();
        entity.AddTutorial(4, 6, step, false);
        entity.isActive(true);
        return entity;
    }

    Indexed<SharedContext> shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    Indexed<TutorialContext> tutorial;
    ::Shared::TutorialContextProvider tutorialProvider{Platform::Di::byHand, tutorial};
    // The cheat gets pointers to both steps, so they are declared above it and outlive it.
    Step walk{"WalkToCar"};
    Step talk{"TalkToEllie"};
    Ui::Hints::TutorialMessagePanelPresenter message;
    Support::Analytics::EntryStatistics statistics;
    Ui::TutorLabel::TutorLabelPresenter label;
    Ui::Cheats::TutorialInfoCheat cheat{{{&walk, &talk}, sharedProvider, tutorialProvider, message, statistics, label}};
};

TEST_F(Tutorial, CompleteEndsTheRunningTutorialAndExitsItsStep) {
    SharedEntity& running = Running("TalkToEllie");
    // Switched on first, so that finding it off afterwards is the work of the cheat and not the
    // default.
    message.Clickable.Value(true);
    cheat.Complete();

    EXPECT_TRUE(shared.tutorialCompleteStatus().Complete);
    EXPECT_EQ(walk.exits, 0);
    EXPECT_EQ(talk.exits, 1);
    EXPECT_EQ(running.tutorial().Index, Last);
    EXPECT_EQ(running.tutorial().HighestIndex, Last);
    EXPECT_EQ(running.tutorial().Step, "CompleteTutorial");
    EXPECT_TRUE(running.tutorial().IsNewRecord);
    // The previous step keeps the 4 from before the jump, so where the player left off stays
    // readable.
    EXPECT_EQ(running.tutorialPreviousStep().Index, 4);
    EXPECT_EQ(running.tutorialPreviousStep().Step, "TalkToEllie");
    EXPECT_FALSE(running.isActive());
    EXPECT_EQ(message.Message.Value(), "Tutorial.CompleteTutorial");
    EXPECT_FALSE(message.Clickable.Value());
    // The largest 32-bit integer fits a double exactly, so comparing for equality is sound here.
    EXPECT_EQ(statistics.GetEntry("Tutorial.City.Index").Total, static_cast<double>(Last));
}

TEST_F(Tutorial, CompleteWithAStepNoBoundStepHasStillCompletes) {
    SharedEntity& running = Running("Unknown.Step");
    cheat.Complete();
    // No step has this id, so none is exited, yet the rest of the completion runs as usual.
    EXPECT_EQ(walk.exits + talk.exits, 0);
    EXPECT_EQ(running.tutorial().Step, "CompleteTutorial");
    EXPECT_EQ(running.tutorialPreviousStep().Step, "Unknown.Step");
    EXPECT_TRUE(shared.tutorialCompleteStatus().Complete);
}

TEST_F(Tutorial, CompleteWithoutARunningTutorialOnlyMarksItComplete) {
    SharedEntity& paused = *shared.CreateEntity();
    // Has a tutorial but no active flag, so it does not count as running and must come through
    // unchanged.
    paused.AddTutorial(1, 1, "WalkToCar", false);
    cheat.Complete();
    EXPECT_TRUE(shared.tutorialCompleteStatus().Complete);
    EXPECT_EQ(paused.tutorial().Step, "WalkToCar");
    EXPECT_FALSE(paused.hasTutorialPreviousStep());
    EXPECT_EQ(walk.exits, 0);
    EXPECT_EQ(statistics.GetEntry("Tutorial.City.Index").Total, 0.0);
}

TEST_F(Tutorial, AutoPlaySwitchesTheAutoTutorFlagAndWakesTheRunningTutorial) {
    SharedEntity& running = Running("WalkToCar");
    // Created after the entity, so adding the tutorial is not counted and the 1 below comes from
    // the switch. Replacing the step with an equal one is enough to be collected.
    const std::unique_ptr<Platform::Ecs::Collector<SharedEntity>> woken =
        shared.CreateCollector(SharedMatcher::Tutorial());
    cheat.SetAutoPlay(true);
    TutorialEntity* autoTutor = GetEntityWithName(tutorial, Ui::Cheats::TutorialAutoSystem::Key);
    ASSERT_NE(autoTutor, nullptr);
    EXPECT_TRUE(autoTutor->isCurrent());
    EXPECT_EQ(woken->count(), 1);
    EXPECT_EQ(running.tutorial().Step, "WalkToCar") << "the step is replaced with itself";

    // Switching off clears the flag and keeps the entity, so turning it on and off does not pile
    // up entities.
    cheat.SetAutoPlay(false);
    EXPECT_EQ(GetEntityWithName(tutorial, Ui::Cheats::TutorialAutoSystem::Key), autoTutor) << "one switch entity";
    EXPECT_FALSE(autoTutor->isCurrent());
}

TEST_F(Tutorial, AutoPlayLeavesACompletedTutorialAlone) {
    shared.ReplaceTutorialCompleteStatus(true);
    cheat.SetAutoPlay(true);
    // Not even a switch entity is made: the completed status is respected before anything is
    // written.
    EXPECT_EQ(GetEntityWithName(tutorial, Ui::Cheats::TutorialAutoSystem::Key), nullptr);
}

TEST_F(Tutorial, AutoPlayWithoutARunningTutorialStillSetsTheFlag) {
    // There is no tutorial entity to wake here; the flag must be set all the same.
    cheat.SetAutoPlay(true);
    TutorialEntity* autoTutor = GetEntityWithName(tutorial, Ui::Cheats::TutorialAutoSystem::Key);
    ASSERT_NE(autoTutor, nullptr);
    EXPECT_TRUE(autoTutor->isCurrent());
}

// The label toggle flips the label whatever state the toggle itself is in.
TEST_F(Tutorial, TheLabelToggleFlipsTheLabelsOwnState) {
    // One panel serves the whole test, because the toggle has to keep its own state from the first
    // click to the second.
    Panel panel;
    cheat.Create(panel.drawer);
    // The search is narrowed to the toggle group, so an object named "Tutorial" elsewhere on the
    // panel can't be picked by mistake.
    Platform::Engine::SceneObject& toggle =
        Must(Panel::Find(Must(Panel::Find(panel.root, "Toggles.Group")), "Tutorial"));
    label.Visible.Value(true);
    Panel::Click(toggle);
    EXPECT_FALSE(label.Visible.Value());
    // Shown again elsewhere: the next press hides it, though the toggle turns back off.
    label.Visible.Value(true);
    // The toggle has gone on and then off, and the label ends hidden both times. A label that
    // followed the toggle would have been visible after one of the two clicks.
    Panel::Click(toggle);
    EXPECT_FALSE(label.Visible.Value());
}

} // namespace TutorialCheatsTest
