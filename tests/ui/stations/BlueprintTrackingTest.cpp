// Tracking a blueprint as a quest and the tracked blueprints' record "Track.SaveData": the quest and
// its conditions, the one-at-a-time rule, the quest id form, and what a save and a new start keep.

#include "ui/stations/BlueprintTracking.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/QuestContextExtensions.h"
#include "progression/quests/QuestContextProvider.h"
#include "support/persistence/MemoryDataService.h"
#include "support/persistence/saves/NullSaveFacade.h"
#include "support/services/analytics/NullStatistics.h"
#include "ui/stations/TrackingSave.h"
#include "world/stations/CraftFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Ecs::Quests::EQuestCondition;
using Ecs::Quests::EQuestType;
using Ecs::Quests::QuestId;
using Stations::Ui::BlueprintTrackingProcessor;
using Zelk::Storekeeper::ItemId;

// The record's place in the store. The damaged-record tests also look for a copy under this key
// with ".bak" added.
constexpr const char* Key = "Track.SaveData";

// Stands in for the game's counters. The fixture owns the one instance and hands it to each run by
// reference, so totals carry over from one run to the next, while the quests do not.
class CountingStatistics final : public Support::Analytics::NullStatistics {
public:
    void IncrementValue(const std::string& parameter, double value) override { totals[parameter] += value; }
    Zelk::Statistics::StatisticsEntry GetEntry(const std::string& key) const override {
        // Looks the key up with find because operator[] would insert a zero total and cannot be
        // called in a const method. A counter that was never raised gives a default entry.
        const auto found = totals.find(key);
        return found == totals.end() ? Zelk::Statistics::StatisticsEntry{}
                                     : Zelk::Statistics::StatisticsEntry::Of(found->second);
    }
    std::map<std::string, double> totals;
};

// Knows just the three result items. Ingredient ids such as "Fiber" or "Planks" are absent, so a
// Get for one of them throws; tracking has to work from the ingredient's id alone.
class ItemTable final : public Zelk::Storekeeper::IItemsDatabase {
public:
    ItemTable() {
        for (const char* id : {"Resource.Rope", "Axe", "Weapon.Spear"}) {
            Zelk::Storekeeper::Item item;
            item.Id = ItemId(id);
            // The type id differs from the item id on purpose: "Axe" has type "Type.Axe". A test
            // can then tell whether the code under test used the item or its type.
            item.TypeId = ItemId(std::string("Type.") + id);
            items.push_back(item);
        }
    }
    // Returns a reference into the vector, which is filled in the constructor and not changed by
    // the tests, so the reference stays valid as long as the table does.
    const Zelk::Storekeeper::Item& Get(const ItemId& id) const override {
        for (const auto& item : items)
            if (item.Id == id) return item;
        throw std::out_of_range(id.Value());
    }
    const std::vector<Zelk::Storekeeper::Item>& All() const override { return items; }
    bool Has(const ItemId& id) const override {
        for (const auto& item : items)
            if (item.Id == id) return true;
        return false;
    }
    std::vector<Zelk::Storekeeper::Item> items;
};

// Builds a blueprint with one level and one result row. Ingredients keep the order given, and the
// tests index a quest's conditions by that order. Leaving out the station gives an inventory
// blueprint.
Blueprints::Blueprint MakeBlueprint(const std::string& id, const std::string& result,
                                    std::vector<std::pair<std::string, std::int32_t>> ingredients,
                                    const std::string& station = {}) {
    Blueprints::Blueprint blueprint;
    blueprint.Id = Blueprints::BlueprintId(id);
    blueprint.StationId = Stations::StationId(station);
    Blueprints::BlueprintEntry entry;
    for (const auto& [item, quantity] : ingredients) entry.Ingredients.push_back({ItemId(item), quantity});
    Blueprints::RangeIngredient row;
    row.Item = ItemId(result);
    entry.Result.push_back(row);
    blueprint.Levels.push_back(entry);
    return blueprint;
}

