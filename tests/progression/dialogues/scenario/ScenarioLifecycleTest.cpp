/*
 * Runs scenario state machines in a small world and checks which triggers reach them and how they
 * end. Event sources append trigger names to the list on a brain, and the systems then run in one
 * fixed order per frame. A brain that carries the scenario-complete component is removed together
 * with its states by the end of that frame. Reporting the result and lifting the interface blocks
 * is separate work of the finish handler, which must run while the brain still exists. The tests
 * set several components by hand in place of states that the short blueprint lacks.
 */
#include "progression/dialogues/scenario/ScenarioWorld.h"

#include "ai/fsm/keys/Scenario/TimelineNotification.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/anim/SequencePlayer.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/SceneObject.h"
#include "progression/dialogues/scenario/ScenarioLifecycle.h"
#include "progression/dialogues/scenario/ScenarioSystems.h"
#include "progression/quests/QuestContextProvider.h"
#include "startup/project/ApplicationSignals.h"
#include "support/anim/AnimFakes.h"
#include "support/services/analytics/RecordingAnalytics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ScenarioTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A ScenarioWorld with the whole frame of the scenario systems, the event sources and the end.
struct LifeWorld : ScenarioWorld {
    LifeWorld()
        : step({strategy, time}, brains, states), update({strategy}, brains, states), ended({states}, brains),
          started({tutorialAnalytics}, brains), destroyBrains(brains), destroyStates(states), panels({brains}, dudero),
          revived({brains}, umpire), combat({brains}, game) {
        // The indices are ready before a test adds its first entity to these contexts.
        dudero.InitializeEntityIndices();
        game.InitializeEntityIndices();
        umpire.InitializeEntityIndices();
        quests.InitializeEntityIndices();
    }

    // Builds a brain of two idle states, where the trigger "Go" leads from A to B. The id also
    // appears in the analytics events, so tests that check events pass their own.
    ScenarioFsmEntity& Start(EScenarioType type, const std::string& id = "Tutorial", bool disableArrows = false) {
        Scenario scenario = Make(Blueprint(R"({"Root": 1, "Type": "Scenario", "States": [
            {"Kind": "Idle", "Id": 1, "Name": "A", "Transitions": [{"To": 2, "Trigger": "Go"}]},
            {"Kind": "Idle", "Id": 2, "Name": "B"}]})"),
                                 id);
        // The scenario type is not the "Type" in the blueprint text. It decides which triggers and
        // reports concern the brain, so it is set before the brain is built from the scenario.
        scenario.Type = type;
        scenario.DisableArrowsInActiveState = disableArrows;
        ScenarioFsmEntity& brain = builder->Build(scenario);
        journal.Take();
        return brain;
    }
    // The frame's order: the event sources, then the scenario installer's systems.
    void Frame() {
        // The sources run before the step so that a trigger raised in this frame is already in the
        // list when transitions are tried.
        panels.Execute();
        revived.Execute();
        combat.Execute();
        step.Execute();
        update.Execute();
        // Runs after the step and the update, so a machine completed by either is ended in this
        // frame and not in the next.
        ended.Execute();
        started.Execute();
        // Removal comes last, which lets the systems above still read the brain and its states in
        // the frame in which they end.
        destroyBrains.Execute();
        destroyStates.Execute();
    }

    // Members are constructed in the order of declaration, whatever the initializer list says. The
    // contexts stand before the handlers and systems because those are built from them; moving a
    // context below its users would hand them an object that is not yet constructed.
    DuderoContext dudero;
    GameContext game;
    UmpireContext umpire;
    SharedContext shared;
    QuestContext quests;
    Ecs::Quests::QuestContextProvider questsProvider{Platform::Di::byHand, quests};
    Support::Analytics::RecordingAnalytics analytics;
    // Shared by the started system and the finish handler, so the start and the end of a tutorial
    // land in the same recorded list.
    SituationalTutorialAnalytics tutorialAnalytics{SituationalTutorialAnalyticsNeeds{analytics}};
    Ecs::Duderos::QuestUiPathProcessor questPath{Ecs::Duderos::QuestUiPathProcessorNeeds{dudero, questsProvider}};
    ::Shared::SharedContextProvider sharedProvider{shared};
    ScenarioFinishHandler finish{ScenarioFinishHandlerNeeds{dudero, sharedProvider, tutorialAnalytics, questPath}};
    ScenarioFsmBrainUpdateSystem step;
    ScenarioFsmStateUpdateSystem update;
    ScenarioEndedDestroyFsmSystem ended;
    SituationalTutorialStartedAnalyticsSystem started;
    DestroyScenarioFsmSystem destroyBrains;
    DestroyScenarioFsmStateSystem destroyStates;
    PanelClosedScenarioTriggerSystem panels;
    PlayerRevivedScenarioTriggerSystem revived;
    PlayerInCombatChangedScenarioTriggerSystem combat;
};

