/*
 * Checks quest data from its JSON form to its lookups: quest ids, the quest table reader, the
 * radio queue and slot state lookups, and the radio chest table built from a products asset. The
 * quest refusal test spoils a small valid table in one way per case and looks for a piece of the
 * exception text, so the wording of those messages is part of what is tested. Two tests read the
 * JSON files of the content directory and check that the ids in them lead to rows that exist.
 * Lookups differ on a miss: the database's Find gives null, while the radio lookups throw.
 */
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/core/Exception.h"
#include "progression/quests/QuestsDatabase.h"
#include "progression/quests/keys/QuestIdJson.h"
#include "progression/quests/radio/RadioChestDatabase.h"
#include "support/persistence/CaseName.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Quests::QuestId;
using Ecs::Quests::QuestsDatabase;
using Json = nlohmann::json;

TEST(QuestIdTest, NoneNullAndEmptyAreNullOrEmpty) {
    struct Case {
        QuestId id;
        bool nullOrEmpty;
    };
    // None is the text "-1", so an id built from that text counts as empty too. The whole text is
    // compared: "-10" and a single space are ordinary ids.
    const Case cases[] = {{QuestId::None(), true},
                          {QuestId::Null(), true},
                          {QuestId(std::string()), true},
                          {QuestId(std::string("-1")), true},
                          {QuestId(std::string("-10")), false},
                          {QuestId(std::string(" ")), false},
                          {QuestId(std::string("Quest.A")), false}};
    for (const Case& c : cases) EXPECT_EQ(c.id.IsNullOrEmpty(), c.nullOrEmpty) << '"' << c.id.ToString() << '"';
    EXPECT_EQ(QuestId::None().ToString(), "-1");
    // Null and None both count as empty but have different texts: Null equals an id of empty text,
    // None reads "-1".
    EXPECT_EQ(QuestId::Null(), QuestId(std::string()));
    // Ids are case-sensitive.
    EXPECT_NE(QuestId(std::string("a")), QuestId(std::string("A")));
    const QuestId id(std::string("Quest.A"));
    // An id converts to its text implicitly, with no call.
    const std::string& text = id;
    EXPECT_EQ(text, "Quest.A");
}

TEST(QuestIdTest, StoredAsAnObjectWithItsValue) {
    EXPECT_EQ(Json(QuestId(std::string("Quest.A"))).dump(), R"({"_value":"Quest.A"})");
    EXPECT_EQ(Json::parse(R"({"_value":"Quest.B"})").get<QuestId>(), QuestId(std::string("Quest.B")));
    // Null is accepted as the value inside the object and gives the Null id. A bare null in place
    // of the object is refused below.
    EXPECT_EQ(Json::parse(R"({"_value":null})").get<QuestId>(), QuestId::Null());
    // A bare string, an object without the value, a number as value and a bare null must all
    // surface as DataException, not as an exception of the JSON library.
    for (const char* bad : {R"("Quest.B")", R"({})", R"({"_value":3})", "null"})
        EXPECT_THROW((void)Json::parse(bad).get<QuestId>(), Platform::DataException) << bad;
}

// A table with one row in each array; each case spoils one field.
Json Table() {
    // Two details keep this table valid. Q.A stands in both Quests and IncidentQuests, so ids have
    // to be unique within an array and not across arrays. The single queue names itself as its
    // next one, which closes the chain with one row. Each call parses anew, so a spoilt copy does
    // not reach the next case.
    return Json::parse(R"({
      "Quests": [{"Id": "Q.A", "Type": "Regular", "OnStart": "Ellie.Start",
                  "Rewards": [{"Item": "Experience", "Quantity": 5}],
                  "Conditions": [{"Key": "Wood", "Type": "Inventory", "Demand": 2, "OnUpdate": "Ellie.Wood"}]},
                 {"Id": "Q.B", "Type": "Npc"}],
      "RadioQuests": [{"Id": "R.A", "Type": "Radio", "RadioType": "Mining"}],
      "RadioQuestQueues": [{"Id": "Queue.A", "NextQueue": "Queue.A", "IsStart": true,
                            "Quests": [{"Id": "R.A"}], "Chests": [{"Id": "Chest.A", "Grade": "Rare", "Price": 3}]}],
      "IncidentQuests": [{"Id": "Q.A", "Type": "Incident"}]
    })");
}

