// Quest 7 and the way to the Forest, quest 4 checked after it, the walks up to Dider that offer his
// quest action, the daily reward with its offer, and the way out once the dog is healed.

#include "WorkshopWorld.h"

#include "core/strategies/OperateFlags.h"
#include "economy/offers/keys/EOfferType.h"
#include "economy/store/ProductWindow.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "progression/quests/keys/DeferredMessage/EDeferredMessageType.h"
#include "progression/tutorial/chapters/base/BaseQuestTutorialSteps.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Tests::TutorialBase::BaseQuestStepsTest {
namespace {

using namespace Ecs::Duderos::Tutorial;
using namespace Ecs::Tutorial::Base;
using Ecs::DeferredMessage::EDeferredMessageType;

// --- 10005 and 10020: quest 7 started, and ready after the Forest ---

struct Quest7Row {
    const char* name;
    bool exists;
    // Has an effect only together with exists, since it is set on the quest entity; a row with
    // ready but no entity would test the same as one without it.
    bool ready;
    bool counted; // "Quest.Complete.Quest.7" counted once
    EPathProcessResult started;
    EPathProcessResult afterForest;
};

// The two steps part on a quest that exists but is neither ready nor counted: started passes,
// while afterForest fails. With no quest and no count, started waits and afterForest fails. A
// counted completion satisfies both, with or without an entity, as the last two rows show.
TEST(BaseQuest7, StartedWaitsForTheQuestAndAfterTheForestWantsItReadyOrCompletedOnce) {
    const Quest7Row rows[] = {
        {"none", false, false, false, EPathProcessResult::InProgress, EPathProcessResult::Failed},
        {"exists", true, false, false, EPathProcessResult::Success, EPathProcessResult::Failed},
        {"ready", true, true, false, EPathProcessResult::Success, EPathProcessResult::Success},
        {"handed in, gone", false, false, true, EPathProcessResult::Success, EPathProcessResult::Success},
        {"exists again, counted", true, false, true, EPathProcessResult::Success, EPathProcessResult::Success},
    };
    for (const Quest7Row& row : rows) {
        SCOPED_TRACE(row.name);
        WorkshopWorld world;
        if (row.exists) world.Quest("Quest.7").isReadyToComplete(row.ready);
        if (row.counted) world.Count("Quest.Complete.Quest.7");
        // Another quest's completion does not count for quest 7.
        world.Count("Quest.Complete.Quest.4");
        BaseQuest7StartedTutorialStep started{{world.statistics}, world.questProvider};
        BaseAfterForestQuest7CompleteTutorialStep afterForest{{world.statistics}, world.questProvider};
        EXPECT_EQ(world.Play(started), row.started);
        EXPECT_EQ(world.Play(afterForest), row.afterForest);
    }
}

// --- 10010: the way to the exit ---

struct ExitWorld : WorkshopWorld {
    // The step is declared before the exit and so is built before this world has one, which means
    // it has to look the exit up later, once it is entered or executed. The base class is complete
    // by then, so the references taken from it are valid.
    BaseQuest7GotoExitToMapTutorialStep step{statistics, game, navigator, structures, dudero};
    // Lies on the x axis, so the tests set the distance by x alone: a player at x 16.5 is 3.5
    // away.
    StructureEntity& exit = Structure("Base.Exit", {20.0f, 0.0f, 0.0f}, Ecs::Structures::EStructureType::Exit);
};

// The player stands on the exit, at distance 0, so only the dog can cause the failure. The step is
// not entered again after the healing, which shows that Execute reads the dog's state anew.
TEST(BaseQuest7GotoExit, FailsWhileTheDogIsNotHealedEvenAtTheExit) {
    ExitWorld world;
    world.MovePlayer({20.0f, 0.0f, 0.0f});
    world.step.Enter();
    EXPECT_EQ(world.step.Execute(), EPathProcessResult::Failed);
    world.HealDog();
    EXPECT_EQ(world.step.Execute(), EPathProcessResult::Success);
}

// The limit itself passes. The 3.5 row puts the player at x 16.5 and the 3.6 row at about 16.4, so
// a test for strictly less than 3.5 would break the second row.
TEST(BaseQuest7GotoExit, PassesWithinThreeAndAHalfOfTheExit) {
    const struct {
        float distance;
        EPathProcessResult expected;
    } rows[] = {{0.0f, EPathProcessResult::Success},
                {3.5f, EPathProcessResult::Success},
                {3.6f, EPathProcessResult::InProgress},
                {12.0f, EPathProcessResult::InProgress}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.distance);
        ExitWorld world;
        world.HealDog();
        world.MovePlayer({20.0f - row.distance, 0.0f, 0.0f});
        world.step.Enter();
        // The arrow is checked before Execute, because Enter alone has to set it.
        EXPECT_TRUE(world.ArrowOn());
        EXPECT_EQ(world.ArrowPosition(), (Vector3{20.0f, 0.0f, 0.0f}));
        EXPECT_EQ(world.step.Execute(), row.expected);
        world.step.Exit();
        // Leaving takes the arrow down whether the step passed or was still waiting.
        EXPECT_FALSE(world.ArrowOn());
    }
}

