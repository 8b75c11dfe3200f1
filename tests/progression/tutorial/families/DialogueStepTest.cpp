// The dialogue and quest families: the dialogue message the queue opens by itself, the wait for an
// NPC's dialogue, and the quest waits over statistics and the Quest context.

#include "FamilyWorld.h"
#include "LootSteps.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/core/Exception.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"
#include "progression/quests/QuestContextProvider.h"
#include "support/services/analytics/EntryStatistics.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace DialogueStepTest {
namespace {

using Ecs::DeferredMessage::EDeferredMessageType;
using Ecs::Duderos::EPathProcessResult;
using namespace Tests::TutorialFamilies;

// Adds to the shared world what the dialogue and quest steps read: a small table of dialogues, the
// statistics and a provider over the Quest context.
class DialogueStepTest : public ::testing::Test, public FamilyWorld {
protected:
    DialogueStepTest() {
        // The rows give the entry's id, the dialogue, its node and the delay in that order. The
        // two short delays, 0.005 and 0, lie below the hundredth at which a delay starts to count,
        // and 1.5 lies above it.
        dialogs.OpenDialogList = {{"CityDialogue", "City", "Start", 1.5f},
                                  {"ShortDelay", "City", "Short", 0.005f},
                                  {"NoDelay", "City", std::string(), 0.0f}};
    }

    // The step is built over the fixture's own contexts and table, so every step made here works
    // on the same queue.
    OpenDialogue Dialogue(const std::string& id) {
        OpenDialogue step{deferred, dudero, dialogs};
        step.id = id;
        return step;
    }
    // The dialogue messages, without the queue's own entity.
    std::vector<DeferredMessageEntity*> Messages() {
        // The result is a separate list, so a caller can destroy the messages while walking it
        // without disturbing the context's own collection. hasType is asked first because not
        // every entity here carries a type.
        std::vector<DeferredMessageEntity*> messages;
        for (DeferredMessageEntity* entity : deferred.GetEntities())
            if (entity->hasType() && entity->type().Value == EDeferredMessageType::Dialogue) messages.push_back(entity);
        return messages;
    }

    DeferredMessageContext& deferred = contexts.deferredMessage();
    QuestContext& quests = contexts.quest();
    Dialogs::DialogsDatabase dialogs;
    Support::Analytics::EntryStatistics statistics;
    // Built from quests, so it has to stay declared after it.
    Ecs::Quests::QuestContextProvider questProvider{Platform::Di::byHand, quests};
};

TEST_F(DialogueStepTest, EnteringQueuesOneSelfSufficientDialogueMessage) {
    OpenDialogue step = Dialogue("CityDialogue");
    step.Enter();
    const auto messages = Messages();
    // An ASSERT, because the next line indexes the list and must not run when it is empty.
    ASSERT_EQ(messages.size(), 1U);
    const DeferredMessageEntity& message = *messages[0];
    EXPECT_EQ(message.type().Value, EDeferredMessageType::Dialogue);
    EXPECT_EQ(message.dialogueData().Id, "City");
    EXPECT_EQ(message.dialogueData().Node, "Start");
    EXPECT_EQ(message.windowType().Value, Ui::WindowTypeKey::Of<Dialogs::DialogueWindow>());
    EXPECT_TRUE(message.isSelfSufficient());
    ASSERT_TRUE(message.hasDelay());
    EXPECT_FLOAT_EQ(message.delay().Value, 1.5f);
}

TEST_F(DialogueStepTest, ADelayBelowAHundredthAddsNoDelay) {
    for (const char* id : {"ShortDelay", "NoDelay"}) {
        // The message of the previous round is removed first. While one waits, Enter adds nothing,
        // so the second round would otherwise be checking the first round's message.
        for (DeferredMessageEntity* message : Messages()) message->Destroy();
        Dialogue(id).Enter();
        ASSERT_EQ(Messages().size(), 1U) << id;
        EXPECT_FALSE(Messages()[0]->hasDelay()) << id;
        EXPECT_TRUE(Messages()[0]->isSelfSufficient()) << id;
    }
}

TEST_F(DialogueStepTest, ASecondDialogueWhileOneWaitsAddsNothing) {
    Dialogue("CityDialogue").Enter();
    Dialogue("NoDelay").Enter();
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 1U);
    // Both entries open the dialogue City, so the node is what tells that the waiting message is
    // the first one and was not overwritten.
    EXPECT_EQ(messages[0]->dialogueData().Node, "Start");
}

TEST_F(DialogueStepTest, AnUnlistedDialogueThrowsTheText) {
    OpenDialogue step = Dialogue("Unlisted");
    // Caught by hand because the text is checked as well as the type, and the text has to name the
    // id that was asked for.
    try {
        step.Enter();
        FAIL() << "expected the missing entry to throw";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "No dialog for [Unlisted]!");
    }
    // A failed lookup must leave no half-made message in the queue.
    EXPECT_TRUE(Messages().empty());
}

