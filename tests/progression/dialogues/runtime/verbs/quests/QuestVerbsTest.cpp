// The quest verbs in the City, over the project's quests, factory and reward systems: the tests
// answer from the quest entity alone, the writers change its flags, and the lifecycle does the rest
// over the runner's frames.

#include "QuestVerbsScene.h"

#include "ecs/ContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/dialogues/language/talmis/Errors.h"
#include "progression/dialogues/runtime/DialogueFixture.h"
#include "progression/quests/IQuestFactory.h"
#include "progression/quests/QuestContextExtensions.h"
#include "progression/quests/QuestEventTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using QuestVerbsTest::Value;
using QuestVerbsTest::Values;

// A quest the factory can build, unlike the "Q." ids, which exist only where a test adds them
// through AddQuest.
constexpr const char* Daily = "Quest.Daily.Hunter";

bool Logged(const Platform::LogCapture& log, const std::string& part) { return DialogueFixture::Logged(log, part); }

// gtest builds a new fixture for each test, so each one enters the City anew and its quests start
// without those of the test before.
class QuestVerbs : public QuestVerbsTest::QuestVerbsCity {};

// Each entity carries a different mix of flags, and no frames run between the setup and the
// questions, so the answers come from the flags just set.
TEST_F(QuestVerbs, TheTestsAnswerFromTheQuestEntityAlone) {
    AddQuest("Q.Active").ReplaceProgress(0.25);
    AddQuest("Q.TrackedActive").isTracked(true);
    AddQuest("Q.Ready").isReadyToComplete(true);
    AddQuest("Q.Complete").isComplete(true);
    // Ready and tracked together on one entity: Q.Ready alone must answer false to
    // IsQuestTrackedAndReady, and so must Q.TrackedActive.
    QuestEntity& trackedReady = AddQuest("Q.TrackedReady");
    trackedReady.isReadyToComplete(true);
    trackedReady.isTracked(true);
    trackedReady.ReplaceProgress(1.0);
    // A quest of the table that nobody started is as absent as an id no table has.
    ASSERT_EQ(Quest("Quest.City.Ellie"), nullptr);

    struct Row {
        const char* id;
        bool active, complete, ready, trackedAndReady;
        double progress;
    };
    // Active means present and neither ready nor complete: Q.Active has only progress 0.25 and is
    // active, while Q.Ready and Q.Complete are not. An absent quest answers false to all four
    // tests and has progress 0.0, the same number as a quest whose progress was not set.
    const Row rows[] = {
        {"Q.Active", true, false, false, false, 0.25},         {"Q.TrackedActive", true, false, false, false, 0.0},
        {"Q.Ready", false, false, true, false, 0.0},           {"Q.Complete", false, true, false, false, 0.0},
        {"Q.TrackedReady", false, false, true, true, 1.0},     {"Q.Absent", false, false, false, false, 0.0},
        {"Quest.City.Ellie", false, false, false, false, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        const Values id{Value(row.id)};
        EXPECT_EQ(Call("IsQuestActive", id).AsBool(), row.active);
        EXPECT_EQ(Call("IsQuestComplete", id).AsBool(), row.complete);
        EXPECT_EQ(Call("IsQuestReady", id).AsBool(), row.ready);
        EXPECT_EQ(Call("IsQuestTrackedAndReady", id).AsBool(), row.trackedAndReady);
        const Value progress = Call("GetQuestProgress", id);
        // The type is asserted first, so an absent quest has to give the number 0 and not a null
        // value.
        ASSERT_EQ(progress.Type(), Value::EType::Number);
        EXPECT_EQ(progress.AsNumber(), row.progress);
    }
    // Asking changed nothing.
    EXPECT_FALSE(Quest("Q.Active")->isComplete());
    // IsQuestTrackedAndReady was asked of this quest too and must not have tracked it.
    EXPECT_FALSE(Quest("Q.Ready")->isTracked());
}

// Each verb is called with an empty argument list, the way a script would call it with nothing
// between the brackets. The verb's name is streamed into the failure, since the loop gives one
// line to all of them.
TEST_F(QuestVerbs, EveryQuestVerbRaisesTheOutOfRangeErrorWithoutItsArgument) {
    for (const char* verb :
         {"StartQuest", "StartQuestSafe", "CompleteQuest", "CompleteAndRewardQuest", "IsQuestActive", "IsQuestComplete",
          "IsQuestReady", "IsQuestTrackedAndReady", "IsQuestLastInHistory", "SetQuestTracked", "GetQuestProgress",
          "QuestState", "IsScene", "AddFreeCraft", "SetStatistic", "NpcDefeatStatistics", "NpcTalkStatistics"}) {
        EXPECT_THROW(Call(verb, {}), Orvantis::Languages::Talmis::ArgumentOutOfRangeException) << verb;
    }
}

// One quest is tracked and one is not, so a writer that touched some other quest would show.
// SetQuestTracked is the telling case: if it cleared the tracked flags before looking for the
// named quest, Q.Tracked would lose its flag here.
TEST_F(QuestVerbs, TheWritersReturnFalseAndChangeNothingWithoutAQuest) {
    QuestEntity& tracked = AddQuest("Q.Tracked");
    tracked.isTracked(true);
    AddQuest("Q.Other");
    for (const char* verb : {"CompleteQuest", "CompleteAndRewardQuest", "SetQuestTracked"}) {
        EXPECT_EQ(Call(verb, {Value("Q.Absent")}).AsBool(), false) << verb;
    }
    EXPECT_TRUE(Quest("Q.Tracked")->isTracked());
    EXPECT_FALSE(Quest("Q.Other")->isTracked());
    EXPECT_FALSE(Quest("Q.Tracked")->isComplete());
    EXPECT_FALSE(Quest("Q.Other")->isAutoReward());
}

// Two quests start out tracked, one added before the named quest and one after it, so clearing
// only the first one found would not pass.
TEST_F(QuestVerbs, SetQuestTrackedLeavesTheNamedQuestTheOnlyTrackedOne) {
    AddQuest("Q.First").isTracked(true);
    AddQuest("Q.Second");
    AddQuest("Q.Third").isTracked(true);
    EXPECT_EQ(Call("SetQuestTracked", {Value("Q.Second")}).AsBool(), true);
    std::vector<std::string> tracked;
    // The group holds every entity with a quest id, so the comparison below also rules out a
    // tracked quest that this test did not add.
    for (QuestEntity* quest : Quests().GetGroup(QuestMatcher::QuestId())) {
        if (quest->isTracked()) tracked.push_back(quest->questId().Value.Value());
    }
    EXPECT_EQ(tracked, std::vector<std::string>{"Q.Second"});
}

// Covers both answers: false for a quest that already has an entity, true for one that has none
// and is then requested from the factory.
TEST_F(QuestVerbs, StartQuestSafeStartsATrackedQuestOnlyWhenItHasNoEntity) {
    AddQuest("Q.Running");
    // Opened before both calls and kept over the frames, because a refusal by the factory would be
    // logged only when it handles the request.
    Platform::LogCapture log;
    EXPECT_EQ(Call("StartQuestSafe", {Value("Q.Running")}).AsBool(), false);
    EXPECT_EQ(Call("StartQuestSafe", {Value(Daily)}).AsBool(), true);
    EXPECT_EQ(Quest(Daily), nullptr) << "the factory builds at its next update";
    // The request is still waiting at this point; the frames let the factory build the entity.
    engine.loop.RunFrames(3);
    QuestEntity* quest = Quest(Daily);
    ASSERT_NE(quest, nullptr);
    EXPECT_TRUE(quest->isTracked());
    // Counting by type shows that the request made one entity and not several.
    EXPECT_EQ(GetEntitiesWithQuestType(Quests(), Ecs::Quests::EQuestType::Daily).Count(), 1u);
    // The running quest was never asked for: the factory would have refused it.
    EXPECT_FALSE(Logged(log, "[QuestFactory]")) << "the factory was asked for a quest it refused";
}

// Unlike StartQuestSafe, this verb returns true even when the quest is running. The result says
// that the request was made, not that a quest was created.
TEST_F(QuestVerbs, StartQuestAsksAgainForARunningQuestAndTheFactoryRefusesIt) {
    EXPECT_EQ(Call("StartQuest", {Value(Daily)}).AsBool(), true);
    engine.loop.RunFrames(3);
    ASSERT_NE(Quest(Daily), nullptr);
    // Capturing starts after the first quest exists, so the message found below belongs to the
    // second request.
    Platform::LogCapture log;
    EXPECT_EQ(Call("StartQuest", {Value(Daily)}).AsBool(), true);
    engine.loop.RunFrames(3);
    EXPECT_TRUE(Logged(log, "Quest '" + std::string(Daily) + "' already exists!"));
    // The refused request must leave the first entity as the only one.
    EXPECT_EQ(GetEntitiesWithQuestType(Quests(), Ecs::Quests::EQuestType::Daily).Count(), 1u);
}

// The same started quest, completed by each writer, then left to the runner's frames.
TEST_F(QuestVerbs, CompleteAndRewardQuestIsClaimedOverTheRunnersFramesCompleteQuestIsNot) {
    struct Case {
        const char* verb;
        bool claimed;
    };
    // Both cases share one City and one quest id, so the first case has to remove its quest before
    // the second can create it again.
    for (const Case& c : {Case{"CompleteQuest", false}, Case{"CompleteAndRewardQuest", true}}) {
        SCOPED_TRACE(c.verb);
        ASSERT_EQ(Quest(Daily), nullptr);
        // ForceCreate makes the entity within the call, so the quest can be looked up on the next
        // line without running a frame.
        gameplay->Resolve<Ecs::Quests::IQuestFactory>().ForceCreate(
            Ecs::Quests::CreateQuestEntry(Ecs::Quests::QuestId(Daily), true));
        QuestEntity* quest = Quest(Daily);
        ASSERT_NE(quest, nullptr);
        // The flag has to start out false; otherwise the check after the call could not tell
        // CompleteAndRewardQuest from CompleteQuest.
        ASSERT_FALSE(quest->isAutoReward()) << "the table's quest gives its reward to the player's hand";
        EXPECT_EQ(Call(c.verb, {Value(Daily)}).AsBool(), true);
        EXPECT_TRUE(quest->isComplete());
        EXPECT_EQ(quest->isAutoReward(), c.claimed);
        EXPECT_FALSE(quest->isRewarded()) << "nothing is claimed before the runner's frames";
        engine.loop.RunFrames(5);
        // Looked up again because the frames may have destroyed the entity, after which the
        // earlier pointer must not be used.
        quest = Quest(Daily);
        if (c.claimed) {
            EXPECT_EQ(quest, nullptr) << "a claimed quest is rewarded and goes";
        } else {
            ASSERT_NE(quest, nullptr) << "a completed quest waits for the player";
            EXPECT_FALSE(quest->isRewarded());
            // Out of the way of the next case.
            quest->isDestroyed(true);
            // The destroyed flag only marks the entity; these frames remove it, so that the next
            // case finds no quest under this id.
            engine.loop.RunFrames(2);
        }
    }
}

// The names are matched exactly, case included: "Complete" and "Error" change the state, while
// "complete", "ERROR" and the empty text leave it as it was.
TEST_F(QuestVerbs, QuestStateReportsOnlyCompleteAndError) {
    auto& test = gameplay->Resolve<Ecs::Quests::QuestEventTest>();
    using Orvantis::Languages::Talmis::EState;
    struct Case {
        const char* state;
        EState result;
    };
    const Case cases[] = {
        {"Complete", EState::Complete}, {"Error", EState::Error}, {"complete", EState::Running},
        {"ERROR", EState::Running},     {"", EState::Running},    {"Running", EState::Running},
        {"Idle", EState::Running},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Reset for each row. Without this, "complete" would still see the Error left by the row
        // before it and the check for an unchanged state would fail.
        test.State = EState::Running;
        EXPECT_EQ(Call("QuestState", {Value(c.state)}).Type(), Value::EType::Null);
        EXPECT_EQ(test.State, c.result);
    }
}

TEST_F(QuestVerbs, IsQuestLastInHistoryReadsTheLastQuestAdded) {
    SharedContext& shared = gameplay->Resolve<::Shared::SharedContextProvider>().Context();
    // A history may already be there on entering the City. Removing the component gives the case
    // of no history at all, which differs from the empty list tried next.
    if (shared.hasQuestHistory()) shared.questHistoryEntity()->RemoveQuestHistory();
    EXPECT_EQ(Call("IsQuestLastInHistory", {Value("Q.A")}).AsBool(), false) << "no history yet";
    shared.ReplaceQuestHistory({});
    EXPECT_EQ(Call("IsQuestLastInHistory", {Value("Q.A")}).AsBool(), false) << "an empty history";
    // With the history Q.A, Q.B only the last entry counts: Q.B answers true, and Q.A answers
    // false although it is in the list. The lower-case q.b shows that the ids are compared with
    // case.
    shared.ReplaceQuestHistory({Ecs::Quests::QuestId("Q.A"), Ecs::Quests::QuestId("Q.B")});
    EXPECT_EQ(Call("IsQuestLastInHistory", {Value("Q.B")}).AsBool(), true);
    EXPECT_EQ(Call("IsQuestLastInHistory", {Value("Q.A")}).AsBool(), false);
    EXPECT_EQ(Call("IsQuestLastInHistory", {Value("q.b")}).AsBool(), false);
}

} // namespace
