// The quest history's record "QuestHistorySave": written from the project's Shared context, put
// back on the Shared entity of that name at every scene start, and a damaged record kept aside.

#include "ecs/ContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"
#include "persistence/saves/ISaveFacade.h"
#include "platform/core/LogSink.h"
#include "progression/quests/saves/QuestHistoryHandler.h"
#include "progression/quests/saves/QuestHistoryProcessors.h"
#include "support/persistence/MemoryDataService.h"
#include "support/persistence/saves/NullSaveFacade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ecs::Quests::QuestId;

// The record's key in the store; a damaged record is kept under the same key with ".bak" appended.
// The Shared entity that holds the history has this name too.
constexpr const char* Key = "QuestHistorySave";

// Unwraps the ids in their order, so that histories can be compared with plain string lists.
std::vector<std::string> Texts(const std::vector<QuestId>& ids) {
    std::vector<std::string> texts;
    for (const QuestId& id : ids) texts.push_back(id.Value());
    return texts;
}

// The context and the store last for the whole test, while the processors are made anew for each
// start or save. Calling StartScene again is therefore a later scene of the same run, and a
// restart needs a second context over the same store.
class QuestHistoryTest : public ::testing::Test {
protected:
    QuestHistoryTest() { shared.InitializeEntityIndices(); }

    // A scene's start: its load processor runs.
    void StartScene() {
        // The processor is gone when this returns, so whatever it loaded has to live in the Shared
        // context.
        Ecs::Quests::QuestHistoryLoadProcessor load({store}, provider);
        load.Initialize();
    }
    std::vector<std::string> History() {
        // A missing history is reported here, so the empty list returned for it cannot pass for an
        // empty history. An ASSERT would not compile in a function that returns a value.
        EXPECT_TRUE(shared.hasQuestHistory());
        return shared.hasQuestHistory() ? Texts(shared.questHistory().Quests) : std::vector<std::string>{};
    }
    void Save() {
        Ecs::Quests::QuestHistorySaveProcessor save({store}, facade, provider);
        save.Save();
    }

    // Declared before the provider, which is built from it; members are initialised in the order
    // of their declaration.
    SharedContext shared;
    Shared::SharedContextProvider provider{shared};
    Support::Persistence::NullSaveFacade facade;
    Support::Persistence::MemoryDataService store;
};

TEST_F(QuestHistoryTest, TwoIdsComeBackInTheirOrderAfterARestart) {
    StartScene();
    // The start above is needed first: it creates the entity whose component is replaced here.
    shared.questHistoryEntity()->ReplaceQuestHistory(
        std::vector<QuestId>{QuestId(std::string("Q.Fire")), QuestId(std::string("Q.Ellie"))});
    Save();
    // The exact text fixes the stored format: a version, then the ids in order, each wrapped in an
    // object with "_value".
    EXPECT_EQ(store.GetString(Key, "<none>"), R"({"Version":0,"Quests":[{"_value":"Q.Fire"},{"_value":"Q.Ellie"}]})");

    // Nothing but the store is shared with the first context, so the ids found below were read
    // from the record.
    SharedContext restarted;
    restarted.InitializeEntityIndices();
    Shared::SharedContextProvider restartedProvider(restarted);
    Ecs::Quests::QuestHistoryLoadProcessor({store}, restartedProvider).Initialize();
    ASSERT_TRUE(restarted.hasQuestHistory());
    EXPECT_EQ(Texts(restarted.questHistory().Quests), (std::vector<std::string>{"Q.Fire", "Q.Ellie"}));
    EXPECT_EQ(restarted.questHistoryEntity(), GetEntityWithName(restarted, "QuestHistorySave"));
}

TEST_F(QuestHistoryTest, EverySceneStartPutsTheStoredHistoryBackOnTheOneNamedEntity) {
    // Nothing stored: an empty history on a new entity of that name.
    StartScene();
    EXPECT_TRUE(History().empty());
    SharedEntity* named = GetEntityWithName(shared, "QuestHistorySave");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(shared.questHistoryEntity(), named);

    // The record has a field the history does not know, which must not make it count as damaged.
    store.SetString(Key, R"({"Version":0,"Quests":[{"_value":"Q.Plain"}],"Note":"ignored"})");
    named->ReplaceQuestHistory(std::vector<QuestId>{QuestId(std::string("Q.Unsaved"))});
    StartScene();
    EXPECT_EQ(History(), std::vector<std::string>{"Q.Plain"}) << "what is in memory gives way to the store";
    EXPECT_EQ(GetEntityWithName(shared, "QuestHistorySave"), named) << "the entity is reused";
    // Two starts have left one entity, so the second did not add another beside it.
    EXPECT_EQ(shared.count(), 1);
}

