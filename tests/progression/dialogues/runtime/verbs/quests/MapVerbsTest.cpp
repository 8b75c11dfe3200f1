// The verbs on the world map: all but "SetStatistic" run there over the same project quests,
// statistics and free crafts, and the map's library lacks exactly the verbs its list leaves out.

#include "QuestVerbsScene.h"
#include "VerbLists.h"

#include "composition/MapInstaller.h"
#include "ecs/ContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "progression/dialogues/language/talmis/TalmisLibrary.h"
#include "progression/dialogues/runtime/DialogueFixture.h"
#include "progression/quests/QuestContextExtensions.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/QuestEventTest.h"
#include "services/analytics/statistics/IStatistics.h"
#include "world/stations/databases/FreeBoostDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using QuestVerbsTest::Value;

// Runs the quest verbs as the map's own container binds them, through a script and through the
// library's lookup. Its helpers resolve from that container, so a quest added here or a counter
// read here is the one the verbs work on. The first test runs a script that calls the verbs and
// then checks its variables, the log and the services; the second compares the installer's
// manifest with what the library really holds.
class MapVerbs : public QuestVerbsTest::QuestVerbsMap {
protected:
    QuestContext& Quests() { return map->Resolve<Ecs::Quests::QuestContextProvider>().Context(); }
    // Adds a regular quest with no flags set. A test that needs it ready or tracked sets that on
    // the returned entity.
    QuestEntity& AddQuest(const std::string& id) {
        return Ecs::Quests::QuestContextExtensions::CreateQuest(*Quests().CreateEntity(), Ecs::Quests::QuestId(id), "",
                                                                Ecs::Quests::EQuestType::Regular, "");
    }
    // Reads the running total, so a test that expects a change should take the value before and
    // compare the difference.
    double Counter(const std::string& key) { return map->Resolve<Zelk::Statistics::IStatistics>().GetEntry(key).Total; }
};