TEST(QuestsDatabaseTest, ReadsEveryArrayAndFindsInOrder) {
    // The second argument is the name that the reader's messages begin with.
    auto database = QuestsDatabase::Read(Table(), "quests.json");
    ASSERT_EQ(database->Quests.size(), 2u);
    const Ecs::Quests::Quest& first = database->Quests[0];
    EXPECT_EQ(first.OnStart, "Ellie.Start");
    ASSERT_EQ(first.Conditions.size(), 1u);
    EXPECT_EQ(first.Conditions[0].Type, Ecs::Quests::EQuestCondition::Inventory);
    EXPECT_EQ(first.Conditions[0].Demand, 2);
    ASSERT_EQ(database->RadioQuestQueues.size(), 1u);
    EXPECT_EQ(database->RadioQuestQueues[0].Chests[0].Grade, Zelk::Storekeeper::EGrade::Rare);
    EXPECT_EQ(database->RadioQuests[0].RadioType, Ecs::Quests::ERadioQuestType::Mining);

    // Q.A is in Quests and IncidentQuests: Quests wins.
    EXPECT_EQ(database->Find(QuestId(std::string("Q.A"))), &database->Quests[0]);
    // Find also looks in the radio array. It returns the address of the database's own row, so the
    // pointer is good only while the database lives.
    EXPECT_EQ(database->Find(QuestId(std::string("R.A"))), &database->RadioQuests[0]);
    // An unknown id and None both give null without an exception, so callers have to test the
    // result.
    EXPECT_EQ(database->Find(QuestId(std::string("Q.Missing"))), nullptr);
    EXPECT_EQ(database->Find(QuestId::None()), nullptr);
}