// A base rather than a member, because bases are constructed before members: the context's indices
// exist before the provider, processor, saver and loader of TrackingRun are built on it.
struct IndexedQuests {
    IndexedQuests() { quests.InitializeEntityIndices(); }
    QuestContext quests;
};

// One run of the game's tracking over a store: its own Quest context and counters, the processor,
// and the save and load pair.
struct TrackingRun : IndexedQuests {
    // The store and the statistics come from outside and must outlive the run. Everything else
    // belongs to the run, so building a second one over the same two arguments acts as a new start
    // of the game.
    TrackingRun(Support::Persistence::MemoryDataService& store, CountingStatistics& statistics)
        : processor{{statistics, items, inventory}, provider}, saver{{store}, facade, provider}, loader{{store,
                                                                                                         statistics},
                                                                                                        provider} {}

    // Can return a quest that is already flagged as destroyed, since a flagged entity stays in the
    // context until it is cleared. Check isDestroyed before treating the result as live.
    QuestEntity* Quest(const std::string& id) { return GetEntityWithQuestId(quests, QuestId(id)); }
    // The tests rely on the order here: ingredient conditions first, in blueprint order, then the
    // craft condition last.
    std::vector<QuestEntity*> Conditions(const std::string& id) {
        return GetEntitiesWithConditionOwner(quests, QuestId(id)).ToVector();
    }
    // The blueprint quests still alive, by id.
    std::vector<std::string> LiveBlueprintQuests() {
        std::vector<std::string> ids;
        for (QuestEntity* quest : quests.GetGroup(QuestMatcher::QuestId()))
            if (!quest->isDestroyed() && quest->questType().Type == EQuestType::Blueprint)
                ids.push_back(quest->questId().Value.Value());
        return ids;
    }

    // Members are constructed in declaration order, whatever the initializer list says. The
    // provider, items, inventory and facade must stay above the processor, saver and loader, which
    // receive them in their constructors.
    Ecs::Quests::QuestContextProvider provider{Platform::Di::byHand, quests};
    ItemTable items;
    StationTests::FakeInventory inventory;
    Support::Persistence::NullSaveFacade facade;
    BlueprintTrackingProcessor processor;
    Stations::Ui::TrackingSaveProcessor saver;
    Stations::Ui::TrackingLoadProcessor loader;
};

class BlueprintTrackingTest : public ::testing::Test {
protected:
    // Begins with an empty context and does not read the store, so a test that wants the saved
    // state must use Restart.
    std::unique_ptr<TrackingRun> Start() { return std::make_unique<TrackingRun>(store, statistics); }
    std::unique_ptr<TrackingRun> Restart() {
        auto run = Start();
        run->loader.Load();
        return run;
    }
    // The fallback text tells a record that was never written apart from one written with an empty
    // list.
    std::string Stored() { return store.GetString(Key, "<none>"); }

    // Declared in the fixture, while runs are locals of the test bodies, so both outlive each run
    // that refers to them.
    Support::Persistence::MemoryDataService store;
    CountingStatistics statistics;
    // The two blueprints cover both kinds: the rope has no station and one ingredient, the axe has
    // a station and three ingredients.
    Blueprints::Blueprint rope = MakeBlueprint("Blueprint.Rope", "Resource.Rope", {{"Fiber", 3}});
    Blueprints::Blueprint axe =
        MakeBlueprint("Blueprint.Axe", "Axe", {{"Planks", 3}, {"Stone", 2}, {"Fiber", 1}}, "Station.Workbench");
};

