// The open quests' record "Quests.SaveData": what is written, how a new run rebuilds the quests from
// it, what a damaged record leaves behind, and the quest reset and the save asked on a change.

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "persistence/saves/ISaveBridge.h"
#include "persistence/saves/ISaveFacade.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestConditionCreateProcessor.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/QuestFactory.h"
#include "progression/quests/QuestSubFactories.h"
#include "progression/quests/QuestsDatabase.h"
#include "progression/quests/saves/QuestLoadProcessor.h"
#include "progression/quests/saves/QuestResetProcessor.h"
#include "progression/quests/saves/QuestSaveProcessor.h"
#include "progression/quests/saves/QuestSaver.h"
#include "support/persistence/MemoryDataService.h"
#include "support/persistence/saves/NullSaveFacade.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace QuestSavesTest {

namespace {

using Ecs::Quests::EQuestCondition;
using Ecs::Quests::EQuestType;
using Ecs::Quests::QuestId;

// Hand-written records are stored under this key and the saver's output is read back from it. A
// refused record is looked for under the same key with ".bak" appended.
constexpr const char* Key = "Quests.SaveData";

Ecs::Quests::QuestCondition ConditionRow(const std::string& key, EQuestCondition type, double demand) {
    Ecs::Quests::QuestCondition row;
    row.Key = key;
    row.Type = type;
    row.Demand = demand;
    return row;
}

// Fills only the fields that the rows share. Next and Claimer stay at their defaults, so a row
// that needs one of them sets it after this call.
Ecs::Quests::Quest QuestRow(const std::string& id, EQuestType type,
                            std::vector<Ecs::Quests::QuestCondition> conditions = {}) {
    Ecs::Quests::Quest row;
    row.Id = QuestId(id);
    row.Type = type;
    row.Conditions = std::move(conditions);
    return row;
}

// The quest table of these tests: a chained quest with two conditions, an NPC quest counting a
// statistic, a plain quest and a blueprint entry.
Ecs::Quests::QuestsDatabase MakeDatabase() {
    Ecs::Quests::QuestsDatabase database;
    Ecs::Quests::Quest fire = QuestRow(
        "Q.Fire", EQuestType::Regular,
        {ConditionRow("Wood", EQuestCondition::Inventory, 5), ConditionRow("Campfire", EQuestCondition::Structure, 1)});
    // This link is what gives a newly created Q.Fire its next quest, which the chaining tests
    // check before and after a restart.
    fire.Next = {QuestId(std::string("Q.Ellie"))};
    database.Quests.push_back(fire);
    Ecs::Quests::Quest ellie =
        QuestRow("Q.Ellie", EQuestType::Npc, {ConditionRow("Kill.Walker", EQuestCondition::Statistics, 3)});
    ellie.Claimer = "Ellie";
    database.Quests.push_back(ellie);
    database.Quests.push_back(QuestRow("Q.Plain", EQuestType::Daily));
    // The type alone has to keep this row's quest out of the record, because the test that creates
    // it sets no other flag on it.
    database.Quests.push_back(QuestRow("Q.Blue", EQuestType::Blueprint));
    return database;
}

// This is a base class rather than a member setup step because bases are constructed before the
// derived class's members. The indices behind GetEntityWithQuestId and
// GetEntitiesWithConditionOwner therefore exist before the factory, loader or any other part of
// QuestRun is handed the context.
struct IndexedQuests {
    IndexedQuests() { quests.InitializeEntityIndices(); }
    QuestContext quests;
};

// One run of the game's quests over a store: its own Quest context, the factory with the
// conditions' sub-factory, the writer, the reader and the reset.
struct QuestRun : IndexedQuests {
    QuestRun(Ecs::Quests::QuestsDatabase& database, Zelk::DataService::IDataService& store)
        : factory({quests, database, {&conditions}, {}}), saver({store}, facade, provider),
          loader({store, database, factory}, provider), reset({database, conditionProcessor}, provider) {}