TEST(BaseQuest7GotoExit, ANewFirstExitTakesTheArrowAndTheTest) {
    ExitWorld world;
    world.HealDog();
    // At x -20 the player is 40 from the first exit and exactly on the one added later, so the
    // result changes only because the aim does.
    world.MovePlayer({-20.0f, 0.0f, 0.0f});
    world.step.Enter();
    EXPECT_EQ(world.step.AimedExit(), world.exit.id().Value);
    EXPECT_EQ(world.step.Execute(), EPathProcessResult::InProgress);

    world.exit.Destroy();
    StructureEntity& other = world.Structure("Base.Exit2", {-20.0f, 0.0f, 0.0f}, Ecs::Structures::EStructureType::Exit);
    // One Execute has to find the new exit, move the arrow and test the distance, since the step
    // is not entered again.
    EXPECT_EQ(world.step.Execute(), EPathProcessResult::Success);
    EXPECT_EQ(world.step.AimedExit(), other.id().Value);
    EXPECT_EQ(world.ArrowPosition(), (Vector3{-20.0f, 0.0f, 0.0f}));

    // With the dog healed and no exit left, the step goes back to waiting instead of failing or
    // keeping its earlier success.
    other.Destroy();
    EXPECT_EQ(world.step.Execute(), EPathProcessResult::InProgress) << "no exit waits";
}

// --- 11010: quest 4 checked ---

TEST(BaseCheckQuest, QuestFourCompleteOrReadyPassesAndOneHandedInCountsByItsCompletion) {
    const struct {
        const char* name;
        // When false, no entity is made and complete and ready are ignored; the result then rests
        // on counted alone.
        bool exists;
        bool complete;
        bool ready;
        bool counted;
        EPathProcessResult expected;
    } rows[] = {
        {"complete", true, true, false, false, EPathProcessResult::Success},
        {"ready", true, false, true, false, EPathProcessResult::Success},
        {"in progress", true, false, false, false, EPathProcessResult::Failed},
        // The entity decides while it exists.
        {"in progress, counted before", true, false, false, true, EPathProcessResult::Failed},
        {"handed in", false, false, false, true, EPathProcessResult::Success},
        {"never given", false, false, false, false, EPathProcessResult::Failed},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WorkshopWorld world;
        if (row.exists) {
            QuestEntity& quest = world.Quest("Quest.4");
            quest.isComplete(row.complete);
            quest.isReadyToComplete(row.ready);
        }
        // The count is written with or without an entity, so the same count gives Failed beside an
        // unfinished quest and Success once the quest is gone.
        if (row.counted) world.Count("Quest.Complete.Quest.4");
        BaseCheckQuestTutorialStep step{world.questProvider, {world.statistics}};
        EXPECT_EQ(world.Play(step), row.expected);
    }
}

// --- 11010, 14010, 17010, 21010: Dider offers his quest ---

TEST(BaseGotoDiderQuest, EachWalkToDiderOffersHisQuestActionOnEntry) {
    // The four steps share one world and one Dider, so what one leaves on him would reach the
    // next.
    WorkshopWorld world;
    BaseComeBackFromForestGotoDiderTutorialStep forest{{world.game, world.actions, world.dudero, world.navigator}};
    BaseAfterWorkbenchGotoDiderTutorialStep workbench{{world.game, world.actions, world.dudero, world.navigator}};
    BaseAfterWaterFillerGotoDiderTutorialStep water{{world.game, world.actions, world.dudero, world.navigator}};
    BaseAfterDogGotoDiderTutorialStep dog{{world.game, world.actions, world.dudero, world.navigator}};
    for (ITutorialStep* step : std::vector<ITutorialStep*>{&forest, &workbench, &water, &dog}) {
        SCOPED_TRACE(step->Id());
        // Takes away the action set by the step before; otherwise the check after Enter could pass
        // on a leftover.
        if (world.dider->hasOperate()) world.dider->RemoveOperate();
        step->Enter();
        ASSERT_TRUE(world.dider->hasOperate());
        // The type is tested as a set of bits, so other operations may stand beside Quest without
        // failing the check.
        EXPECT_NE(static_cast<std::int32_t>(world.dider->operate().Type) &
                      static_cast<std::int32_t>(Ecs::Games::EGameOperate::Quest),
                  0);
        step->Exit();
    }
    // A Base without Dider: the walk is entered all the same.
    world.RemoveDider();
    // No result is checked here: getting through Enter and Exit without a crash is the test.
    forest.Enter();
    forest.Exit();
}