TEST_F(BlueprintTrackingTest, TrackingAnotherBlueprintReplacesTheFirstAndTrackingItAgainUntracks) {
    auto run = Start();
    ASSERT_NE(run->processor.Track(rope, rope.GetEntryForStation()), nullptr);
    EXPECT_TRUE(run->processor.IsTracking(rope, rope.GetEntryForStation()));

    QuestEntity* second = run->processor.Track(axe, axe.GetEntryForStation());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(run->LiveBlueprintQuests(), std::vector<std::string>{"Blueprint.Axe#Axe"});
    EXPECT_TRUE(second->isTracked());
    EXPECT_EQ(run->processor.GetCurrentTrackingBlueprint(), second);
    // Replaced in the same frame: still there for the quest machinery to clear, but no longer tracked.
    ASSERT_NE(run->Quest("Blueprint.Rope#Resource.Rope"), nullptr);
    EXPECT_TRUE(run->Quest("Blueprint.Rope#Resource.Rope")->isDestroyed());
    EXPECT_FALSE(run->processor.IsTracking(rope, rope.GetEntryForStation()));

    // Track works as a toggle. A null result here means the blueprint was untracked by the second
    // call, not that tracking failed.
    EXPECT_EQ(run->processor.Track(axe, axe.GetEntryForStation()), nullptr);
    EXPECT_TRUE(run->LiveBlueprintQuests().empty());
    EXPECT_FALSE(run->processor.IsTracking(axe, axe.GetEntryForStation()));
    EXPECT_EQ(run->processor.GetCurrentTrackingBlueprint(), nullptr);
}

TEST_F(BlueprintTrackingTest, TrackingAgainInTheFrameItWasReplacedMakesOneFreshQuest) {
    auto run = Start();
    run->processor.Track(rope, rope.GetEntryForStation());
    run->processor.Track(axe, axe.GetEntryForStation());
    // The rope's first quest is still there, flagged, when the player picks it again.
    run->inventory.held = {{"Fiber", 1}};
    QuestEntity* again = run->processor.Track(rope, rope.GetEntryForStation());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(run->Quest("Blueprint.Rope#Resource.Rope"), again);
    EXPECT_TRUE(run->processor.IsTracking(rope, rope.GetEntryForStation()));
    const auto conditions = run->Conditions("Blueprint.Rope#Resource.Rope");
    // One Fiber condition plus the craft condition. If the replaced quest's conditions still
    // counted under the shared id, there would be four.
    ASSERT_EQ(conditions.size(), 2u) << "only the new quest's conditions";
    EXPECT_EQ(conditions[0]->value().Value, 1);
    EXPECT_EQ(run->LiveBlueprintQuests(), std::vector<std::string>{"Blueprint.Rope#Resource.Rope"});
}

TEST_F(BlueprintTrackingTest, AnUntrackedBlueprintQuestIsRemovedTooWhenAnotherIsTracked) {
    auto run = Start();
    QuestEntity& first = *run->processor.Track(rope, rope.GetEntryForStation());
    // With the flag cleared, a search for the tracked quest would miss this one. Replacing must
    // therefore go by quest type, or two blueprint quests would stay alive.
    first.isTracked(false); // a quest of another kind took the tracking
    run->processor.Track(axe, axe.GetEntryForStation());
    EXPECT_TRUE(first.isDestroyed());
}