TEST_F(QuestHistoryTest, NothingIsWrittenBeforeAHistoryWasLoaded) {
    store.SetString(Key, R"({"Version":0,"Quests":[{"_value":"Q.Fire"}]})");
    // No scene was started, so the context has no history. Writing an empty one here would wipe
    // out the stored Q.Fire.
    Save();
    EXPECT_EQ(store.GetString(Key, "<none>"), R"({"Version":0,"Quests":[{"_value":"Q.Fire"}]})");
}

TEST_F(QuestHistoryTest, ADamagedRecordIsKeptAsBakAndTheSceneStartsWithAnEmptyHistory) {
    // In order: text that is cut off, an object where the list belongs, ids as bare strings, a
    // version that is not a number, and valid JSON whose root is a string.
    const std::vector<std::string> damaged{
        R"({"Version":0,"Quests":[{"_value":"Q.Fire"})",
        R"({"Version":0,"Quests":{"_value":"Q.Fire"}})",
        R"({"Version":0,"Quests":["Q.Fire"]})",
        R"({"Version":"zero","Quests":[]})",
        R"("Q.Fire")",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        // This removes the record and the ".bak" of the case before. The context is not reset and
        // still holds Q.New from that case, so the empty history below also shows that a damaged
        // record replaces what was in memory.
        store.Clear();
        store.SetString(Key, text);
        Platform::LogCapture log;

        StartScene();
        EXPECT_TRUE(History().empty());
        EXPECT_EQ(store.GetString(std::string(Key) + ".bak", "<none>"), text);
        bool logged = false;
        // Other lines may be logged as well; one at Error level that names the key is enough.
        for (const auto& line : log.Lines())
            logged |= line.level == Platform::ELogLevel::Error && line.text.find(Key) != std::string::npos;
        EXPECT_TRUE(logged);

        shared.questHistoryEntity()->ReplaceQuestHistory(std::vector<QuestId>{QuestId(std::string("Q.New"))});
        Save();
        EXPECT_EQ(store.GetString(Key, "<none>"), R"({"Version":0,"Quests":[{"_value":"Q.New"}]})");
        // The save has replaced the main record and must leave the damaged text beside it as it
        // was.
        EXPECT_EQ(store.GetString(std::string(Key) + ".bak", "<none>"), text);
    }
}

// The handler appends each added quest and replaces the component on a change, so the history's
// listeners hear of both; without a history it logs and changes nothing.
TEST_F(QuestHistoryTest, TheHandlerAppendsAddedQuestsAndTellsTheListenersOfChanges) {
    QuestContext quests;
    QuestEntity* quest = quests.CreateEntity();
    quest->AddQuestId(QuestId(std::string("Q.Radio")));
    // The handler is made before a history exists and is used again after one is loaded, so it has
    // to look the history up when it is called.
    Ecs::Quests::QuestHistoryHandler handler(provider);
    {
        Platform::LogCapture log;
        handler.OnQuestAdded(*quest);
        handler.OnQuestChanged(*quest);
        // One line for each of the two calls, both errors; neither may create a history.
        EXPECT_EQ(log.Lines().size(), 2u);
        for (const auto& line : log.Lines()) EXPECT_EQ(line.level, Platform::ELogLevel::Error);
    }
    EXPECT_FALSE(shared.hasQuestHistory());

    StartScene();
    shared.questHistoryEntity()->ReplaceQuestHistory(std::vector<QuestId>{QuestId(std::string("Q.Fire"))});
    // Created after the replacement above, so it collects only what the handler changes.
    auto collector = shared.CreateCollector(SharedMatcher::QuestHistory());
    handler.OnQuestAdded(*quest);
    EXPECT_EQ(History(), (std::vector<std::string>{"Q.Fire", "Q.Radio"}));
    EXPECT_EQ(collector->count(), 1);
    // Emptied so that the next count belongs to OnQuestChanged alone. That call must not append
    // Q.Radio a second time, yet the entity has to be collected again.
    collector->ClearCollectedEntities();
    handler.OnQuestChanged(*quest);
    EXPECT_EQ(History(), (std::vector<std::string>{"Q.Fire", "Q.Radio"}));
    EXPECT_EQ(collector->count(), 1);
}

} // namespace
