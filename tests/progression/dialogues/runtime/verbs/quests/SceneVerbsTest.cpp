// The tutorial, scene, free-craft and statistics verbs in the City; scripts compiled here that call
// the verbs through the interpreter; and the verbs the City's library holds.

#include "QuestVerbsScene.h"
#include "VerbLists.h"

#include "composition/GameplayInstaller.h"
#include "ecs/ContextProviders.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "progression/dialogues/language/talmis/Errors.h"
#include "progression/dialogues/language/talmis/TalmisLibrary.h"
#include "progression/dialogues/runtime/DialogueFixture.h"
#include "progression/quests/QuestEventTest.h"
#include "services/analytics/statistics/IStatistics.h"
#include "world/stations/databases/FreeBoostDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using QuestVerbsTest::Value;
using QuestVerbsTest::Values;

// Adds shortcuts to the shared context and the statistics over the same City scene; each test
// still gets a scene of its own.
class SceneVerbs : public QuestVerbsTest::QuestVerbsCity {
protected:
    SharedContext& Shared() { return gameplay->Resolve<::Shared::SharedContextProvider>().Context(); }
    // Returns the running total of a counter. The tests compare it with a reading taken earlier,
    // so a total that is not zero at the start does no harm.
    double Counter(const std::string& key) {
        return gameplay->Resolve<Zelk::Statistics::IStatistics>().GetEntry(key).Total;
    }
};

// Runs from no active tutorial to one active among several, which shows both the fallback values
// and which entity the verbs pick.
TEST_F(SceneVerbs, TheTutorialVerbsReadTheActiveTutorialsHighestStepAndKey) {
    SharedContext& shared = Shared();
    // Entering the City may leave a tutorial active. Switching them all off first makes the 0 and
    // the empty key below the answers for no active tutorial.
    for (SharedEntity* tutorial : shared.GetGroup(SharedMatcher::Tutorial())) tutorial->isActive(false);
    EXPECT_EQ(Call("GetTutorialIndex", {}).AsNumber(), 0);
    EXPECT_EQ(Call("GetTutorialKey", {}).AsString(), "");

    // Gone back to step 2 after reaching step 5; an inactive tutorial further on is not asked.
    shared.CreateEntity()->AddTutorial(7, 9, "Tutorial.Elsewhere", false);
    SharedEntity* active = shared.CreateEntity();
    // The entity carries 2 and 5, and GetTutorialIndex has to answer 5, the higher one. The
    // inactive entity above carries 7 and 9, so an answer of 9 would mean that the active flag was
    // not looked at.
    active->AddTutorial(2, 5, "Tutorial.Step.Two", false);
    active->isActive(true);
    // The extra argument must not change the answer or raise an error.
    EXPECT_EQ(Call("GetTutorialIndex", {Value("ignored")}).AsNumber(), 5);
    const Value key = Call("GetTutorialKey", {});
    ASSERT_EQ(key.Type(), Value::EType::String);
    EXPECT_EQ(key.AsString(), "Tutorial.Step.Two");
}

// The id is taken from the running scene and not written out, so the test needs no fixed name for
// the City.
TEST_F(SceneVerbs, IsSceneComparesTheCurrentScenesIdExactly) {
    const std::string current = Shared().scene().Current.Value();
    // With an empty current id, the check below that an empty argument is refused would contradict
    // the first expectation.
    ASSERT_FALSE(current.empty());
    EXPECT_TRUE(Call("IsScene", {Value(current)}).AsBool());
    // One letter more must fail, which rules out a comparison by prefix.
    EXPECT_FALSE(Call("IsScene", {Value(current + "x")}).AsBool());
    EXPECT_FALSE(Call("IsScene", {Value("")}).AsBool());
    EXPECT_FALSE(Call("IsScene", {Value("Location.MapWorld")}).AsBool());
}