TEST(QuestsDatabaseTest, RefusesDamagedRowsNamingFileRowAndField) {
    struct Case {
        const char* name;
        // A plain function pointer: the lambdas below convert to it because they capture nothing,
        // and they work only on the table passed in.
        void (*spoil)(Json&);
        // A piece of the expected text, not the whole of it; some cases leave out the file and
        // row.
        const char* message;
    };
    const Case cases[] = {
        {"duplicate id", [](Json& t) { t["Quests"][1]["Id"] = "Q.A"; },
         R"(quests.json, Quests: row [1] (id "Q.A"), field "Id": duplicate id, first in row [0])"},
        {"duplicate radio queue", [](Json& t) { t["RadioQuestQueues"].push_back(t["RadioQuestQueues"][0]); },
         R"(quests.json, RadioQuestQueues: row [1] (id "Queue.A"), field "Id": duplicate id, first in row [0])"},
        {"second experience",
         [](Json& t) {
             // The table already has an Experience reward at index 0, so this one lands at index
             // 1, and that is the index the message names.
             t["Quests"][0]["Rewards"].push_back({{"Item", "Experience"}, {"Quantity", 1}});
         },
         R"(quests.json, Quests: row [0] (id "Q.A"), field "Rewards[1].Item": a second "Experience" reward)"},
        {"reward without item", [](Json& t) { t["Quests"][0]["Rewards"][0].erase("Item"); },
         R"(quests.json, Quests: row [0] (id "Q.A"), field "Rewards[0].Item": missing)"},
        {"start address", [](Json& t) { t["Quests"][1]["OnStart"] = "EllieStart"; },
         R"(quests.json, Quests: row [1] (id "Q.B"), field "OnStart": expected a dialogue address "Script.Node", found "EllieStart")"},
        {"update address", [](Json& t) { t["Quests"][0]["Conditions"][0]["OnUpdate"] = "Wood"; },
         R"(quests.json, Quests: row [0] (id "Q.A"), field "Conditions[0].OnUpdate": expected a dialogue address)"},
        {"complete address",
         [](Json& t) { t["IncidentQuests"][0]["Conditions"] = Json::parse(R"([{"OnComplete": "X"}])"); },
         R"(quests.json, IncidentQuests: row [0] (id "Q.A"), field "Conditions[0].OnComplete": expected a dialogue address)"},
        {"unknown kind", [](Json& t) { t["Quests"][0]["Conditions"][0]["Type"] = "Teleport"; },
         R"(field "Conditions[0].Type": unknown name "Teleport")"},
        {"misspelt field", [](Json& t) { t["RadioQuests"][0]["IsVIP"] = true; },
         R"(quests.json, RadioQuests: row [0] (id "R.A"), field "IsVIP": unknown field)"},
        {"missing id", [](Json& t) { t["Quests"][1].erase("Id"); },
         R"(quests.json, Quests: row [1], field "Id": missing id)"},
        {"demand type", [](Json& t) { t["Quests"][0]["Conditions"][0]["Demand"] = "2"; },
         R"(field "Conditions[0].Demand": expected number, found string)"},
        {"chest grade", [](Json& t) { t["RadioQuestQueues"][0]["Chests"][0]["Grade"] = 3; },
         R"(field "Chests[0].Grade": expected name, found integer)"},
        {"unknown table", [](Json& t) { t["Quest"] = Json::array(); }, R"(quests.json: unknown table "Quest")"},
        // The radio's chain is checked whole: a fault would otherwise surface at a later switch or
        // after a paid swap.
        {"radio chain without start", [](Json& t) { t["RadioQuestQueues"][0]["IsStart"] = false; },
         R"(quests.json, RadioQuestQueues: no entry has IsStart)"},
        {"radio chain with two starts",
         [](Json& t) {
             // The copy keeps IsStart true and a NextQueue that exists. With a new id it is no
             // duplicate either, so the second start is its one fault.
             Json second = t["RadioQuestQueues"][0];
             second["Id"] = "Queue.B";
             t["RadioQuestQueues"].push_back(second);
         },
         R"(quests.json, RadioQuestQueues, row "Queue.B": a second start entry beside "Queue.A")"},
        {"radio chain to nowhere", [](Json& t) { t["RadioQuestQueues"][0]["NextQueue"] = "Queue.Gone"; },
         R"(quests.json, RadioQuestQueues, row "Queue.A", field "NextQueue": "Queue.Gone" is not an entry of the table)"},
        {"radio entries of different sizes",
         [](Json& t) {
             // This entry leads to an existing queue and does not claim to be a start. Its fault
             // is the count: 0 quests against the 1 in Queue.A.
             t["RadioQuestQueues"].push_back(Json::parse(R"({"Id": "Queue.B", "NextQueue": "Queue.A", "Quests": []})"));
         },
         R"(quests.json, RadioQuestQueues, row "Queue.B", field "Quests": 0 quests, the start entry "Queue.A" has 1)"},
    };
    for (const Case& c : cases) {
        // A fresh table for each case, so one case's damage is not blamed on the next.
        Json table = Table();
        c.spoil(table);
        try {
            (void)QuestsDatabase::Read(table, "quests.json");
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const Platform::DataException& error) {
            // Other exception types are not caught here, so they fail the test instead of passing
            // for a refusal.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.name << ": " << error.what();
        }
    }
}

TEST(QuestsDatabaseTest, TheShippedTableLoadsAndChainsToItsOwnRows) {
    auto database = QuestsDatabase::Load(std::string(VARNHOLT_CONTENT_DIR) + "/quests/quests.json");
    // Stops here on an empty table, over which the loop below would pass without checking a single
    // row.
    ASSERT_FALSE(database->Quests.empty());
    // A next quest may stand in another array than the row that names it, because Find looks
    // across them.
    for (const auto& row : database->Quests)
        for (const QuestId& next : row.Next) EXPECT_NE(database->Find(next), nullptr) << next.ToString();
    // Each quest offered in a slot of a radio queue must have a row of its own.
    for (const auto& entry : database->RadioQuestQueues)
        for (const auto& slot : entry.Quests) EXPECT_NE(database->Find(slot.Id), nullptr) << slot.Id.ToString();
}

using Ecs::Quests::QuestElement;
using Ecs::Quests::RadioQuestQueueId;
using Ecs::Quests::RadioQueueEntry;