// The window built and hidden passes at once, queued dialogue shown or not; missing or shown waits.
TEST_F(DialogueStepTest, TheStepPassesOnceTheDialogueWindowExistsHidden) {
    OpenDialogue step = Dialogue("CityDialogue");
    step.Enter();
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress) << "no window yet";
    DuderoEntity* window = &Element("Root.Dialogue", true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress) << "shown";
    window->isActive(false);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);

    // The first message still waits, so this Enter queues nothing, and yet the step passes. The
    // result follows the window's element, not the step's own message.
    OpenDialogue again = Dialogue("NoDelay");
    again.Enter();
    EXPECT_EQ(again.Execute(), EPathProcessResult::Success) << "built and hidden before the step";
}

TEST_F(DialogueStepTest, WaitingForAnNpcsDialogue) {
    // Eva stands 2 from the player at the origin, inside the radius of 2.5.
    GameEntity& eva = Creature(Ecs::Npc::NpcId("Eva"), Vector3{2.0f, 0.0f, 0.0f});
    // The step leading to the NPC left the arrow on it.
    Ecs::Duderos::DuderoContextExtensions::StartArrow(dudero, eva);
    WaitNpcDialogue step{dudero, navigator};
    step.target = eva.id().Value;
    step.Enter();
    EXPECT_EQ(dudero.uiPath().Value, std::vector<std::string>{"Root.Dialogue"});
    DuderoEntity* button = &Element("Root.Hud.ActionsHudPanel.PrimaryButton", true);
    // The button did not exist at the first Enter, so the step is entered again to have it marked.
    step.Enter();
    EXPECT_TRUE(button->isPointAt());

    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress) << "within 2.5 of the NPC";
    // Moving to -0.6 makes the distance 2.6, just over the radius, which turns waiting into
    // failure.
    MovePlayer(Vector3{-0.6f, 0.0f, 0.0f});
    EXPECT_EQ(step.Execute(), EPathProcessResult::Failed) << "walked away";
    DuderoEntity* window = &Element("Root.Dialogue", false);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Failed) << "built but hidden";
    // The player is still 2.6 away, so a shown window passes the step whatever the distance.
    window->isActive(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);

    // Exit also switches off the arrow, which was started before this step and not by it.
    step.Exit();
    EXPECT_FALSE(dudero.hasUiPath());
    EXPECT_FALSE(button->isPointAt());
    EXPECT_FALSE(ArrowOn());
}

// Counted or not, with both results for a quest not completed.
TEST_F(DialogueStepTest, QuestWaitsOverTheCompletionStatistic) {
    for (const auto resultIfFail : {EPathProcessResult::InProgress, EPathProcessResult::Failed}) {
        // The statistics outlive a round. Without clearing them, the count left by the first round
        // would make the second pass at once.
        statistics.entries.clear();
        WaitCompleteQuest complete{statistics};
        WaitReadyToCompleteQuest ready{statistics, questProvider};
        complete.resultIfFail = ready.resultIfFail = resultIfFail;
        EXPECT_EQ(complete.Execute(), resultIfFail);
        EXPECT_EQ(ready.Execute(), resultIfFail);
        // The neighbouring key shows that the steps look for their own quest and not for any
        // completed one. No quest is set on them here, so Quest.7 is the one they hold by default.
        statistics.entries["Quest.Complete.Quest.8"].Count = 1;
        EXPECT_EQ(complete.Execute(), resultIfFail) << "another quest";
        // An entry with a count of 0 is present but not completed, so finding the key is not
        // enough.
        statistics.entries["Quest.Complete.Quest.7"].Count = 0;
        EXPECT_EQ(complete.Execute(), resultIfFail) << "listed, not counted";
        statistics.IncrementValue("Quest.Complete.Quest.7", 1.0);
        EXPECT_EQ(complete.Execute(), EPathProcessResult::Success);
        EXPECT_EQ(ready.Execute(), EPathProcessResult::Success);
    }
}

TEST_F(DialogueStepTest, AQuestReadyToCompletePassesBeforeItIsCounted) {
    WaitReadyToCompleteQuest ready{statistics, questProvider};
    ready.resultIfFail = EPathProcessResult::Failed;
    QuestEntity* quest = quests.CreateEntity();
    quest->AddQuestId(Ecs::Quests::QuestId("Quest.7"));
    // The quest's entity alone is not enough: until the flag is set the step gives resultIfFail,
    // here Failed.
    EXPECT_EQ(ready.Execute(), EPathProcessResult::Failed);
    quest->isReadyToComplete(true);
    EXPECT_EQ(ready.Execute(), EPathProcessResult::Success);
    // No completion was recorded, so the success above can have come only from the quest's flag.
    EXPECT_FALSE(statistics.HasEntry("Quest.Complete.Quest.7"));
}

} // namespace

} // namespace DialogueStepTest