TEST_F(BlueprintTrackingTest, EachIngredientIsAnInventoryConditionWithTheHeldCountAndCraftingIsHiddenAndDecisive) {
    auto run = Start();
    run->inventory.held = {{"Planks", 2}, {"Stone", 5}};
    // Set before Track so that the start value is not zero. The craft condition then has start 4,
    // value 0 and demand 1: it asks for one craft beyond the four already counted.
    statistics.totals["Crafted.Blueprint.Axe"] = 4;
    QuestEntity& quest = *run->processor.Track(axe, axe.GetEntryForStation());

    EXPECT_EQ(quest.questId().Value.Value(), "Blueprint.Axe#Axe");
    EXPECT_EQ(quest.image().Value, "Type.Axe");
    EXPECT_EQ(quest.key().Value, "Axe");
    EXPECT_TRUE(quest.isAutoReward());
    EXPECT_TRUE(quest.isAddNoticeShowed());
    EXPECT_FALSE(quest.hasQuestClaimer());
    EXPECT_EQ(quest.progress().Value, 0);

    const std::vector<QuestEntity*> conditions = run->Conditions("Blueprint.Axe#Axe");
    ASSERT_EQ(conditions.size(), 4u);
    struct Expected {
        const char* key;
        double value;
        double demand;
    };
    // Three separate cases: Planks are short of the demand (2 of 3), Stone is over it and is not
    // capped (5 of 2), and Fiber is not held at all and counts as 0.
    const Expected ingredients[] = {{"Planks", 2, 3}, {"Stone", 5, 2}, {"Fiber", 0, 1}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(ingredients[i].key);
        const QuestEntity& condition = *conditions[i];
        EXPECT_EQ(condition.key().Value, ingredients[i].key);
        EXPECT_EQ(condition.condition().Type, EQuestCondition::Inventory);
        EXPECT_EQ(condition.value().Value, ingredients[i].value);
        EXPECT_EQ(condition.demand().Value, ingredients[i].demand);
        EXPECT_EQ(condition.localization().Key, std::string(ingredients[i].key) + ".Name");
        EXPECT_TRUE(condition.isBaseStep());
        EXPECT_TRUE(condition.isRefreshed());
        EXPECT_FALSE(condition.isHidden());
    }
    // The craft condition comes after the three ingredients. Being hidden and decisive, it is the
    // one that settles the quest without being shown; holding all the ingredients is not enough.
    const QuestEntity& craft = *conditions[3];
    EXPECT_EQ(craft.condition().Type, EQuestCondition::Statistics);
    EXPECT_EQ(craft.key().Value, "Crafted.Blueprint.Axe");
    EXPECT_EQ(craft.valueKey().Type, Zelk::Statistics::EValueKey::Total);
    EXPECT_EQ(craft.startValue().Value, 4);
    EXPECT_EQ(craft.value().Value, 0);
    EXPECT_EQ(craft.demand().Value, 1);
    EXPECT_EQ(craft.localization().Key, "Ui.Buttons.ToCraft");
    EXPECT_TRUE(craft.isHidden());
    EXPECT_TRUE(craft.isDecisiveCondition());
    EXPECT_FALSE(craft.isBaseStep());
}

TEST_F(BlueprintTrackingTest, AStationBlueprintIsLocalizedByItsStationAndAnInventoryOneByTheItemsType) {
    auto run = Start();
    QuestEntity& station = *run->processor.Track(axe, axe.GetEntryForStation());
    EXPECT_EQ(station.localization().Key, "Station.Workbench");
    ASSERT_TRUE(station.hasAdditionalValue());
    EXPECT_EQ(station.additionalValue().Value, "Station.Workbench");

    // Tracking the rope replaces the axe's quest, so everything about the station quest is checked
    // before this call.
    QuestEntity& inventory = *run->processor.Track(rope, rope.GetEntryForStation());
    EXPECT_EQ(inventory.localization().Key, "Type.Resource.Rope");
    EXPECT_FALSE(inventory.hasAdditionalValue());
}

struct IdCase {
    const char* name;
    const char* questId;
    const char* blueprint;
    const char* item;
};
// GoogleTest finds this overload by argument type and prints the id when a case fails. Without it
// the struct would be shown as raw bytes.
void PrintTo(const IdCase& c, std::ostream* out) { *out << c.questId; }

class TrackingQuestIdTest : public ::testing::TestWithParam<IdCase> {};

