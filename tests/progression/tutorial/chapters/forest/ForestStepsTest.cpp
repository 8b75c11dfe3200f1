// The Forest chapter's own rules: the tent reached by distance before the quest is ready, the tent
// opened without guidance, the way home passed once the quest is handed in, the offers on arrival
// and the steps that only carry their family's values.

#include "ForestWorld.h"

#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/structures/keys/EActionPriority.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Tests::TutorialForest::ForestStepsTest {
namespace {

using namespace Ecs::Duderos::Tutorial;
using namespace Ecs::Tutorial::Forest;
using Elements = Ecs::Duderos::DuderoContextExtensions;
using Result = EPathProcessResult;

// Plays the chapter's steps one at a time against a ForestWorld and checks the result of Execute
// together with the arrow, the UI path and the pointer. Scenes are changed through the world's
// helpers: Quest7 creates the quest entity with or without its ready flag, while CompleteQuest7
// only raises a completion count in the statistics. Steps read these two sources separately, so
// ready and handed in are different states. Tests with a table build a new ForestWorld for each
// case and leave the fixture's own world unused; the others work on the fixture itself.
class ForestStepsTest : public ::testing::Test, public ForestWorld {};

// --- the walk to the tent ---

TEST_F(ForestStepsTest, TheTentStepPassesWithinTwoAndAHalfOfTheTentOrOnceTheQuestIsReady) {
    struct Case {
        const char* name;
        std::function<void(ForestWorld&)> arrange;
        Result expected;
    };
    const std::vector<Case> cases{
        {"far from the tent, the quest not ready", [](ForestWorld& w) { w.Quest7(false); }, Result::InProgress},
        {"exactly 2.5 from the tent",
         [](ForestWorld& w) {
             // The tent stands at x = 10, so the player at 7.5 is exactly 2.5 away and the limit
             // itself counts as reached. Both numbers are exact as floats, which keeps rounding
             // out of this case.
             w.MovePlayer({7.5f, 0.0f, 0.0f});
         },
         Result::Success},
        {"just beyond 2.5",
         [](ForestWorld& w) {
             // Here the distance is 10 - 7.49 = 2.51, just over the limit.
             w.MovePlayer({7.49f, 0.0f, 0.0f});
         },
         Result::InProgress},
        {"far, the quest ready to hand in", [](ForestWorld& w) { w.Quest7(true); }, Result::Success},
        {"far, the quest handed in", [](ForestWorld& w) { w.CompleteQuest7(); }, Result::Success},
        {"next to a tent without a place",
         [](ForestWorld& w) {
             w.MovePlayer(TentAt);
             // The player stands on the tent's spot, but the entity no longer has a position to
             // measure from, so the step keeps waiting and does not fail.
             w.tent->RemovePosition();
         },
         Result::InProgress},
        {"next to where no tent stands",
         [](ForestWorld& w) {
             w.MovePlayer(TentAt);
             // The tent is looked up by name: the same entity at the same place no longer counts
             // once it is called something else.
             w.tent->ReplaceName("Outdoor.tent_B");
         },
         Result::InProgress},
        {"no player in the scene",
         [](ForestWorld& w) {
             w.MovePlayer(TentAt);
             // Only the player flag goes; the entity keeps its place at the tent, so the missing
             // player is what holds the step back.
             w.player->isPlayer(false);
         },
         Result::InProgress},
        {"no player, the quest ready",
         [](ForestWorld& w) {
             // The quest is enough by itself: the step passes with no player to measure a distance
             // to.
             w.player->isPlayer(false);
             w.Quest7(true);
         },
         Result::Success},
    };
    for (const Case& c : cases) {
        ForestWorld world;
        c.arrange(world);
        ForestGoToTentTutorialStep step{{world.statistics, world.quests}, {world.structures, world.game}};
        EXPECT_EQ(world.Play(step), c.expected) << c.name;
    }
}

// --- the tent opened ---

TEST_F(ForestStepsTest, TheOpenStepAfterTheQuestIsReadyPassesOnTheFirstFrameWithNoPointerOrArrow) {
    // Two separate ways past the step: a quest entity flagged ready, or a counted completion with
    // no quest entity at all.
    const std::vector<std::function<void(ForestWorld&)>> ready{[](ForestWorld& w) { w.Quest7(true); },
                                                               [](ForestWorld& w) { w.CompleteQuest7(); }};
    for (const auto& arrange : ready) {
        ForestWorld world;
        arrange(world);
        ForestOpenTentTutorialStep step{{world.dudero, world.actions}, {world.quests, world.statistics}};
        // Enter is called directly so that the arrow, the path and the pointer can be checked
        // before the first Execute.
        step.Enter();
        EXPECT_FALSE(world.ArrowOn());
        EXPECT_TRUE(world.UiPath().empty());
        EXPECT_FALSE(world.AnyPointer());
        // The tent's action is not on screen: the family's test alone would fail the step.
        EXPECT_EQ(step.Execute(), Result::Success);
        step.Exit();
    }
}

TEST_F(ForestStepsTest, BeforeTheQuestIsReadyTheOpenStepWaitsForTheTentsOwnWindow) {
    Quest7(false);
    ForestOpenTentTutorialStep step{{dudero, actions}, {quests, statistics}};
    // A path another step left stays as it was: the step lays none and takes none away.
    const std::string hud[] = {"Root.Hud"};
    // The path has to be there before Enter, so that the checks after Enter and after Exit can
    // show it untouched.
    Elements::ReplaceUiPath(dudero, hud);
    step.Enter();
    EXPECT_FALSE(ArrowOn());
    EXPECT_EQ(UiPath(), std::vector<std::string>{"Root.Hud"});

    EXPECT_EQ(step.Execute(), Result::Failed) << "the tent's action is not on screen";
    // With the action on screen the result turns from Failed to InProgress: the step now waits for
    // the window and no longer steps back.
    tentAction->AddOnScreen(Ecs::Structures::EActionPriority::Primary);
    EXPECT_EQ(step.Execute(), Result::InProgress);
    DuderoEntity& crate = Element("Root.Crate", true);
    // An open crate window is not enough, as its link must lead to the tent. Id and name are both
    // wrong here and both put right below, so the test does not show which of them the step
    // compares.
    crate.AddLinkStructure(InstanceId(7), "Outdoor.tent_B");
    EXPECT_EQ(step.Execute(), Result::InProgress) << "the crate window is open for another structure";
    crate.ReplaceLinkStructure(tent->id().Value, ForestNames::Tent);
    EXPECT_EQ(step.Execute(), Result::Success);
    step.Exit();
    EXPECT_EQ(UiPath(), std::vector<std::string>{"Root.Hud"});
}

// --- the way home ---

TEST_F(ForestStepsTest, BothHomeStepsPassAtOnceOnceQuest7IsComplete) {
    // Neither the result panel nor its button exists.
    CompleteQuest7();
    // Without the counted completion the same empty scene leaves both steps InProgress, as the
    // first case of the next test shows; the count alone makes them pass.
    ForestGotoMapPressTutorialStep mapPress{dudero, statistics};
    ForestGoHomePressTutorialStep homePress{{dudero}, {statistics}};
    EXPECT_EQ(Play(mapPress), Result::Success);
    EXPECT_EQ(Play(homePress), Result::Success);
}

TEST_F(ForestStepsTest, BeforeTheQuestIsHandedInTheHomeStepsFollowTheResultPanel) {
    struct Case {
        const char* name;
        std::function<void(ForestWorld&)> arrange;
        Result mapPress;
        Result homePress;
    };
    // The steps answer differently to the panel. Hidden, it keeps the map press waiting but fails
    // the home press; shown, it passes the map press while the home press goes on waiting. A panel
    // that does not exist leaves both waiting.
    const std::vector<Case> cases{
        {"no result panel", [](ForestWorld&) {}, Result::InProgress, Result::InProgress},
        {"the panel hidden", [](ForestWorld& w) { w.Element(ForestNames::ResultPanel, false); }, Result::InProgress,
         Result::Failed},
        {"the panel shown", [](ForestWorld& w) { w.Element(ForestNames::ResultPanel, true); }, Result::Success,
         Result::InProgress},
        {"the quest only ready, the panel shown",
         [](ForestWorld& w) {
             // Ready is not handed in: the results equal those of the shown panel alone, whereas
             // the walk to the tent already passes on a ready quest.
             w.Quest7(true);
             w.Element(ForestNames::ResultPanel, true);
         },
         Result::Success, Result::InProgress},
    };
    for (const Case& c : cases) {
        ForestWorld world;
        c.arrange(world);
        ForestGotoMapPressTutorialStep mapPress{world.dudero, world.statistics};
        ForestGoHomePressTutorialStep homePress{{world.dudero}, {world.statistics}};
        EXPECT_EQ(world.Play(mapPress), c.mapPress) << c.name;
        EXPECT_EQ(world.Play(homePress), c.homePress) << c.name;
    }
}

TEST_F(ForestStepsTest, TheGoHomeStepLeadsToTheBaseButtonWhileItRuns) {
    Element(ForestNames::ResultPanel, true);
    ForestGoHomePressTutorialStep step{{dudero}, {statistics}};
    step.Enter();
    EXPECT_EQ(UiPath(), std::vector<std::string>{"Root.LocationResult.LocationResultPanel.GoBaseButton"});
    EXPECT_EQ(step.Execute(), Result::InProgress);
    // The completion arrives while the step is running, so it is looked at in Execute and not just
    // in Enter. The path stays the step's own until Exit clears it.
    CompleteQuest7();
    EXPECT_EQ(step.Execute(), Result::Success);
    step.Exit();
    EXPECT_TRUE(UiPath().empty());
}

// --- the wait for the quest ---

TEST_F(ForestStepsTest, TheQuestWaitHoldsWithoutSteppingBackUntilQuest7IsReady) {
    ForestWaitCompleteQuest7TutorialStep step{statistics, quests};
    // No quest entity exists yet, and the step waits for one instead of failing.
    EXPECT_EQ(Play(step, 3), Result::InProgress);
    QuestEntity& quest = Quest7(false);
    EXPECT_EQ(Play(step, 3), Result::InProgress);
    // The flag changes on the entity already in the scene, so the earlier unready quest is the one
    // that lets the step pass.
    quest.isReadyToComplete(true);
    EXPECT_EQ(Play(step), Result::Success);
}

// --- arrival ---

TEST_F(ForestStepsTest, ArrivingStartsTheNextRegularOfferAndThenShowsTheStartUpOffer) {
    StartForestTutorialTutorialStep step{offers, startupWindow};
    step.Enter();
    EXPECT_EQ(offers.groups, std::vector<Ecs::Offers::EOfferGroup>{Ecs::Offers::EOfferGroup::Regular});
    // The window found the offer just started: it was shown after the start.
    std::vector<DeferredMessageEntity*> queued;
    for (DeferredMessageEntity* message : contexts.deferredMessage().GetEntities())
        if (message->hasType() && message->type().Value == Ecs::DeferredMessage::EDeferredMessageType::Offer)
            queued.push_back(message);
    // Exactly one offer message may be queued, and queued[0] is read only after this check. Its
    // product id is the one SetOfferController gives the offer it creates.
    ASSERT_EQ(queued.size(), 1U);
    EXPECT_EQ(queued[0]->product().Id.Value(), "Pack.Set.Hunter");
    EXPECT_EQ(step.Execute(), Result::Success);
    step.Exit();
}

// --- the rope, bound by no chapter ---

TEST_F(ForestStepsTest, TheRopeStepTakesTheRopeFromTheWorkbench) {
    TakeRopeTutorialStep step{{inventory, structures, dudero, statistics, navigator}};
    EXPECT_EQ(step.Item().Value(), "Resource.Rope");
    EXPECT_EQ(step.Station().Value(), "Station.Workbench");
    EXPECT_EQ(step.QueueButton(), "Root.Station.Panel.QueueFirst");
    // No workbench window open: the family steps back, until the rope's craft is counted.
    EXPECT_EQ(Play(step), Result::Failed);
    // The counter's name ends in the item id, Resource.Rope. No window is opened and no rope is
    // put in the inventory before the second Play, so the count alone turns Failed into Success.
    statistics.IncrementValue("Station.Crafted.Resource.Rope", 1.0);
    EXPECT_EQ(Play(step), Result::Success);
}

} // namespace
} // namespace Tests::TutorialForest::ForestStepsTest