// The quests stand for different states: "Q.Ready" is ready and tracked, "Q.Done" exists and is in
// the history, and "Q.Absent" is never created.
TEST_F(MapVerbs, EveryVerbTheMapBindsRunsFromADialogueScript) {
    QuestEntity& ready = AddQuest("Q.Ready");
    ready.isReadyToComplete(true);
    ready.isTracked(true);
    AddQuest("Q.Done");
    SharedContext& shared = map->Resolve<::Shared::SharedContextProvider>().Context();
    // The history is replaced, not extended, so "Q.Done" is its only entry and therefore the last
    // one, as IsQuestLastInHistory needs.
    shared.ReplaceQuestHistory({Ecs::Quests::QuestId("Q.Done")});
    auto& test = map->Resolve<Ecs::Quests::QuestEventTest>();
    // Starts at a state other than the one the script sets, so finding Error later proves that
    // QuestState did it.
    test.State = Orvantis::Languages::Talmis::EState::Running;
    // Totals are taken before the script runs, because the checks below are on what it adds.
    const double statistic = Counter("Script.Counter");
    const double defeats = Counter("Npc.Ellie.Defeat");
    const double talks = Counter("Npc.Ellie.Talk");

    // Most calls store their result in a one-letter variable that is read back after the run;
    // QuestState and the two Npc verbs are checked by their effects. The lines run in order on the
    // same quests, so moving one can change what a later one sees.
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
                                                    "~{i = IsQuestLastInHistory(\"Q.Done\")}\n"
                                                    "~{j = SetQuestTracked(\"Q.Done\")}\n"
                                                    "~{k = GetQuestProgress(\"Q.Absent\")}\n"
                                                    "~{QuestState(\"Error\")}\n"
                                                    "~{m = GetTutorialIndex()}\n"
                                                    "~{n = GetTutorialKey()}\n"
                                                    "~{o = IsScene(\"Location.City\")}\n"
                                                    "~{p = AddFreeCraft(\"Blueprint.Map\")}\n"
                                                    "~{NpcDefeatStatistics(\"Ellie\")}\n"
                                                    "~{NpcTalkStatistics(\"Ellie\")}\n"
                                                    "~{q = SetStatistic(\"Script.Counter\", 2)}\n"
                                                    "Done.\n"
                                                    "===\n"});
    // Opened before the run so that it holds everything the script logs, including the missing
    // verb.
    Platform::LogCapture log;
    runner.Run("All", "Run");
    EXPECT_FALSE(DialogueFixture::Logged(log, "[TalmisDialogue]"));
    // StartQuestSafe (b) gives false because "Q.Ready" already exists, and IsQuestActive (e) gives
    // false because a quest ready to complete no longer counts as active. CompleteAndRewardQuest
    // (d) gives false for the quest that isn't there.
    const std::pair<const char*, bool> flags[] = {{"a", true},  {"b", false}, {"c", true}, {"d", false},
                                                  {"e", false}, {"f", true},  {"g", true}, {"h", true},
                                                  {"i", true},  {"j", true},  {"p", true}};
    for (const auto& [name, expected] : flags) EXPECT_EQ(runner.Get("All", name).AsBool(), expected) << name;
    // Progress of a quest that doesn't exist reads as 0 and raises no error.
    EXPECT_EQ(runner.Get("All", "k").AsNumber(), 0.0);
    // For the tutorial index, the tutorial key and the scene check only the type is compared, so
    // this test doesn't depend on how far the tutorial is or which scene is open.
    EXPECT_EQ(runner.Get("All", "m").Type(), Value::EType::Number);
    EXPECT_EQ(runner.Get("All", "n").Type(), Value::EType::String);
    EXPECT_EQ(runner.Get("All", "o").Type(), Value::EType::Bool);
    EXPECT_EQ(test.State, Orvantis::Languages::Talmis::EState::Error);
    // The verb makes the counter's key from the name in the script: "Ellie" becomes
    // "Npc.Ellie.Defeat", raised by one per call.
    EXPECT_EQ(Counter("Npc.Ellie.Defeat") - defeats, 1.0);
    EXPECT_EQ(Counter("Npc.Ellie.Talk") - talks, 1.0);
    // Looked up in the project's container, not the map's, to show that a free craft added on the
    // map lands in the shared database.
    const auto& boosts = containers.Project()->Resolve<Stations::IFreeBoostDatabase>().All();
    ASSERT_NE(boosts.Find(Blueprints::BlueprintId("Blueprint.Map")), nullptr);

    // The map has no "SetStatistic": the interpreter logs the missing verb and counts nothing.
    EXPECT_TRUE(DialogueFixture::Logged(log, "Method SetStatistic was not in library!"));
    // The assignment still happens: the variable reads as the number 0, and the script carries on
    // to its end.
    EXPECT_EQ(runner.Get("All", "q").AsNumber(), 0.0);
    EXPECT_EQ(Counter("Script.Counter"), statistic);

    // The quest asked for on the map is built by the project's factory.
    engine.loop.RunFrames(3);
    // StartQuest had already returned true during the script, but the entity is looked for only
    // after the loop has run some frames.
    EXPECT_NE(GetEntityWithQuestId(Quests(), Ecs::Quests::QuestId("Quest.Daily.Hunter")), nullptr);
}

// Checks both directions, so the test fails when a left-out verb gets bound as well as when an
// expected one goes missing.
TEST_F(MapVerbs, TheLibraryLacksExactlyTheVerbsTheMapLeavesOut) {
    Orvantis::Languages::Talmis::ITalmisLibrary& library = Library();
    for (const QuestVerbsTest::VerbName& verb : QuestVerbsTest::AllVerbs()) {
        SCOPED_TRACE(verb.Name);
        // The manifest is searched by class name and the library by script name. A state of 0
        // means no row, and 2 means the verb is built and bound.
        const int row = QuestVerbsTest::RowState(Ecs::MapInstallerManifest(), verb.ClassName);
        if (QuestVerbsTest::MapLacks(verb.Name)) {
            EXPECT_EQ(row, 0) << "the map lists no row of it";
            EXPECT_FALSE(library.Has(std::string(verb.Name)));
            continue;
        }
        EXPECT_NE(row, 0) << "the map lists every other verb";
        EXPECT_EQ(row, 2) << "every verb is built and bound";
        // Compared with the row and not with plain true, so a failure here means that the manifest
        // and the library disagree, whatever the row says.
        EXPECT_EQ(library.Has(std::string(verb.Name)), row == 2);
    }
}

} // namespace