// The first mark decides, so "A#B#C" gives blueprint "A" and item "B#C", and an item id may itself
// contain the mark. The crafted counter uses the blueprint part alone, here "Crafted.A".
TEST_P(TrackingQuestIdTest, SplitsAtTheFirstMark) {
    const auto parts = BlueprintTrackingProcessor::FromQuestId(QuestId(std::string(GetParam().questId)));
    EXPECT_EQ(parts.BlueprintId, GetParam().blueprint);
    EXPECT_EQ(parts.ItemId, GetParam().item);
    EXPECT_EQ(BlueprintTrackingProcessor::CraftedKey(QuestId(std::string(GetParam().questId))),
              std::string("Crafted.") + GetParam().blueprint);
}

INSTANTIATE_TEST_SUITE_P(
    Ids, TrackingQuestIdTest,
    ::testing::Values(IdCase{"Pair", "Blueprint.Rope#Resource.Rope", "Blueprint.Rope", "Resource.Rope"},
                      IdCase{"NoMark", "Blueprint.Rope", "Blueprint.Rope", ""}, IdCase{"TwoMarks", "A#B#C", "A", "B#C"},
                      IdCase{"EmptyItem", "Blueprint.Rope#", "Blueprint.Rope", ""}, IdCase{"Empty", "", "", ""}),
    [](const ::testing::TestParamInfo<IdCase>& c) { return std::string(c.param.name); });

TEST(TrackingQuestId, IsTheBlueprintAndTheItemJoinedByAMark) {
    EXPECT_EQ(BlueprintTrackingProcessor::GetQuestId("Blueprint.Rope", "Resource.Rope").Value(),
              "Blueprint.Rope#Resource.Rope");
}

TEST_F(BlueprintTrackingTest, ATrackedBlueprintIsWrittenAsItsFieldsInOrderWithoutTheCraftCondition) {
    auto run = Start();
    run->inventory.held = {{"Fiber", 2}};
    run->processor.Track(rope, rope.GetEntryForStation());
    // A fractional value shows how the save converts it: 2.9 is written as 2, where rounding would
    // give 3.
    run->Conditions("Blueprint.Rope#Resource.Rope")[0]->ReplaceValue(2.9);

    run->saver.Save();

    // Compares the whole text, so it fixes the field order as well as the values. The quest has
    // two conditions but one is written: the craft condition is rebuilt at load. The quest's key
    // is not written either.
    EXPECT_EQ(Stored(), R"({"Version":1,"Tracking":[{"Id":"Blueprint.Rope#Resource.Rope",)"
                        R"("Image":"Type.Resource.Rope","Localization":"Type.Resource.Rope",)"
                        R"("Conditions":[{"Id":"Fiber","Value":2,"Demand":3}]}]})");
}

TEST_F(BlueprintTrackingTest, ASavedBlueprintComesBackTrackedWithItsConditionsAndAFreshCraftCondition) {
    Blueprints::Blueprint spear = MakeBlueprint("Blueprint.Spear", "Weapon.Spear", {{"Stick", 2}, {"Stone", 1}});
    {
        // The inner block destroys the first run before the second starts, so nothing but the
        // store and the statistics can carry state across.
        auto run = Start();
        run->inventory.held = {{"Stick", 1}};
        run->processor.Track(spear, spear.GetEntryForStation());
        run->saver.Save();
    }
    // Raised after the save, so the start value of 7 checked at the end cannot have come from the
    // record.
    statistics.totals["Crafted.Blueprint.Spear"] = 7;

    auto run = Restart();
    QuestEntity* quest = run->Quest("Blueprint.Spear#Weapon.Spear");
    ASSERT_NE(quest, nullptr) << Stored();
    EXPECT_TRUE(quest->isTracked());
    EXPECT_TRUE(quest->isAutoReward());
    EXPECT_EQ(quest->questType().Type, EQuestType::Blueprint);
    EXPECT_EQ(quest->image().Value, "Type.Weapon.Spear");
    // The record holds no key, so a restored quest takes its image as key. A freshly tracked quest
    // has the item id there instead, such as "Axe" beside the image "Type.Axe".
    EXPECT_EQ(quest->key().Value, quest->image().Value);
    EXPECT_EQ(quest->localization().Key, "Type.Weapon.Spear");
    EXPECT_FALSE(quest->hasQuestClaimer());
    EXPECT_TRUE(run->processor.IsTracking(spear, spear.GetEntryForStation()));

    const std::vector<QuestEntity*> conditions = run->Conditions("Blueprint.Spear#Weapon.Spear");
    ASSERT_EQ(conditions.size(), 3u);
    EXPECT_EQ(conditions[0]->key().Value, "Stick");
    // The new run's inventory is given no Stick, so this 1 comes from the record and not from a
    // new count.
    EXPECT_EQ(conditions[0]->value().Value, 1);
    EXPECT_EQ(conditions[0]->demand().Value, 2);
    EXPECT_EQ(conditions[0]->localization().Key, "Stick.Name");
    EXPECT_TRUE(conditions[0]->isBaseStep());
    EXPECT_EQ(conditions[1]->key().Value, "Stone");
    EXPECT_EQ(conditions[1]->value().Value, 0);
    EXPECT_FALSE(conditions[1]->isHidden());
    EXPECT_TRUE(conditions[2]->isHidden());
    EXPECT_TRUE(conditions[2]->isDecisiveCondition());
    EXPECT_EQ(conditions[2]->key().Value, "Crafted.Blueprint.Spear");
    EXPECT_EQ(conditions[2]->startValue().Value, 7) << "counted from the statistic at load";
}