TEST_F(SceneVerbs, AddFreeCraftCountsGrantsPerBlueprintInTheProjectsDatabase) {
    auto& boosts = containers.Project()->Resolve<Stations::IFreeBoostDatabase>();
    // Comparing addresses proves that both containers give the same object. Grants made through
    // the scene's verb can therefore be read from the project's container.
    EXPECT_EQ(&gameplay->Resolve<Stations::IFreeBoostDatabase>(), &boosts) << "the grants outlive the scene";
    EXPECT_TRUE(Call("AddFreeCraft", {Value("Blueprint.Campfire")}).AsBool());
    EXPECT_TRUE(Call("AddFreeCraft", {Value("Blueprint.Axe")}).AsBool());
    EXPECT_TRUE(Call("AddFreeCraft", {Value("Blueprint.Campfire")}).AsBool());
    // Copied into a vector so that the order is compared as well: Campfire was granted first and
    // comes first, with its two grants added up to 2 although Axe was granted between them.
    std::vector<std::pair<std::string, std::int32_t>> counts;
    for (const auto& [blueprint, count] : boosts.All().Entries()) counts.emplace_back(blueprint.Value(), count);
    EXPECT_EQ(counts,
              (std::vector<std::pair<std::string, std::int32_t>>{{"Blueprint.Campfire", 2}, {"Blueprint.Axe", 1}}));
}