    // Goes through the factory, so the quest gets its row's conditions and the flags of a new
    // quest. The check is an EXPECT because gtest's ASSERT macros work only in functions returning
    // void, and this one returns a reference.
    QuestEntity& Create(const std::string& id, bool tracked = false) {
        factory.ForceCreate(Ecs::Quests::CreateQuestEntry(QuestId(id), tracked));
        QuestEntity* quest = Find(id);
        EXPECT_NE(quest, nullptr) << id;
        return *quest;
    }
    QuestEntity* Find(const std::string& id) { return GetEntityWithQuestId(quests, QuestId(id)); }
    // Returns null when no live condition has the key. Destroyed ones are passed over because a
    // reset only flags the old conditions: they stay in the owner index next to fresh ones with
    // the same keys.
    QuestEntity* ConditionOf(const std::string& id, const std::string& key) {
        for (QuestEntity* condition : GetEntitiesWithConditionOwner(quests, QuestId(id)))
            if (!condition->isDestroyed() && condition->key().Value == key) return condition;
        return nullptr;
    }
    // Lists the ids in the group's order, which the restart test compares with the order of
    // saving. Unlike ConditionOf it does not look at isDestroyed, so a flagged quest that is still
    // in the context would be listed too.
    std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (QuestEntity* quest : quests.GetGroup(QuestMatcher::QuestId())) ids.push_back(quest->questId().Value);
        return ids;
    }

    // Members are built in the order they are declared here, whatever the initializer list says.
    // The provider and conditionProcessor come first because later members take them, conditions
    // must precede the factory, the facade must precede the saver, and the factory must precede
    // the loader. Keep that order when adding a member.
    Ecs::Quests::QuestContextProvider provider{Platform::Di::byHand, quests};
    Ecs::Quests::QuestConditionCreateProcessor conditionProcessor;
    Ecs::Quests::ConditionsQuestSubFactory conditions{quests, conditionProcessor};
    Ecs::Quests::QuestFactory factory;
    Support::Persistence::NullSaveFacade facade;
    Ecs::Quests::QuestSaveProcessor saver;
    Ecs::Quests::QuestLoadProcessor loader;
    Ecs::Quests::QuestResetProcessor reset;
};

class QuestSavesTest : public ::testing::Test {
protected:
    // A second start over the same store.
    std::unique_ptr<QuestRun> Restart() {
        // The new run has a context of its own, even while the first run is still alive. Whatever
        // it holds after Load can only have come from the store and the quest table.
        auto run = std::make_unique<QuestRun>(database, store);
        run->loader.Load();
        return run;
    }
    std::unique_ptr<QuestRun> First() { return std::make_unique<QuestRun>(database, store); }
    // The fallback text tells a record that was never written from one that was written empty.
    std::string Stored() { return store.GetString(Key, "<none>"); }

    // The table and the store belong to the fixture and are passed to runs by reference. The runs
    // are locals of the test bodies, so they are gone before these two are destroyed.
    Ecs::Quests::QuestsDatabase database = MakeDatabase();
    Support::Persistence::MemoryDataService store;
};

// Compares the whole text, so a renamed, reordered or differently formatted field fails here.
// Fields the test leaves alone show what a new quest starts with: IsAddNoticeShowed and IsVisible
// are true. Whole numbers keep a decimal, so a value of 1 becomes 1.0, and Campfire, which has no
// start value, is written with 0.0. The entity's isAddedBlockUpdateLocations flag is stored as
// IsAddedBlockUpdateScenes.
TEST_F(QuestSavesTest, OneQuestIsWrittenAsItsFieldsInOrderWithItsConditions) {
    auto run = First();
    QuestEntity& fire = run->Create("Q.Fire", true);
    fire.isViewed(true);
    fire.ReplaceIncident(Ecs::Incidents::IncidentId(std::string("Incident.Nest.1")));
    fire.ReplaceTimestamp(1767000000.5);
    run->ConditionOf("Q.Fire", "Wood")->ReplaceValue(3.25);
    QuestEntity& campfire = *run->ConditionOf("Q.Fire", "Campfire");
    campfire.ReplaceValue(1);
    campfire.isComplete(true);
    campfire.isNoResetComplete(true);

    run->saver.Save();

    EXPECT_EQ(Stored(),
              R"({"Version":1,"Quests":[{"Id":"Q.Fire","IsViewed":true,"IsComplete":false,"IsTracked":true,)"
              R"("IsAddNoticeShowed":true,"IsCompleteNoticeShowed":false,"Conditions":[)"
              R"({"Id":"Wood","StartValue":0.0,"Value":3.25,"IsComplete":false,"NoResetComplete":false},)"
              R"({"Id":"Campfire","StartValue":0.0,"Value":1.0,"IsComplete":true,"NoResetComplete":true}],)"
              R"("IsAddedBlockUpdateScenes":false,"NoResetComplete":false,"IncidentId":{"_value":"Incident.Nest.1"},)"
              R"("IsVisible":true,"Timestamp":1767000000.5,"IsShowNotice":false}]})");
}