TEST(BaseComeBackFromForestOpenDialog, TheArrowIsOnDiderWhileTheDialogueIsAwaited) {
    WorkshopWorld world;
    BaseComeBackFromForestOpenDialogTutorialStep step{{world.dudero, world.actions}, {world.game}};
    step.Enter();
    EXPECT_TRUE(world.ArrowOn());
    EXPECT_EQ(world.ArrowPosition(), BaseWorld::DiderAt);
    step.Exit();

    // A second world, so that no arrow from the first part can affect the check.
    WorkshopWorld without;
    without.RemoveDider();
    BaseComeBackFromForestOpenDialogTutorialStep alone{{without.dudero, without.actions}, {without.game}};
    alone.Enter();
    EXPECT_FALSE(without.ArrowOn());
    alone.Exit();
}

// --- 11020: the daily reward and its offer ---

TEST(BaseOpenDaily, WaitsForTheRewardAndThePlayerThenQueuesOneOfEachNeverTwo) {
    WorkshopWorld world;
    BaseOpenDailyTutorialStep step{world.daily, world.game, world.deferred};
    step.Enter();
    // No calendar yet, then a reward still to come: nothing is queued.
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    // The reward time is 60 ahead of the clock, so the calendar exists but the reward is not due.
    world.shared.SetDailyReward(static_cast<double>(world.clock.now) + 60.0, 0, 0);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_EQ(world.Messages(EDeferredMessageType::DailyRewardEvent), 0u);

    // The reward time is now 1 behind the clock and so due, which leaves the missing player as the
    // only reason to wait.
    world.shared.ReplaceDailyReward(static_cast<double>(world.clock.now) - 1.0, 0, 0);
    world.player->isPlayer(false);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress) << "no player in the scene";
    world.player->isPlayer(true);

    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    // The second Execute guards against a repeat: a step that queued on every success would leave
    // 2 of each for the counts below.
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    EXPECT_EQ(world.Messages(EDeferredMessageType::DailyRewardEvent), 1u);
    // Stops the test when there is no offer, because the loop below would then check nothing and
    // pass.
    ASSERT_EQ(world.Messages(EDeferredMessageType::Offer), 1u);
    for (DeferredMessageEntity* message : world.deferred.GetEntities()) {
        // A component's presence is checked before it is read, here and in the ASSERT lines below.
        if (!message->hasType() || message->type().Value != EDeferredMessageType::Offer) continue;
        EXPECT_TRUE(message->isSelfSufficient());
        ASSERT_TRUE(message->hasWindowType());
        EXPECT_TRUE(message->windowType().Value.Is<TradeImplementation::Ui::ProductWindow>());
        ASSERT_TRUE(message->hasOfferType());
        EXPECT_EQ(message->offerType().Type, Ecs::Offers::EOfferType::Set);
    }
    step.Exit();
}

// --- 18010 to 18030: the way out passes at once once the dog is healed ---

TEST(BaseToHome, TheWayOutPassesWithoutAButtonOnceTheDogIsHealed) {
    // Each state gets its own world, and the three steps are played in it one after another.
    for (const bool healed : {false, true}) {
        SCOPED_TRACE(healed ? "healed" : "not healed");
        WorkshopWorld world;
        CommandContext& commands = world.contexts.command();
        if (healed) world.HealDog();
        BaseToHomePressAutoGotoMapTutorialStep press{{world.dudero, commands, world.tutorialProvider, world.structures},
                                                     {world.statistics}};
        BaseToHomeGotoExitToMapTutorialStep gotoMap{{world.dudero, commands}, {world.statistics}};
        BaseToHomeGotoExitToMapPressButtonTutorialStep pressMap{{world.dudero, world.tutorialProvider},
                                                                {world.statistics}};
        // Without a healed dog, no button pressed and no walk begun: the families' own answers.
        const EPathProcessResult expected[] = {healed ? EPathProcessResult::Success : EPathProcessResult::InProgress,
                                               healed ? EPathProcessResult::Success : EPathProcessResult::Failed,
                                               healed ? EPathProcessResult::Success : EPathProcessResult::Failed};
        // Moves through expected together with the list below, so press, gotoMap and pressMap must
        // keep the same order in both.
        int i = 0;
        for (ITutorialStep* step : std::vector<ITutorialStep*>{&press, &gotoMap, &pressMap}) {
            SCOPED_TRACE(step->Id());
            EXPECT_EQ(world.Play(*step), expected[i++]);
        }
    }
}

} // namespace
} // namespace Tests::TutorialBase::BaseQuestStepsTest