// Returns a copy of the list. The trigger tests run the sources but not the step, so nothing takes
// triggers away and later expectations contain the earlier ones too.
std::vector<std::string> Triggers(ScenarioFsmEntity& brain) { return brain.transitionTriggers().List; }

TEST(ScenarioTriggers, AClosedPanelReachesEveryOfferAndNoTutorial) {
    LifeWorld world;
    ScenarioFsmEntity& first = world.Start(EScenarioType::SituationalOffer, "A");
    ScenarioFsmEntity& second = world.Start(EScenarioType::SituationalOffer, "B");
    ScenarioFsmEntity& tutorial = world.Start(EScenarioType::SituationalTutorial);
    DuderoEntity& panel = *world.dudero.CreateEntity();
    panel.AddUiType(Ecs::Duderos::EUiType::Panel);
    panel.AddName("Hud.Store");
    // The panel has to be active first, since closing is the change from active to inactive.
    panel.isActive(true);
    DuderoEntity& window = *world.dudero.CreateEntity();
    // Differs from the panel in its type alone, which shows that closing a window raises no
    // trigger.
    window.AddUiType(Ecs::Duderos::EUiType::Window);
    window.AddName("Hud.Window");
    window.isActive(true);
    DuderoEntity& reopened = *world.dudero.CreateEntity();
    reopened.AddUiType(Ecs::Duderos::EUiType::Panel);
    reopened.AddName("Hud.Reopened");
    reopened.isActive(true);

    panel.isActive(false);
    window.isActive(false);
    reopened.isActive(false);
    // Closed and opened again before the system runs. The system looks at the state it finds then,
    // sees an active panel, and adds no trigger.
    reopened.isActive(true);
    world.panels.Execute();
    // The trigger is the name of the closed panel, and both offers receive it, not just the first
    // one found.
    EXPECT_THAT(Triggers(first), ElementsAre("Hud.Store"));
    EXPECT_THAT(Triggers(second), ElementsAre("Hud.Store"));
    EXPECT_THAT(Triggers(tutorial), IsEmpty());
}

TEST(ScenarioTriggers, RevivalAndCombatReachTheOffersByThePlayersStateAtExecution) {
    LifeWorld world;
    ScenarioFsmEntity& offer = world.Start(EScenarioType::SituationalOffer);
    ScenarioFsmEntity& bot = world.Start(EScenarioType::PlayerBot);
    GameEntity& player = *world.game.CreateEntity();
    player.isPlayer(true);
    GameEntity& other = *world.game.CreateEntity();
    // Another entity in combat, without the player flag; if it counted, an extra trigger would
    // show up in the lists below.
    other.isInCombat(true);

    player.isInCombat(true);
    // Two changes before one execution give a single trigger, and the final state picks its name:
    // out of combat gives "CombatEnded".
    player.isInCombat(false);
    world.combat.Execute();
    EXPECT_THAT(Triggers(offer), ElementsAre("CombatEnded")) << "in and out in one frame: one trigger";
    player.isInCombat(true);
    world.combat.Execute();
    EXPECT_THAT(Triggers(offer), ElementsAre("CombatEnded", "EnteredCombat"));

    UmpireEntity& umpire = *world.umpire.CreateEntity();
    umpire.isPlayer(true);
    umpire.isDead(true);
    UmpireEntity& creature = *world.umpire.CreateEntity();
    creature.isDead(true);
    // Revival is the loss of the dead flag. Both entities lose it, but the creature is not a
    // player, so "PlayerRevived" is expected once.
    umpire.isDead(false);
    creature.isDead(false);
    world.revived.Execute();
    EXPECT_THAT(Triggers(offer), ElementsAre("CombatEnded", "EnteredCombat", "PlayerRevived"));
    // The bot existed through all three events and got none, so these triggers depend on the
    // scenario type.
    EXPECT_THAT(Triggers(bot), IsEmpty());
}