TEST(RadioQueueTest, LooksUpEntriesSlotsAndStates) {
    QuestContext context;
    auto entries = std::make_shared<std::vector<RadioQueueEntry>>();
    // This quest is in both queues with a different swap product in each, so the product found
    // tells which queue the lookup took it from.
    const QuestId shared(std::string("R.Shared"));
    entries->push_back(
        {RadioQuestQueueId(std::string("Queue.1")),
         RadioQuestQueueId(std::string("Queue.2")),
         true,
         {{QuestId(std::string("R.One")), {}, {}, {}}, {shared, {}, Trade::ProductId(std::string("First")), {}}},
         {}});
    entries->push_back({RadioQuestQueueId(std::string("Queue.2")),
                        RadioQuestQueueId(std::string("Queue.1")),
                        false,
                        {{shared, {}, Trade::ProductId(std::string("Second")), {}}},
                        {}});
    QuestEntity& radio = *context.CreateEntity();
    // The second queue is made current on purpose, so that the current entry is not simply the
    // first one in the table.
    radio.AddRadioQueue(RadioQuestQueueId(std::string("Queue.2")), entries);
    auto& queue = radio.radioQueue();
    EXPECT_EQ(queue.GetCurrent().Id, RadioQuestQueueId(std::string("Queue.2")));
    // FindQuest goes through the whole table in order and does not prefer the current queue:
    // Queue.2 is current and holds "Second", yet the result is "First" from Queue.1.
    EXPECT_EQ(queue.FindQuest(shared).SwapProduct, Trade::ProductId(std::string("First")));
    // The inner handler compares the text and then throws again. Without that second throw the
    // macro would see no exception and report a failure.
    EXPECT_THROW(
        {
            try {
                (void)queue.FindQuest(QuestId(std::string("R.None")));
            } catch (const Platform::Exception& error) {
                EXPECT_STREQ(error.what(), "Can't find radio quest with 'R.None'!");
                throw;
            }
        },
        Platform::Exception);
    // Setting an unknown current queue raises no error by itself; the exception comes when
    // GetCurrent looks the entry up.
    radio.ReplaceRadioQueue(RadioQuestQueueId(std::string("Queue.9")), entries);
    try {
        (void)radio.radioQueue().GetCurrent();
        ADD_FAILURE() << "an unknown current entry was found";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Can't find radio queue with 'Queue.9'!");
    }

    std::vector<Ecs::Quests::RadioQueueState> states(3);
    // Each slot's index matches the number in its quest id, so finding R.2 must give index 2.
    for (int i = 0; i < 3; ++i) {
        states[i].Index = i;
        states[i].Quest = QuestId("R." + std::to_string(i));
    }
    radio.AddRadioState(false, states);
    EXPECT_EQ(radio.radioState().FindQuestState(QuestId(std::string("R.2"))).Index, 2);
    try {
        (void)radio.radioState().FindQuestState(QuestId(std::string("R.7")));
        // Falling back to some slot instead of throwing would end up here.
        ADD_FAILURE() << "a quest in no slot was found";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Can't find radio quest state with 'R.7'!");
    }
}

using TradeImplementation::Assets::ProductsDatabaseAsset;

TEST(RadioChestDatabaseTest, HoldsTheProductsAssetsChestsInTheirOrder) {
    const auto asset = ProductsDatabaseAsset::Read(Json::parse(R"({"RadioChests": [
        {"Id": "Chest.A", "Rewards": [{"Item": "Currency.Coins", "Quantity": 10}, {"Item": "Booster.X", "Quantity": 1}]},
        {"Id": "Chest.B", "Rewards": [{"Item": "Currency.Energy", "Quantity": 2}]}]})"),
                                                   "products.json");
    Ecs::Quests::RadioChestDatabase database({*asset});
    using Ecs::Quests::RadioChestId;
    const auto& a = database[RadioChestId(std::string("Chest.A"))];
    // An assertion that ends the test, because the indexing below would run past the end of a
    // shorter list.
    ASSERT_EQ(a.Rewards.size(), 2u);
    EXPECT_EQ(a.Rewards[0].Item.Value(), "Currency.Coins");
    EXPECT_EQ(a.Rewards[0].Quantity, 10);
    EXPECT_EQ(a.Rewards[1].Item.Value(), "Booster.X");
    // Chest.B's reward count is not asserted first, so at() is used: it throws on an empty list
    // where plain indexing would be undefined.
    EXPECT_EQ(database[RadioChestId(std::string("Chest.B"))].Rewards.at(0).Quantity, 2);
    // Has answers for an unknown id without throwing, which makes it the check to do before
    // indexing.
    EXPECT_FALSE(database.Has(RadioChestId(std::string("Chest.C"))));

    // Rows given by hand are not checked by the reader; the table still refuses a second id.
    ProductsDatabaseAsset twice;
    twice.RadioChests = {asset->RadioChests[0], asset->RadioChests[0]};
    // The second id is refused during construction, so no database holding both rows comes into
    // being.
    EXPECT_THROW(Ecs::Quests::RadioChestDatabase({twice}), Platform::Exception);
}