// Of four quests only Q.Fire may come back. Q.Fire and Q.Ellie are both complete, so it is the
// rewarded flag that drops Q.Ellie. A complete quest whose reward is still due has to survive a
// restart.
TEST_F(QuestSavesTest, RewardedDestroyedAndBlueprintEntriesAreLeftOutAndACompleteUnrewardedQuestIsKept) {
    auto run = First();
    run->Create("Q.Fire").isComplete(true);
    QuestEntity& ellie = run->Create("Q.Ellie");
    ellie.isComplete(true);
    ellie.isRewarded(true);
    // Flagging does not remove the entity from the context, so the saver has to check the flag
    // itself.
    run->Create("Q.Plain").isDestroyed(true);
    run->Create("Q.Blue");

    run->saver.Save();

    const auto restarted = Restart();
    EXPECT_EQ(restarted->Ids(), std::vector<std::string>{"Q.Fire"}) << Stored();
    EXPECT_TRUE(restarted->Find("Q.Fire")->isComplete());
}

TEST_F(QuestSavesTest, AQuestWithoutIncidentOrTimestampStoresTheDefaultsAndComesBackWithoutThem) {
    auto run = First();
    run->Create("Q.Plain");
    run->saver.Save();
    // An empty id and -1.0 stand for "none" in the record. The loader has to turn them back into
    // absent components; otherwise the quest would return with an incident without a name and a
    // timestamp of -1.
    EXPECT_NE(Stored().find(R"("IncidentId":{"_value":""},"IsVisible":true,"Timestamp":-1.0,)"), std::string::npos)
        << Stored();

    const auto restarted = Restart();
    const QuestEntity* plain = restarted->Find("Q.Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->hasIncident());
    EXPECT_FALSE(plain->hasTimestamp());
}

TEST_F(QuestSavesTest, ARestoredQuestHasItsSavedFlagsAndConditionsAndIsNoLongerNew) {
    auto run = First();
    QuestEntity& fire = run->Create("Q.Fire", true);
    fire.isViewed(true);
    // This flag and isVisible are set to false because both are true on a new quest. A loader that
    // left the factory's values in place would pass with true but fails here.
    fire.isAddNoticeShowed(false);
    fire.isCompleteNoticeShowed(true);
    fire.isAddedBlockUpdateLocations(true);
    fire.isNoResetComplete(true);
    fire.isShowNotice(true);
    fire.isVisible(false);
    fire.ReplaceIncident(Ecs::Incidents::IncidentId(std::string("Incident.Convoy")));
    fire.ReplaceTimestamp(1767000000.125);
    // A value and start that only a shortest round trip gives back exactly.
    QuestEntity& wood = *run->ConditionOf("Q.Fire", "Wood");
    wood.ReplaceValue(0.1 + 0.2);
    wood.ReplaceStartValue(1e-7);
    QuestEntity& campfire = *run->ConditionOf("Q.Fire", "Campfire");
    campfire.ReplaceValue(1);
    campfire.isComplete(true);
    run->Create("Q.Ellie");
    run->saver.Save();

    const auto restarted = Restart();
    // Q.Fire was created first and has to come back first, so the loader creates quests in the
    // order of the record's list.
    EXPECT_EQ(restarted->Ids(), (std::vector<std::string>{"Q.Fire", "Q.Ellie"})) << "the saved order";
    const QuestEntity& restored = *restarted->Find("Q.Fire");
    EXPECT_TRUE(restored.isTracked());
    EXPECT_TRUE(restored.isViewed());
    EXPECT_FALSE(restored.isAddNoticeShowed());
    EXPECT_TRUE(restored.isCompleteNoticeShowed());
    EXPECT_TRUE(restored.isAddedBlockUpdateLocations());
    EXPECT_TRUE(restored.isNoResetComplete());
    EXPECT_TRUE(restored.isShowNotice());
    EXPECT_FALSE(restored.isVisible());
    EXPECT_FALSE(restored.isNew());
    EXPECT_FALSE(restored.isComplete());
    EXPECT_TRUE(restored.hasNextQuest()) << "an open quest still chains";
    EXPECT_EQ(restored.incident().Id.Value(), "Incident.Convoy");
    EXPECT_EQ(restored.timestamp().Value, 1767000000.125);

    const QuestEntity& restoredWood = *restarted->ConditionOf("Q.Fire", "Wood");
    // The comparison is exact on purpose. 0.1 + 0.2 is 0.30000000000000004 as a double, so a
    // writer that rounded to 15 digits would store 0.3 and fail here.
    EXPECT_EQ(restoredWood.value().Value, 0.1 + 0.2);
    EXPECT_EQ(restoredWood.startValue().Value, 1e-7);
    EXPECT_FALSE(restoredWood.isComplete());
    // The mark is set on conditions that took a saved entry. The test on matching by key shows it
    // unset on those that found none.
    EXPECT_TRUE(restoredWood.isRefreshed());
    const QuestEntity& restoredCampfire = *restarted->ConditionOf("Q.Fire", "Campfire");
    EXPECT_TRUE(restoredCampfire.isComplete());
    // Progress has no field in the record. The loader derives it from completion, so a condition
    // saved as complete gets progress 1.
    EXPECT_EQ(restoredCampfire.progress().Value, 1);
    // No flag was set on Q.Ellie before saving, so being restored is enough on its own to clear
    // the new mark.
    EXPECT_FALSE(restarted->Find("Q.Ellie")->isNew());
    EXPECT_FALSE(restarted->Find("Q.Ellie")->isTracked());
}

TEST_F(QuestSavesTest, ACompleteQuestComesBackCompleteWithFullProgressAndDoesNotChainAgain) {
    auto run = First();
    QuestEntity& fire = run->Create("Q.Fire");
    // Shows that the row does give the quest a link while it is open. Without this check the final
    // EXPECT_FALSE would also pass if the link had never been made.
    ASSERT_TRUE(fire.hasNextQuest());
    fire.isComplete(true);
    run->saver.Save();

    const auto restarted = Restart();
    const QuestEntity& restored = *restarted->Find("Q.Fire");
    EXPECT_TRUE(restored.isComplete());
    EXPECT_EQ(restored.progress().Value, 1);
    // The record has no field for the link, so the loader decides by the complete flag. Keeping
    // the link would let a quest finished in an earlier run start its follow-up a second time.
    EXPECT_FALSE(restored.hasNextQuest());
}

TEST_F(QuestSavesTest, SavedConditionsAreMatchedByKeyAndTheLaterEntryOfAKeyWins) {
    // Stone has no condition in the Q.Fire row and must not create one. Wood appears twice and the
    // later entry replaces the earlier as a whole: value 4 instead of 2, start 0.5 instead of 1,
    // and not complete although the first entry says so. Whole numbers such as 9 are accepted
    // where the saver writes decimals.
    store.SetString(Key, R"({"Version":1,"Quests":[{"Id":"Q.Fire","Conditions":[)"
                         R"({"Id":"Stone","StartValue":0,"Value":9,"IsComplete":true,"NoResetComplete":true},)"
                         R"({"Id":"Wood","StartValue":1,"Value":2,"IsComplete":true,"NoResetComplete":false},)"
                         R"({"Id":"Wood","StartValue":0.5,"Value":4,"IsComplete":false,"NoResetComplete":false}]},)"
                         R"({"Id":"Q.Ellie","Conditions":[{"Id":"Kill.Ghoul","Value":2,"IsComplete":true}]}]})");

    const auto restarted = Restart();
    const QuestEntity& wood = *restarted->ConditionOf("Q.Fire", "Wood");
    EXPECT_EQ(wood.value().Value, 4);
    EXPECT_EQ(wood.startValue().Value, 0.5);
    EXPECT_FALSE(wood.isComplete());
    const QuestEntity& campfire = *restarted->ConditionOf("Q.Fire", "Campfire");
    EXPECT_EQ(campfire.value().Value, 0) << "a condition without a saved entry stays fresh";
    EXPECT_FALSE(campfire.isComplete() || campfire.isRefreshed() || campfire.hasStartValue());
    EXPECT_EQ(restarted->ConditionOf("Q.Fire", "Stone"), nullptr);

    // None of the saved keys match: the quest is back with its fresh conditions.
    const QuestEntity& kills = *restarted->ConditionOf("Q.Ellie", "Kill.Walker");
    EXPECT_EQ(kills.value().Value, 0);
    // A fresh statistics condition does have a start value, 0, whereas the fresh structure
    // condition above has none at all.
    EXPECT_EQ(kills.startValue().Value, 0);
    EXPECT_FALSE(kills.isComplete() || kills.isRefreshed());
}

TEST_F(QuestSavesTest, MissingFieldsKeepTheirDefaultsAndUnknownNamesAreIgnored) {
    // No IsVisible, no IsAddNoticeShowed, no Timestamp; names the record does not know.
    store.SetString(Key, R"({"Quests":[{"Id":"Q.Plain","Rating":5,"Extra":{"a":[1]}}],"Saved":"yesterday"})");

    const auto restarted = Restart();
    const QuestEntity& plain = *restarted->Find("Q.Plain");
    EXPECT_TRUE(plain.isVisible());
    // The factory sets this flag on a new quest, but the record's default for a missing field is
    // false. The loader therefore has to overwrite the flag even when the field is absent.
    EXPECT_FALSE(plain.isAddNoticeShowed()) << "the stored default, not the new quest's";
    EXPECT_FALSE(plain.isViewed() || plain.isComplete() || plain.isTracked() || plain.isNew());
    EXPECT_FALSE(plain.hasTimestamp());
}

TEST_F(QuestSavesTest, SavedQuestsWithoutARowAreSkippedWithTheirConditions) {
    // One id has no row in the table and one is empty. Both are skipped, and the valid quest
    // between them still loads.
    store.SetString(Key, R"({"Version":1,"Quests":[{"Id":"Q.Gone","Conditions":[{"Id":"Wood","Value":3}]},)"
                         R"({"Id":"Q.Plain"},{"Id":""}]})");
    Platform::LogCapture log;

    const auto restarted = Restart();
    EXPECT_EQ(restarted->Ids(), std::vector<std::string>{"Q.Plain"});
    // Conditions are entities in the same context as quests, so the total also counts conditions
    // left without a quest. Q.Plain has none of its own, which makes the expected total exactly 1.
    EXPECT_EQ(restarted->quests.count(), 1) << "no conditions were made for the gone quest";
    // A quest whose row is gone is not a damaged record, so lower log levels are allowed but an
    // error is not.
    for (const auto& line : log.Lines()) EXPECT_LT(line.level, Platform::ELogLevel::Error) << line.text;
}

// A first start has to differ from a damaged record: no backup is made and no line is logged at
// any level.
TEST_F(QuestSavesTest, NothingStoredRestoresNothing) {
    Platform::LogCapture log;
    const auto restarted = Restart();
    EXPECT_TRUE(restarted->Ids().empty());
    EXPECT_FALSE(store.Has(std::string(Key) + ".bak"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(QuestSavesTest, ANumberJsonCannotHoldIsWrittenAsItsDefaultSoTheRecordStaysReadable) {
    auto run = First();
    QuestEntity& fire = run->Create("Q.Fire");
    // JSON has no notation for infinity or NaN, and writing either would make the whole record
    // unreadable at the next start. The timestamp falls back to -1, read as none, and the Wood
    // value to 0. Campfire's 2 shows that the rest of the record is intact.
    fire.ReplaceTimestamp(std::numeric_limits<double>::infinity());
    run->ConditionOf("Q.Fire", "Wood")->ReplaceValue(std::numeric_limits<double>::quiet_NaN());
    run->ConditionOf("Q.Fire", "Campfire")->ReplaceValue(2);
    run->saver.Save();

    const auto restarted = Restart();
    ASSERT_NE(restarted->Find("Q.Fire"), nullptr) << Stored();
    EXPECT_FALSE(restarted->Find("Q.Fire")->hasTimestamp());
    EXPECT_EQ(restarted->ConditionOf("Q.Fire", "Wood")->value().Value, 0);
    EXPECT_EQ(restarted->ConditionOf("Q.Fire", "Campfire")->value().Value, 2);
}

// A record the reader refuses: logged, kept once as ".bak", and the game starts without quests;
// the next save writes a fresh record and leaves the kept one alone.
struct DamagedRecord {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // characters gtest accepts there, such as letters and digits.
    const char* name;
    const char* text;
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DamagedRecord. Without it a failure would print the struct's raw bytes instead of the record.
void PrintTo(const DamagedRecord& record, std::ostream* out) { *out << record.text; }

class DamagedQuestsRecordTest : public QuestSavesTest, public ::testing::WithParamInterface<DamagedRecord> {};

TEST_P(DamagedQuestsRecordTest, IsKeptAsBakAndTheStartGoesOnWithoutQuests) {
    store.SetString(Key, GetParam().text);
    Platform::LogCapture log;

    const auto restarted = Restart();
    EXPECT_TRUE(restarted->Ids().empty());
    // Nothing may be restored in part. In the FlagAsText case a valid Q.Plain stands before the
    // bad entry, and it must not appear either.
    EXPECT_EQ(restarted->quests.count(), 0);
    EXPECT_EQ(store.GetString(std::string(Key) + ".bak", "<none>"), GetParam().text);
    bool logged = false;
    // One error naming the key is enough. The && binds before the |=, so a single line has to meet
    // both conditions, and other lines do no harm.
    for (const auto& line : log.Lines())
        logged |= line.level == Platform::ELogLevel::Error && line.text.find(Key) != std::string::npos;
    EXPECT_TRUE(logged);

    restarted->Create("Q.Plain");
    restarted->saver.Save();
    EXPECT_NE(Stored().find("Q.Plain"), std::string::npos);
    // The check is repeated after the save because the new record takes over the main key, while
    // the backup must still hold the damaged text unchanged.
    EXPECT_EQ(store.GetString(std::string(Key) + ".bak", "<none>"), GetParam().text);
}

// The cases go from the outside in: broken syntax, a wrong root, a wrong list, a wrong entry, then
// single fields of the wrong type. Types are not converted, so the text "3" is refused as a value
// and the number 7 as an id. Each wrong field costs the whole record.
INSTANTIATE_TEST_SUITE_P(
    Records, DamagedQuestsRecordTest,
    ::testing::Values(DamagedRecord{"NotJson", R"({"Version":1,"Quests":[{"Id":"Q.Fire")"},
                      DamagedRecord{"NotAnObject", R"([{"Id":"Q.Fire"}])"},
                      DamagedRecord{"QuestsNotAList", R"({"Quests":{"Id":"Q.Fire"}})"},
                      DamagedRecord{"QuestNotAnObject", R"({"Quests":["Q.Fire"]})"},
                      DamagedRecord{"FlagAsText",
                                    R"({"Quests":[{"Id":"Q.Plain"},{"Id":"Q.Fire","IsComplete":"yes"}]})"},
                      DamagedRecord{"IdAsNumber", R"({"Quests":[{"Id":7}]})"},
                      DamagedRecord{"IncidentAsText", R"({"Quests":[{"Id":"Q.Fire","IncidentId":"Incident.Nest"}]})"},
                      DamagedRecord{"TimestampAsText", R"({"Quests":[{"Id":"Q.Fire","Timestamp":"soon"}]})"},
                      DamagedRecord{"ConditionValueAsText",
                                    R"({"Quests":[{"Id":"Q.Fire","Conditions":[{"Id":"Wood","Value":"3"}]}]})"}),
    [](const ::testing::TestParamInfo<DamagedRecord>& record) { return std::string(record.param.name); });

TEST_F(QuestSavesTest, ResetFlagsTheOldConditionsAndBuildsFreshOnesFromTheRowInOrder) {
    auto run = First();
    QuestEntity& fire = run->Create("Q.Fire");
    fire.isViewed(true);
    fire.ReplaceProgress(0.5);
    std::vector<QuestEntity*> old;
    // The pointers are kept so that the same entities can be examined after the reset, which flags
    // them but leaves them readable.
    for (QuestEntity* condition : GetEntitiesWithConditionOwner(run->quests, QuestId(std::string("Q.Fire")))) {
        condition->ReplaceValue(4);
        condition->isComplete(true);
        old.push_back(condition);
    }
    // Stops the test if the owner index did not return both conditions, since the loop that checks
    // the old ones would pass on an empty list.
    ASSERT_EQ(old.size(), 2u);

    run->reset.Reset(QuestId(std::string("Q.Fire")));

    for (const QuestEntity* condition : old) EXPECT_TRUE(condition->isDestroyed());
    std::vector<std::string> fresh;
    for (const QuestEntity* condition : GetEntitiesWithConditionOwner(run->quests, QuestId(std::string("Q.Fire")))) {
        // The owner index still returns the flagged conditions after the reset, so without this
        // line the old pair would be counted among the fresh ones.
        if (condition->isDestroyed()) continue;
        fresh.push_back(condition->key().Value);
        EXPECT_EQ(condition->value().Value, 0);
        EXPECT_FALSE(condition->isComplete());
        EXPECT_EQ(condition->condition().Type,
                  condition->key().Value == "Wood" ? EQuestCondition::Inventory : EQuestCondition::Structure);
    }
    EXPECT_EQ(fresh, (std::vector<std::string>{"Wood", "Campfire"}));
    EXPECT_TRUE(fire.isViewed()) << "the quest's own state is kept";
    EXPECT_EQ(fire.progress().Value, 0.5);

    const int before = run->quests.count();
    // Q.Ellie has a row in the table but was never created in this run. The unchanged count shows
    // that the reset builds conditions only for a quest that exists.
    run->reset.Reset(QuestId(std::string("Q.Ellie")));
    EXPECT_EQ(run->quests.count(), before) << "a quest the player does not have is left alone";
}

// Stores the force argument of each call, so one comparison checks both how often a save was asked
// for and how. A list holding a single false means one request that was not forced.
class RecordingBridge final : public Saves::ISaveBridge {
public:
    void Save(bool force) override { requests.push_back(force); }
    std::vector<bool> requests;
};

TEST(QuestSaverTest, AsksForAMergedSaveWhenTheChangedQuestIsCompleteOrNotYetViewed) {
    struct Case {
        bool complete;
        bool viewed;
        bool asks;
    };
    // The expected rule is "complete or not viewed", so just one of the four combinations stays
    // silent: an open quest that has already been viewed.
    const Case cases[] = {
        {false, false, true},
        {true, false, true},
        {true, true, true},
        {false, true, false},
    };
    QuestContext quests;
    for (const Case& c : cases) {
        // A new bridge and saver for each case keep the requests of one case from being counted in
        // the next. The context can be shared because each case creates its own quest.
        RecordingBridge bridge;
        Ecs::Quests::QuestSaver saver(bridge);
        QuestEntity& quest = *quests.CreateEntity();
        quest.isComplete(c.complete);
        quest.isViewed(c.viewed);
        saver.OnQuestChanged(quest);
        EXPECT_EQ(bridge.requests, c.asks ? std::vector<bool>{false} : std::vector<bool>{})
            << "complete " << c.complete << ", viewed " << c.viewed;
    }
}

} // namespace

} // namespace QuestSavesTest