// Despite its name the verb adds to the counter and does not overwrite it. Its result is an empty
// string, not a null value.
TEST_F(SceneVerbs, SetStatisticRaisesTheCounterByItsAmountOrByOne) {
    struct Case {
        const char* label;
        Values arguments;
        double added;
    };
    // A missing amount and an empty text both count as 1. A number is added as it is, so fractions
    // stay whole and a negative amount lowers the counter.
    const Case cases[] = {
        {"NoAmount", {Value("Script.Counter")}, 1.0},
        {"EmptyAmount", {Value("Script.Counter"), Value("")}, 1.0},
        {"Fraction", {Value("Script.Counter"), Value(2.5)}, 2.5},
        {"Negative", {Value("Script.Counter"), Value(-4)}, -4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Read anew for each row, because all rows add to one counter: after the first three it
        // has grown by 1 + 1 + 2.5 = 4.5, and the last takes 4 away.
        const double before = Counter("Script.Counter");
        const Value result = Call("SetStatistic", c.arguments);
        ASSERT_EQ(result.Type(), Value::EType::String);
        EXPECT_EQ(result.AsString(), "");
        // The amounts here are exact in binary, so the differences can be compared without a
        // tolerance.
        EXPECT_EQ(Counter("Script.Counter") - before, c.added);
    }
}

// There are two kinds of refusal: an amount of the wrong type, and a number that is not finite.
// Both must throw before the counter is touched.
TEST_F(SceneVerbs, SetStatisticRefusesAnAmountThatIsNoFiniteNumber) {
    const double before = Counter("Script.Counter");
    // A number is never read from a text.
    EXPECT_THROW(Call("SetStatistic", {Value("Script.Counter"), Value("3")}), Platform::Exception);
    // A boolean is not taken as 1 either; only the empty text stands for a missing amount.
    EXPECT_THROW(Call("SetStatistic", {Value("Script.Counter"), Value(true)}), Platform::Exception);
    // The counter is saved: one NaN or infinity would stay in it.
    for (const double amount : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(Call("SetStatistic", {Value("Script.Counter"), Value(amount)}),
                     Orvantis::Languages::Talmis::ArgumentOutOfRangeException)
            << amount;
    }
    // Equality with the first reading covers all five refused calls at once. It would also fail if
    // a NaN had got in, since NaN equals nothing.
    EXPECT_EQ(Counter("Script.Counter"), before);
}

// One defeat and two talks are sent, so swapped or shared counters would give the wrong
// differences. The name passed in becomes the middle part of the key: "Ellie" counts under
// Npc.Ellie.Defeat and Npc.Ellie.Talk.
TEST_F(SceneVerbs, TheNpcCountersKeepDefeatsAndTalksApart) {
    const double defeats = Counter("Npc.Ellie.Defeat");
    const double talks = Counter("Npc.Ellie.Talk");
    EXPECT_EQ(Call("NpcDefeatStatistics", {Value("Ellie")}).Type(), Value::EType::Null);
    EXPECT_EQ(Call("NpcTalkStatistics", {Value("Ellie")}).Type(), Value::EType::Null);
    EXPECT_EQ(Call("NpcTalkStatistics", {Value("Ellie")}).Type(), Value::EType::Null);
    EXPECT_EQ(Counter("Npc.Ellie.Defeat") - defeats, 1.0);
    EXPECT_EQ(Counter("Npc.Ellie.Talk") - talks, 2.0);
}

// The road of a quest through a script: taken in one talk, tested and completed in the next.
TEST_F(SceneVerbs, ACompiledScriptTakesTestsAndCompletesAQuest) {
    // Two nodes are needed because StartQuest only asks for the quest. A single node would test it
    // before the factory had built its entity.
    QuestVerbsTest::ScriptRunner runner(Library(), {"## Hunt\n"
                                                    "== Take ==\n"
                                                    "~{taken = StartQuest(\"Quest.Daily.Hunter\")}\n"
                                                    "Good hunting.\n"
                                                    "===\n"
                                                    "== Return ==\n"
                                                    "~{active = IsQuestActive(\"Quest.Daily.Hunter\")}\n"
                                                    "~{done = CompleteAndRewardQuest(\"Quest.Daily.Hunter\")}\n"
                                                    "~{complete = IsQuestComplete(\"Quest.Daily.Hunter\")}\n"
                                                    "Well done.\n"
                                                    "===\n"});
    // Stays open over both runs, so the last check covers errors from either node.
    Platform::LogCapture log;
    runner.Run("Hunt", "Take");
    EXPECT_TRUE(runner.Get("Hunt", "taken").AsBool());
    // The frames between the two talks let the factory build the quest that Return asks about.
    engine.loop.RunFrames(3);
    QuestEntity* quest = Quest("Quest.Daily.Hunter");
    ASSERT_NE(quest, nullptr);
    EXPECT_TRUE(quest->isTracked());

    // All three lines of this node run with no frame between them. "active" is read before the
    // completion; "complete" is read after it and is true because the flag is set at once, while
    // the entity stays until the frames below.
    runner.Run("Hunt", "Return");
    EXPECT_TRUE(runner.Get("Hunt", "active").AsBool());
    EXPECT_TRUE(runner.Get("Hunt", "done").AsBool());
    EXPECT_TRUE(runner.Get("Hunt", "complete").AsBool());
    // The completed quest is rewarded and removed during these frames, as in the test that calls
    // the verb directly.
    engine.loop.RunFrames(5);
    EXPECT_EQ(Quest("Quest.Daily.Hunter"), nullptr) << "the reward was claimed and the quest went";
    EXPECT_FALSE(DialogueFixture::Logged(log, "[TalmisDialogue]"));
}

// One script calls each of the nineteen verbs, as a dialogue in the City would.
TEST_F(SceneVerbs, EveryVerbRunsFromADialogueScript) {
    // Q.Ready has an entity and is ready, tracked and half done, so one quest can answer most of
    // the questions in the script.
    AddQuest("Q.Ready").isReadyToComplete(true);
    Quest("Q.Ready")->isTracked(true);
    Quest("Q.Ready")->ReplaceProgress(0.5);
    // Starts without flags: the script itself completes it, asks whether it is complete and then
    // makes it the tracked quest.
    AddQuest("Q.Done");
    Shared().ReplaceQuestHistory({Ecs::Quests::QuestId("Q.Ready")});
    auto& test = gameplay->Resolve<Ecs::Quests::QuestEventTest>();
    // Set to Running so that the Complete checked at the end can only come from the script.
    test.State = Orvantis::Languages::Talmis::EState::Running;
    const std::string scene = Shared().scene().Current.Value();
    // Readings from before the script, since the counters are compared by their growth.
    const double statistic = Counter("Script.Counter");
    const double defeats = Counter("Npc.Ellie.Defeat");
    const double talks = Counter("Npc.Ellie.Talk");

    // The order of the lines matters. Tracking is asked at h before j moves it from Q.Ready to
    // Q.Done, and c completes Q.Done before f asks about it. The current scene's id is spliced
    // into the IsScene line because it is known only at run time.
    QuestVerbsTest::ScriptRunner runner(Library(), {"## All\n"
                                                    "== Run ==\n"
                                                    "~{a = StartQuest(\"Quest.Daily.Hunter\")}\n"
                                                    "~{b = StartQuestSafe(\"Q.Ready\")}\n"
                                                    "~{c = CompleteQuest(\"Q.Done\")}\n"
                                                    "~{d = CompleteAndRewardQuest(\"Q.Absent\")}\n"
                                                    "~{e = IsQuestActive(\"Q.Ready\")}\n"
                                                    "~{f = IsQuestComplete(\"Q.Done\")}\n"
                                                    "~{g = IsQuestReady(\"Q.Ready\")}\n"
                                                    "~{h = IsQuestTrackedAndReady(\"Q.Ready\")}\n"
                                                    "~{i = IsQuestLastInHistory(\"Q.Ready\")}\n"
                                                    "~{j = SetQuestTracked(\"Q.Done\")}\n"
                                                    "~{k = GetQuestProgress(\"Q.Ready\")}\n"
                                                    "~{QuestState(\"Complete\")}\n"
                                                    "~{m = GetTutorialIndex()}\n"
                                                    "~{n = GetTutorialKey()}\n"
                                                    "~{o = IsScene(\"" +
                                                    scene +
                                                    "\")}\n"
                                                    "~{p = AddFreeCraft(\"Blueprint.Campfire\")}\n"
                                                    "~{q = SetStatistic(\"Script.Counter\", 2)}\n"
                                                    "~{NpcDefeatStatistics(\"Ellie\")}\n"
                                                    "~{NpcTalkStatistics(\"Ellie\")}\n"
                                                    "Done.\n"
                                                    "===\n"});
    Platform::LogCapture log;
    runner.Run("All", "Run");
    // Checked before the variables, since a line that failed in the interpreter would also leave
    // its variable without the expected value.
    EXPECT_FALSE(DialogueFixture::Logged(log, "[TalmisDialogue]"));
    EXPECT_FALSE(DialogueFixture::Logged(log, "was not in library"));
    // The false answers are wanted: b because Q.Ready already has an entity, d because Q.Absent
    // has none, and e because a ready quest no longer counts as active.
    const std::pair<const char*, bool> flags[] = {{"a", true},  {"b", false}, {"c", true}, {"d", false},
                                                  {"e", false}, {"f", true},  {"g", true}, {"h", true},
                                                  {"i", true},  {"j", true},  {"o", true}, {"p", true}};
    for (const auto& [name, expected] : flags) EXPECT_EQ(runner.Get("All", name).AsBool(), expected) << name;
    EXPECT_EQ(runner.Get("All", "k").AsNumber(), 0.5);
    // Only the types are checked for the tutorial verbs, because this test does not set up a
    // tutorial and their values depend on how the City starts.
    EXPECT_EQ(runner.Get("All", "m").Type(), Value::EType::Number);
    EXPECT_EQ(runner.Get("All", "n").Type(), Value::EType::String);
    EXPECT_EQ(runner.Get("All", "q").AsString(), "");
    // The tracked flag has moved: Q.Ready was tracked before the run and Q.Done was not.
    EXPECT_TRUE(Quest("Q.Done")->isTracked());
    EXPECT_FALSE(Quest("Q.Ready")->isTracked());
    EXPECT_EQ(test.State, Orvantis::Languages::Talmis::EState::Complete);
    EXPECT_EQ(Counter("Script.Counter") - statistic, 2.0);
    EXPECT_EQ(Counter("Npc.Ellie.Defeat") - defeats, 1.0);
    EXPECT_EQ(Counter("Npc.Ellie.Talk") - talks, 1.0);
    const auto& boosts = containers.Project()->Resolve<Stations::IFreeBoostDatabase>().All();
    // Asserted first, so that a missing grant stops the test here with a clear failure.
    ASSERT_NE(boosts.Find(Blueprints::BlueprintId("Blueprint.Campfire")), nullptr);
    // One grant in this test gives a count of 1.
    EXPECT_THAT(boosts.Find(Blueprints::BlueprintId("Blueprint.Campfire")), ::testing::Pointee(1));
}

// The City's library holds every verb whose row binds, under its script name; the general verbs and
// ours always bind.
TEST_F(SceneVerbs, TheLibraryHoldsEveryBoundVerbByItsScriptName) {
    Orvantis::Languages::Talmis::ITalmisLibrary& library = Library();
    // The class name finds the row in the manifest, and the script name finds the verb in the
    // library. A verb has to be known under both.
    for (const QuestVerbsTest::VerbName& verb : QuestVerbsTest::AllVerbs()) {
        SCOPED_TRACE(verb.Name);
        const int row = QuestVerbsTest::RowState(Ecs::GameplayInstallerManifest(), verb.ClassName);
        // Two checks on one number tell the failures apart: 0 means that the row is missing, while
        // 1 passes here and fails on the next line because the row is not bound.
        EXPECT_NE(row, 0) << "the gameplay scene lists every verb";
        EXPECT_EQ(row, 2) << "every verb is built and bound";
        // Compared with the row and not with true, so a library that disagrees with its manifest
        // is reported separately from a row that is not bound.
        EXPECT_EQ(library.Has(std::string(verb.Name)), row == 2);
    }
}

} // namespace
