// A new game walked into the City, a quest started and worked on and the history written, saved as
// the game saves before it quits, and started again over the same data folder: the quests come back
// from the save file at the project's start and the history at the scene's.

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/dataservice/IDataService.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/IQuestFactory.h"
#include "progression/quests/QuestContextProvider.h"
#include "support/engine/TempFolder.h"
#include "support/startup/CityScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Ecs::Quests::QuestId;

struct QuestCity final : Support::Startup::CityScene {
    explicit QuestCity(const std::filesystem::path& folder) : CityScene(folder) {
        gameplay = EnterCity();
        if (gameplay == nullptr) return;
        engine.loop.RunFrames(3);
    }
    static inline const std::string FirstQuest = "Quest.0.1";

    // A new game's chapter starts its first quest within its first steps; a game started again has
    // it back from the save at once. Frames until it stands, at most 120 of them.
    bool WaitForFirstQuest() {
        for (int frame = 0; frame < 120 && GetEntityWithQuestId(Quests(), QuestId(FirstQuest)) == nullptr; ++frame)
            engine.loop.RunFrames(1);
        return GetEntityWithQuestId(Quests(), QuestId(FirstQuest)) != nullptr;
    }
    void TestBody() override {}

    QuestContext& Quests() { return Project().Resolve<Ecs::Quests::QuestContextProvider>().Context(); }
    SharedContext& Shared() { return Project().Resolve<SharedContext>(); }
    Zelk::DataService::IDataService& Store() { return Project().Resolve<Zelk::DataService::IDataService>(); }
    QuestEntity* Condition(const std::string& quest, const std::string& key) {
        for (QuestEntity* condition : GetEntitiesWithConditionOwner(Quests(), QuestId(quest)))
            if (condition->key().Value == key) return condition;
        return nullptr;
    }
    std::vector<std::string> History() {
        std::vector<std::string> ids;
        if (Shared().hasQuestHistory())
            for (const QuestId& id : Shared().questHistory().Quests) ids.push_back(id.Value());
        return ids;
    }

    Platform::Di::Container* gameplay = nullptr;
};

struct QuestSavesRestartTest : ::testing::Test {
    Support::Engine::TempFolder data;
};