TEST(ScenarioEnd, ACompletedTutorialReportsAndBringsThePathBackAndIsGoneThatFrame) {
    LifeWorld world;
    // The on-screen quest's first unfinished condition with targets.
    QuestEntity& quest = *world.quests.CreateEntity();
    quest.AddQuestId(Ecs::Quests::QuestId(std::string("Q")));
    quest.AddQuestType(Ecs::Quests::EQuestType::Regular);
    quest.isOnScreen(true);
    QuestEntity& done = *world.quests.CreateEntity();
    // A condition is tied to its quest by this id and not by a reference, so it has to equal the
    // quest's own id "Q".
    done.AddConditionOwner(Ecs::Quests::QuestId(std::string("Q")));
    done.AddUiTargets(std::vector<std::string>{"Hud.Done"});
    // Created first and with targets of its own, but complete. The path must skip it and come from
    // the open condition.
    done.isComplete(true);
    QuestEntity& open = *world.quests.CreateEntity();
    open.AddConditionOwner(Ecs::Quests::QuestId(std::string("Q")));
    open.AddUiTargets(std::vector<std::string>{"Hud.Inventory", "Inventory.Cell"});

    ScenarioFsmEntity& brain = world.Start(EScenarioType::SituationalTutorial, "Tutorial.Inventory", true);
    // Set by hand, as the idle states never enter the active phase. The started event goes out in
    // the next frame because of it.
    brain.isActiveState(true);
    // These two flags stand for the blocks in force during a tutorial. They are raised here so
    // that the finish handler has something to lift.
    world.shared.isDisableArrowDestinationAddress(true);
    world.dudero.isBlockQuestUiPath(true);
    world.Frame();
    EXPECT_THAT(world.analytics.events, ElementsAre("SituationalTutorial/Tutorial.Inventory Started=Started"));

    brain.ReplaceScenarioComplete(true);
    // Called before the next frame, because that frame destroys the brain whose id and result the
    // handler reads. Success gives "Completed"; the quitting test shows that failure gives
    // "Aborted".
    world.finish.OnFinish(brain);
    EXPECT_THAT(world.analytics.events.back(), "SituationalTutorial/Tutorial.Inventory Completed=Completed");
    EXPECT_FALSE(world.shared.isDisableArrowDestinationAddress());
    EXPECT_FALSE(world.dudero.isBlockQuestUiPath());
    ASSERT_TRUE(world.dudero.hasUiPath());
    // The targets of the open condition, in their order, which shows that the path was rebuilt and
    // not merely unblocked.
    EXPECT_THAT(world.dudero.uiPath().Value, ElementsAre("Hud.Inventory", "Inventory.Cell"));

    world.Frame();
    // From here on the reference to the brain must not be used.
    EXPECT_EQ(world.Count(world.brains), 0);
    EXPECT_EQ(world.Count(world.states), 0);
}

TEST(ScenarioEnd, ReachingTheCompleteStateInTheStepEndsTheMachineInTheSameFrame) {
    LifeWorld world;
    ScenarioFsmEntity& brain = world.Start(EScenarioType::PlayerBot);
    ScenarioFsmContextExtensions::AddTrigger(brain, "Go");
    // Stands in for a ScenarioComplete state's entry.
    world.journal.postOnUpdate.clear();
    // The value false shows that an unsuccessful end removes the machine as well; the presence of
    // the component is what counts.
    brain.ReplaceScenarioComplete(false);
    world.Frame();
    EXPECT_EQ(world.Count(world.brains), 0);
    EXPECT_EQ(world.Count(world.states), 0);
    EXPECT_THAT(world.analytics.events, IsEmpty()) << "not a tutorial";
}

TEST(ScenarioEnd, LeavingMidPhaseEndsSilentlyAndQuittingSendsAborted) {
    // Both ways out start from the same running tutorial and mark it as failed. They differ in
    // whether the finish handler is involved.
    for (bool quitting : {false, true}) {
        LifeWorld world;
        ScenarioFsmEntity& brain = world.Start(EScenarioType::SituationalTutorial, "T", true);
        brain.isActiveState(true);
        world.Frame();
        // Drops the started event, so whatever is recorded later comes from the way out being
        // tested.
        world.analytics.events.clear();
        // Shows whether the finish handler ran: it clears the flag on quitting, while leaving the
        // location keeps it raised.
        world.dudero.isBlockQuestUiPath(true);
        Platform::Di::SignalBus bus{"Project"};
        ApplicationQuitAbortSituationalTutorialHandler quit(
            ApplicationQuitAbortSituationalTutorialHandlerNeeds{bus, world.finish, world.brains});
        // This listener receives the brains but no finish handler, so it can mark a brain as
        // complete but has no way to report it.
        LocationExitAbortSituationalTutorialListener exit(
            LocationExitAbortSituationalTutorialListenerNeeds{world.brains});
        // The quit handler has to be initialized before the signal is fired, and it is disposed
        // while the bus still exists.
        quit.Initialize();
        SceneContext scenes;
        SceneEntity* scene = scenes.CreateEntity();
        if (quitting)
            bus.Fire(Ecs::Installers::OnApplicationQuitSignal{});
        else
            exit.OnSceneStateChanged(*scene, Zelk::Scenes::ESceneState::PrepareToUnload);
        quit.Dispose();
        // An assertion that stops the test, because the next line reads the component and needs it
        // to be there.
        ASSERT_TRUE(brain.hasScenarioComplete()) << quitting;
        EXPECT_FALSE(brain.scenarioComplete().IsSuccess) << quitting;
        if (quitting) {
            EXPECT_THAT(world.analytics.events, ElementsAre("SituationalTutorial/T Aborted=Aborted"));
            EXPECT_FALSE(world.dudero.isBlockQuestUiPath());
        } else {
            EXPECT_THAT(world.analytics.events, IsEmpty());
            EXPECT_TRUE(world.dudero.isBlockQuestUiPath()) << "the flags are left as they are";
        }
        // The mark alone leaves the brain in place; it takes a frame of the systems to remove it.
        world.Frame();
        EXPECT_EQ(world.Count(world.brains), 0) << quitting;
    }
}