TEST_F(BlueprintTrackingTest, RewardedDestroyedAndOtherQuestsAreNotSaved) {
    auto run = Start();
    QuestEntity& rewarded = *run->processor.Track(rope, rope.GetEntryForStation());
    rewarded.isRewarded(true);
    run->processor.Track(axe, axe.GetEntryForStation()); // the rope's quest is destroyed now
    run->Quest("Blueprint.Axe#Axe")->isRewarded(true);
    // This quest is neither rewarded nor destroyed; its type alone keeps it out of the record.
    QuestEntity& regular = *run->quests.CreateEntity();
    Ecs::Quests::QuestContextExtensions::CreateQuest(regular, QuestId(std::string("Q.Fire")), "Fire",
                                                     EQuestType::Regular, {});
    Blueprints::Blueprint spear = MakeBlueprint("Blueprint.Spear", "Weapon.Spear", {});
    run->processor.Track(spear, spear.GetEntryForStation());
    // Flagged by hand, so this quest is destroyed without having been rewarded or replaced.
    run->Quest("Blueprint.Spear#Weapon.Spear")->isDestroyed(true);

    run->saver.Save();
    // With nothing to keep, a record with an empty list is still written, which lets a save clear
    // what an earlier one stored.
    EXPECT_EQ(Stored(), R"({"Version":1,"Tracking":[]})");
    EXPECT_EQ(Restart()->quests.count(), 0);
}