TEST_F(QuestSavesRestartTest, QuestsAndTheHistoryComeBackFromTheSaveFile) {
    const std::string fire = "Quest.Base.FirstFire";
    {
        QuestCity first(data.Path());
        ASSERT_NE(first.gameplay, nullptr);
        ASSERT_TRUE(first.WaitForFirstQuest());
        first.Project().Resolve<Ecs::Quests::IQuestFactory>().ForceCreate(
            Ecs::Quests::CreateQuestEntry(QuestId(fire), true));
        QuestEntity* quest = GetEntityWithQuestId(first.Quests(), QuestId(fire));
        ASSERT_NE(quest, nullptr);
        quest->isViewed(true);
        // The wood condition counts the wood the player carries (none in a new game), whatever its
        // entity held, so its value stays 0 here; the restored values are checked in QuestSavesTest.
        ASSERT_NE(first.Condition(fire, "Wood"), nullptr);
        first.Condition(fire, "Wood")->ReplaceValue(3);
        SharedEntity* history = GetEntityWithName(first.Shared(), "QuestHistorySave");
        ASSERT_NE(history, nullptr) << "the City's start put the history on the Shared context";
        // The scene's quest listeners hear of the new quest: the history gains it.
        first.engine.loop.RunFrames(2);
        ASSERT_FALSE(history->questHistory().Quests.empty());
        EXPECT_EQ(history->questHistory().Quests.back(), QuestId(fire));
        history->ReplaceQuestHistory(std::vector<QuestId>{QuestId(fire), QuestId(std::string("Quest.City.Ellie"))});
        first.engine.loop.RunFrames(2);

        first.SaveAndQuit();
        EXPECT_EQ(first.Store().GetString("QuestHistorySave", "<none>"),
                  R"({"Version":0,"Quests":[{"_value":"Quest.Base.FirstFire"},{"_value":"Quest.City.Ellie"}]})");
        const std::string quests = first.Store().GetString("Quests.SaveData", "<none>");
        // A new game in the City starts its chapter's first quest, tracked; this one comes after it,
        // untracked (one tracked quest of a kind), with its notice to show.
        EXPECT_EQ(quests,
                  R"({"Version":1,"Quests":[{"Id":"Quest.0.1","IsViewed":false,"IsComplete":false,)"
                  R"("IsTracked":true,"IsAddNoticeShowed":true,"IsCompleteNoticeShowed":false,"Conditions":[)"
                  R"({"Id":"Location.Visited.Base","StartValue":0.0,"Value":0.0,"IsComplete":false,)"
                  R"("NoResetComplete":false}],"IsAddedBlockUpdateScenes":false,"NoResetComplete":false,)"
                  R"("IncidentId":{"_value":""},"IsVisible":true,"Timestamp":-1.0,"IsShowNotice":false},)"
                  R"({"Id":"Quest.Base.FirstFire","IsViewed":true,"IsComplete":false,)"
                  R"("IsTracked":false,"IsAddNoticeShowed":true,"IsCompleteNoticeShowed":false,"Conditions":[)"
                  R"({"Id":"Wood","StartValue":0.0,"Value":0.0,"IsComplete":false,"NoResetComplete":false},)"
                  R"({"Id":"Campfire","StartValue":0.0,"Value":0.0,"IsComplete":false,"NoResetComplete":false}],)"
                  R"("IsAddedBlockUpdateScenes":false,"NoResetComplete":false,"IncidentId":{"_value":""},)"
                  R"("IsVisible":true,"Timestamp":-1.0,"IsShowNotice":true}]})");
        EXPECT_EQ(first.engine.loop.UnhandledErrorCount(), 0);
    }

    Platform::LogCapture log;
    QuestCity second(data.Path());
    ASSERT_NE(second.gameplay, nullptr);
    const QuestEntity* quest = GetEntityWithQuestId(second.Quests(), QuestId(fire));
    ASSERT_NE(quest, nullptr);
    EXPECT_TRUE(quest->isViewed());
    EXPECT_FALSE(quest->isTracked());
    EXPECT_TRUE(quest->isShowNotice());
    EXPECT_FALSE(quest->isNew());
    const QuestEntity* first = GetEntityWithQuestId(second.Quests(), QuestId(QuestCity::FirstQuest));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isTracked());
    ASSERT_NE(second.Condition(fire, "Wood"), nullptr);
    EXPECT_EQ(second.Condition(fire, "Wood")->value().Value, 0);
    EXPECT_EQ(second.History(), (std::vector<std::string>{fire, "Quest.City.Ellie"}));
    for (const Platform::LogCapture::Line& line : log.Lines())
        EXPECT_LT(line.level, Platform::ELogLevel::Error) << line.text;
    EXPECT_EQ(second.engine.loop.UnhandledErrorCount(), 0);
}

TEST_F(QuestSavesRestartTest, DamagedRecordsInTheSaveFileAreKeptAsBakAndTheGameStartsWithoutThem) {
    const std::string quests = R"({"Version":1,"Quests":[{"Id":"Quest.Base.FirstFire","IsViewed":"yes"}]})";
    const std::string history = R"({"Version":0,"Quests":[{"_value":"Quest.Base.FirstFire"})";
    {
        QuestCity first(data.Path());
        ASSERT_NE(first.gameplay, nullptr);
        first.Store().SetString("Quests.SaveData", quests);
        first.Store().SetString("QuestHistorySave", history);
        ASSERT_TRUE(first.Store().Save());
    }

    QuestCity second(data.Path());
    ASSERT_NE(second.gameplay, nullptr) << "the start goes on";
    EXPECT_EQ(GetEntityWithQuestId(second.Quests(), QuestId(std::string("Quest.Base.FirstFire"))), nullptr);
    EXPECT_TRUE(second.History().empty());
    EXPECT_EQ(second.Store().GetString("Quests.SaveData.bak", "<none>"), quests);
    EXPECT_EQ(second.Store().GetString("QuestHistorySave.bak", "<none>"), history);
    EXPECT_EQ(second.engine.loop.UnhandledErrorCount(), 0);

    // The next save writes fresh records and keeps the damaged ones beside them.
    second.SaveAndQuit();
    EXPECT_EQ(second.Store().GetString("QuestHistorySave", "<none>"), R"({"Version":0,"Quests":[]})");
    EXPECT_EQ(second.Store().GetString("Quests.SaveData.bak", "<none>"), quests);
}

} // namespace