// Takes away one precondition at a time: first the active phase with the right scene state, then
// the right scene state with the active phase. Neither alone may mark the brain.
TEST(ScenarioEnd, OtherSceneStatesAndNoActiveTutorialChangeNothing) {
    LifeWorld world;
    ScenarioFsmEntity& brain = world.Start(EScenarioType::SituationalTutorial);
    LocationExitAbortSituationalTutorialListener exit(LocationExitAbortSituationalTutorialListenerNeeds{world.brains});
    SceneContext scenes;
    SceneEntity* scene = scenes.CreateEntity();
    exit.OnSceneStateChanged(*scene, Zelk::Scenes::ESceneState::PrepareToUnload);
    EXPECT_FALSE(brain.hasScenarioComplete()) << "not in its active phase";
    brain.isActiveState(true);
    exit.OnSceneStateChanged(*scene, Zelk::Scenes::ESceneState::Loaded);
    EXPECT_FALSE(brain.hasScenarioComplete());
}

TEST(TimelineReceiver, AppendsWhileLinkedAndNeverIntoAnEndedBrain) {
    LifeWorld world;
    Support::Anim::AnimWorld anim;
    auto& receiver = anim.Object("Timeline").AddBehaviour<TimelineNotificationRecieverBehaviour>();
    Platform::Engine::SceneObject& playerObject = anim.Object("Player");
    // The player sits on another object than the receiver, so the context check below can tell
    // which of the two was stored.
    auto& player = playerObject.AddBehaviour<Platform::Anim::SequencePlayer>(anim.clock);

    receiver.OnNotify(player, {0.5f, "Ignored"}); // unlinked
    ScenarioFsmEntity& brain = world.Start(EScenarioType::SituationalTutorial);
    receiver.Link(brain);
    // Linking gives the brain an empty list at once, so it can be read before the first marker
    // arrives.
    ASSERT_TRUE(brain.hasTimelineNotification());
    EXPECT_THAT(brain.timelineNotification().Notifications, IsEmpty());
    int replaced = 0;
    // Counts replacements of components on the brain. Two markers must give two, so whoever
    // watches the brain is told of each one and not just of a changed list.
    brain.OnComponentReplaced().Subscribe([&](auto&&...) { ++replaced; });
    receiver.OnNotify(player, {1.0f, "Open"});
    receiver.OnNotify(player, {2.0f, "Close"});
    ASSERT_EQ(brain.timelineNotification().Notifications.size(), 2u);
    EXPECT_EQ(replaced, 2);
    // Index 1 is the second marker, "Close", so entries keep the order of arrival.
    const auto& [notification, context] = brain.timelineNotification().Notifications[1];
    const auto* marker = dynamic_cast<const TimelineMarkerNotification*>(notification.get());
    // Stops the test if the stored notification is of another type, before the pointer is used.
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Marker.id, "Close");
    EXPECT_EQ(context.Get(), &playerObject) << "the player's object is the context";

    // The brain ends; a new brain may take its entity.
    brain.ReplaceScenarioComplete(true);
    // The frame destroys the linked brain while the receiver still exists and can be notified.
    world.Frame();
    ScenarioFsmEntity& next = world.Start(EScenarioType::SituationalTutorial);
    // The new brain gets a list of its own, so a late marker that followed the old link into a
    // reused entity would be visible in it.
    next.AddTimelineNotification({}, {});
    receiver.OnNotify(player, {3.0f, "Late"});
    EXPECT_THAT(next.timelineNotification().Notifications, IsEmpty());
}

} // namespace
} // namespace ScenarioTests