// Every chest the shipped radio queues offer is in the shipped products asset.
TEST(RadioChestDatabaseTest, TheShippedChestsCoverTheShippedRadioQueues) {
    const std::string content = VARNHOLT_CONTENT_DIR;
    const auto asset = ProductsDatabaseAsset::Load(content + "/store/products.json");
    Ecs::Quests::RadioChestDatabase database({*asset});
    const std::unique_ptr<QuestsDatabase> quests(QuestsDatabase::Load(content + "/quests/quests.json"));
    // Counts the chests looked at. If no queue offered one, the loops would check nothing and
    // still pass, so the count has to end above 0.
    std::size_t offered = 0;
    for (const auto& queue : quests->RadioQuestQueues) {
        for (const auto& chest : queue.Chests) {
            ++offered;
            EXPECT_TRUE(database.Has(chest.Id)) << chest.Id.Value();
            // The expectation above does not stop the test, so the lookup is guarded again before
            // indexing with an id that may be absent.
            if (database.Has(chest.Id)) {
                EXPECT_FALSE(database[chest.Id].Rewards.empty()) << chest.Id.Value();
            }
        }
    }
    EXPECT_GT(offered, 0u);
}

// rows is pasted as text behind the "RadioChests" key, so it must be a complete JSON array.
// message is a piece of the expected exception text.
struct BadChest {
    std::string name;
    std::string rows;
    std::string message;
};

// Adds nothing to the base class; it exists so that the cases below can be bound to it as
// parameters.
class BadRadioChestTest : public testing::TestWithParam<BadChest> {};

// A bad chest row is refused naming the file, the array, the row and the field.
TEST_P(BadRadioChestTest, IsRefusedNamingFileRowAndField) {
    try {
        // A typing error in rows would make the JSON parser throw its own exception type, which is
        // not caught below, so it cannot pass for a refusal.
        ProductsDatabaseAsset::Read(Json::parse(R"({"RadioChests": )" + GetParam().rows + "}"), "products.json");
        FAIL() << "read a bad chest";
    } catch (const Platform::DataException& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

// For a repeated id the later row is blamed: rows 0 and 1 share "C" and the message names row [1].
// An empty reward list, a quantity of 0 and an empty item are each refused. Grade is a field of
// the chests listed in a radio queue, but here it counts as unknown.
INSTANTIATE_TEST_SUITE_P(
    Rows, BadRadioChestTest,
    testing::Values(
        BadChest{"MissingId", R"([{"Rewards": [{"Item": "Currency.Coins", "Quantity": 1}]}])",
                 "products.json: RadioChests: row [0]"},
        BadChest{"Repeated",
                 R"([{"Id": "C", "Rewards": [{"Item": "Currency.Coins", "Quantity": 1}]},
                     {"Id": "C", "Rewards": [{"Item": "Currency.Coins", "Quantity": 1}]}])",
                 "products.json: RadioChests: row [1] (id \"C\")"},
        BadChest{"NoRewards", R"([{"Id": "C", "Rewards": []}])", "Rewards"},
        BadChest{"ZeroQuantity", R"([{"Id": "C", "Rewards": [{"Item": "Currency.Coins", "Quantity": 0}]}])",
                 "found 0 of Currency.Coins"},
        BadChest{"EmptyItem", R"([{"Id": "C", "Rewards": [{"Item": "", "Quantity": 1}]}])", "Item"},
        BadChest{"UnknownField",
                 R"([{"Id": "C", "Grade": "Rare", "Rewards": [{"Item": "Currency.Coins", "Quantity": 1}]}])", "Grade"}),
    Tests::Persistence::CaseName{});

} // namespace