// Converting a double outside the int range, or NaN, to int is undefined in C++, so these inputs
// need handling before the cast. Truncation differs from floor below zero: -2.9 gives -2, not -3.
TEST(TrackedValue, IsTruncatedTowardZeroAndHeldToTheIntRange) {
    EXPECT_EQ(Stations::Ui::TruncatedValue(2.9), 2);
    EXPECT_EQ(Stations::Ui::TruncatedValue(-2.9), -2);
    EXPECT_EQ(Stations::Ui::TruncatedValue(1e12), INT32_MAX);
    EXPECT_EQ(Stations::Ui::TruncatedValue(-1e12), INT32_MIN);
    EXPECT_EQ(Stations::Ui::TruncatedValue(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST_F(BlueprintTrackingTest, NoRecordCreatesNothingAndAMissingFieldTakesItsDefault) {
    EXPECT_EQ(Restart()->quests.count(), 0);

    // Leaves out Version, the quest's Image and Localization, and the condition's Value and
    // Demand. Missing fields are accepted; fields of the wrong type are not, as the damaged
    // records show.
    store.SetString(Key, R"({"Tracking":[{"Id":"Blueprint.Rope#Resource.Rope","Conditions":[{"Id":"Fiber"}]}]})");
    auto run = Restart();
    QuestEntity* quest = run->Quest("Blueprint.Rope#Resource.Rope");
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->image().Value, "");
    const auto conditions = run->Conditions("Blueprint.Rope#Resource.Rope");
    // The record lists one condition; the second is the craft condition added at load.
    ASSERT_EQ(conditions.size(), 2u);
    EXPECT_EQ(conditions[0]->value().Value, 0);
    EXPECT_EQ(conditions[0]->demand().Value, 0);
}

TEST_F(BlueprintTrackingTest, ASavedIdTwiceIsRestoredOnce) {
    store.SetString(Key,
                    R"({"Tracking":[{"Id":"Blueprint.Rope#Resource.Rope"},{"Id":"Blueprint.Rope#Resource.Rope"}]})");
    Platform::LogCapture log;
    auto run = Restart();
    EXPECT_EQ(run->LiveBlueprintQuests(), std::vector<std::string>{"Blueprint.Rope#Resource.Rope"});
    // The entries list no conditions, so the one found is the craft condition. Restoring the
    // second entry as well would have added another under the same id.
    EXPECT_EQ(run->Conditions("Blueprint.Rope#Resource.Rope").size(), 1u);
}

struct DamagedRecord {
    const char* name;
    const char* text;
};
void PrintTo(const DamagedRecord& record, std::ostream* out) { *out << record.text; }

// Uses WithParamInterface because TestWithParam also derives from testing::Test, and combining it
// with the fixture would give the class two Test bases.
class DamagedTrackRecordTest : public BlueprintTrackingTest, public ::testing::WithParamInterface<DamagedRecord> {};

TEST_P(DamagedTrackRecordTest, IsKeptAsBakAndNothingIsTracked) {
    store.SetString(Key, GetParam().text);
    // Must exist before Restart, since the error is logged during the load.
    Platform::LogCapture log;

    auto run = Restart();
    EXPECT_EQ(run->quests.count(), 0);
    // The copy must match the damaged text exactly, so nothing of the player's record is lost when
    // the next save writes over the main key.
    EXPECT_EQ(store.GetString(std::string(Key) + ".bak", "<none>"), GetParam().text);
    bool logged = false;
    for (const auto& line : log.Lines())
        logged |= line.level == Platform::ELogLevel::Error && line.text.find(Key) != std::string::npos;
    EXPECT_TRUE(logged);

    // Tracking goes on normally after a failed load: the next save writes a good record under the
    // main key and leaves the ".bak" copy as it was.
    run->processor.Track(rope, rope.GetEntryForStation());
    run->saver.Save();
    EXPECT_NE(Stored().find("Blueprint.Rope"), std::string::npos);
    EXPECT_EQ(store.GetString(std::string(Key) + ".bak", "<none>"), GetParam().text);
}

// The first record is JSON cut short; the others parse but hold a wrong type: an object for a
// list, a number for an id, text for a number. The last shows that one bad value deep in a
// condition rejects the whole record, and that "3" is not converted to 3.
INSTANTIATE_TEST_SUITE_P(
    Records, DamagedTrackRecordTest,
    ::testing::Values(DamagedRecord{"NotJson", R"({"Version":1,"Tracking":[{"Id":"B#I")"},
                      DamagedRecord{"TrackingNotAList", R"({"Tracking":{"Id":"B#I"}})"},
                      DamagedRecord{"IdAsNumber", R"({"Tracking":[{"Id":7}]})"},
                      DamagedRecord{"ValueAsText",
                                    R"({"Tracking":[{"Id":"B#I","Conditions":[{"Id":"F","Value":"3"}]}]})"}),
    [](const ::testing::TestParamInfo<DamagedRecord>& record) { return std::string(record.param.name); });

} // namespace
