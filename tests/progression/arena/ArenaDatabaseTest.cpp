/*
 * Checks the arena's content table from JSON to lookups. ArenaDatabaseAsset::Read turns the JSON
 * into rows and refuses bad ones, and ArenaDatabase is built from the asset to answer by level
 * number and batch id. The reading tests start from one small valid table and change it, while the
 * lookup tests fill an asset by hand and so reach the database without passing through Read. One
 * test runs the whole path on the content file itself, and two more cover the batch rotation and
 * the token count on bare rows.
 */
#include "progression/arena/ArenaDatabase.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "progression/arena/ArenaDatabaseAsset.h"
#include "services/databases/ContentTable.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace ArenaDatabaseTest {

namespace {

using Ui::Arena::ArenaBatch;
using Ui::Arena::ArenaBatchId;
using Ui::Arena::ArenaDatabase;
using Ui::Arena::ArenaDatabaseAsset;
using Ui::Arena::ArenaLevelEntry;

// The id is built from an explicit string, which keeps the expected values below short.
ArenaBatchId Batch(const char* id) { return ArenaBatchId(std::string(id)); }

// Two levels over two batches, every field given.
nlohmann::json Table() {
    // Parsed anew on every call, so a test may change its copy freely. The table has to stay valid
    // as a whole, since each refusal case relies on its own change being the one thing wrong.
    // Level 0 names both batches and level 1 just B, and A alone has a reward and a wave, so the
    // cases that edit those paths depend on this layout.
    return nlohmann::json::parse(R"({
      "PunishmentPercent": 0.5, "DefaultCost": 20, "TokenCost": 2,
      "Levels": [
        {"Level": 0, "Npc": "Ellie", "TokensRequired": 10, "Rewards": [{"Item": "Currency.Coins", "Quantity": 100}],
         "Batches": ["A", "B"]},
        {"Level": 1, "Npc": "Ellie", "TokensRequired": 20, "Rewards": [], "Batches": ["B"]}
      ],
      "Batches": [
        {"Id": "A", "Message": "Ui.A", "IconWinId": "Icon.A", "DangerLevel": 1,
         "Rewards": [{"Item": "Arena.Token", "Quantity": 6}],
         "Waves": [{"Order": 0, "Entrances": [{"Name": "North", "Enemies": [
           {"Npc": "Walker", "Level": 1, "Minimum": 1, "Maximum": 3}]}]}]},
        {"Id": "B", "Message": "Ui.B", "IconWinId": "Icon.B", "DangerLevel": 2, "Rewards": [], "Waves": []}
      ]
    })");
}

TEST(ArenaDatabaseAsset, ReadsEveryFieldOfEveryRow) {
    // The second argument is the name that refusals start with; no file is opened here.
    const auto asset = ArenaDatabaseAsset::Read(Table(), "arena.json");
    EXPECT_FLOAT_EQ(asset->PunishmentPercent, 0.5f);
    EXPECT_EQ(asset->DefaultCost, 20);
    EXPECT_EQ(asset->TokenCost, 2);
    ASSERT_EQ(asset->Levels.size(), 2u);
    const ArenaLevelEntry& first = asset->Levels[0];
    EXPECT_EQ(first.Npc.Value(), "Ellie");
    EXPECT_EQ(first.TokensRequired, 10);
    ASSERT_EQ(first.Rewards.size(), 1u);
    EXPECT_EQ(first.Rewards[0].Item.Value(), "Currency.Coins");
    EXPECT_EQ(first.Rewards[0].Quantity, 100);
    // The order of the batches matters as well as their ids, because the rotation follows it.
    EXPECT_EQ(first.Batches, (std::vector<ArenaBatchId>{Batch("A"), Batch("B")}));
    ASSERT_EQ(asset->Batches.size(), 2u);
    const ArenaBatch& a = asset->Batches[0];
    EXPECT_EQ(a.Message, "Ui.A");
    EXPECT_EQ(a.IconWinId, "Icon.A");
    EXPECT_EQ(a.DangerLevel, 1);
    ASSERT_EQ(a.Waves.size(), 1u);
    ASSERT_EQ(a.Waves[0].Entrances.size(), 1u);
    EXPECT_EQ(a.Waves[0].Entrances[0].Name, "North");
    ASSERT_EQ(a.Waves[0].Entrances[0].Enemies.size(), 1u);
    EXPECT_EQ(a.Waves[0].Entrances[0].Enemies[0].Npc.Value(), "Walker");
    EXPECT_EQ(a.Waves[0].Entrances[0].Enemies[0].Minimum, 1);
    EXPECT_EQ(a.Waves[0].Entrances[0].Enemies[0].Maximum, 3);
}

// Each table the arena's progress could not run on is refused at load, naming the row and field.
TEST(ArenaDatabaseAsset, RefusesATableTheProgressCannotRunOn) {
    using Change = std::function<void(nlohmann::json&)>;
    // One edit to the valid table, and the part of the message that must point to it.
    struct Case {
        const char* what;
        Change change;
        // Row numbers count from 0 within their list, and nested fields are written as a path from
        // the row, such as Waves[0].Entrances[0].
        const char* named;
    };
    // Some refusals depend on two values. With Maximum at 3, a Minimum of 4 is reported against
    // Maximum, not against the field that was edited. A second level numbered 2 leaves a gap after
    // 0, and numbered 0 it repeats the first; both name the second row. The misspelt case adds
    // Icon beside a correct IconWinId, so it shows that an unknown field is refused even when
    // nothing is missing.
    const std::vector<Case> cases = {
        {"no level", [](nlohmann::json& t) { t["Levels"] = nlohmann::json::array(); }, "field \"Levels\""},
        {"a gap in the levels", [](nlohmann::json& t) { t["Levels"][1]["Level"] = 2; },
         "Levels row [1], field \"Level\""},
        {"a level given twice", [](nlohmann::json& t) { t["Levels"][1]["Level"] = 0; },
         "Levels row [1], field \"Level\""},
        {"a negative level", [](nlohmann::json& t) { t["Levels"][0]["Level"] = -1; },
         "Levels row [0], field \"Level\""},
        {"a level without batches", [](nlohmann::json& t) { t["Levels"][1]["Batches"] = nlohmann::json::array(); },
         "Levels row [1], field \"Batches\""},
        {"a level naming an unknown batch", [](nlohmann::json& t) { t["Levels"][0]["Batches"][1] = "C"; },
         "Levels row [0], field \"Batches[1]\""},
        {"a level needing no tokens", [](nlohmann::json& t) { t["Levels"][1]["TokensRequired"] = 0; },
         "Levels row [1], field \"TokensRequired\""},
        {"a batch id given twice", [](nlohmann::json& t) { t["Batches"][1]["Id"] = "A"; },
         "Batches row [1], field \"Id\""},
        {"an empty batch id", [](nlohmann::json& t) { t["Batches"][1]["Id"] = ""; }, "Batches row [1], field \"Id\""},
        {"Minimum above Maximum",
         [](nlohmann::json& t) { t["Batches"][0]["Waves"][0]["Entrances"][0]["Enemies"][0]["Minimum"] = 4; },
         "Batches row [0], field \"Waves[0].Entrances[0].Enemies[0].Maximum\""},
        {"a negative Minimum",
         [](nlohmann::json& t) { t["Batches"][0]["Waves"][0]["Entrances"][0]["Enemies"][0]["Minimum"] = -1; },
         "Batches row [0], field \"Waves[0].Entrances[0].Enemies[0].Minimum\""},
        {"a reward of nothing", [](nlohmann::json& t) { t["Batches"][0]["Rewards"][0]["Quantity"] = 0; },
         "Batches row [0], field \"Rewards[0].Quantity\""},
        {"a reward without an item", [](nlohmann::json& t) { t["Levels"][0]["Rewards"][0]["Item"] = ""; },
         "Levels row [0], field \"Rewards[0].Item\""},
        {"a share above the whole", [](nlohmann::json& t) { t["PunishmentPercent"] = 1.5; },
         "field \"PunishmentPercent\""},
        {"a negative cost", [](nlohmann::json& t) { t["TokenCost"] = -1; }, "field \"TokenCost\""},
        {"a missing field", [](nlohmann::json& t) { t["Levels"][0].erase("Npc"); }, "Levels row [0], field \"Npc\""},
        {"a misspelt field", [](nlohmann::json& t) { t["Batches"][1]["Icon"] = "x"; },
         "Batches row [1], field \"Icon\""},
        {"a mistyped field", [](nlohmann::json& t) { t["Levels"][0]["TokensRequired"] = "ten"; },
         "Levels row [0], field \"TokensRequired\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh table per case, so one case's damage cannot cause the next one's refusal.
        nlohmann::json table = Table();
        c.change(table);
        try {
            // Getting past this call means the bad table was accepted, which the next line turns
            // into a failure.
            static_cast<void>(ArenaDatabaseAsset::Read(table, "arena.json"));
            ADD_FAILURE() << "read";
        } catch (const Platform::DataException& refused) {
            // An exception of another type is not caught here and fails the test, so the kind of
            // error is checked too.
            const std::string message = refused.what();
            // Searching backwards from position 0 can match just at the start, so this asks that
            // the message begins with the file name.
            EXPECT_EQ(message.rfind("arena.json", 0), 0u) << message;
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
        }
    }
}

TEST(ArenaDatabaseAsset, TheShippedTableHasThreeLevelsOverTwoBatchesPayingTokens) {
    // The content directory is a macro that the build has to define; without it this file does not
    // compile.
    const std::string file = std::string(VARNHOLT_CONTENT_DIR) + "/arena/" + ArenaDatabaseAsset::FileName;
    const auto asset = ArenaDatabaseAsset::Read(Databases::Content::ReadFile(file), file);
    // Building the database as well puts the content through the constructor's own checks, such as
    // the one for repeated ids.
    const ArenaDatabase database(*asset);
    ASSERT_EQ(database.Levels().size(), 3u);
    ASSERT_EQ(database.Batches().size(), 2u);
    for (const ArenaBatch& batch : database.Batches()) {
        SCOPED_TRACE(batch.Id.Value());
        // A batch without tokens is readable, as B in the small table shows, so this holds the
        // content to more than Read asks for.
        EXPECT_GT(batch.CountArenaTokens(), 0);
        EXPECT_FALSE(batch.Waves.empty());
    }
}

TEST(ArenaLevelEntry, TheNextBatchFollowsTheRotationAndAStrangerGivesTheFirst) {
    ArenaLevelEntry level;
    level.Batches = {Batch("A"), Batch("B"), Batch("C")};
    // Pairs of the batch just fought and the one expected next. No batch and an unknown one both
    // lead to the first, and the last wraps round to it, so a stored id that has left the level
    // still gives a usable answer.
    const std::vector<std::pair<ArenaBatchId, ArenaBatchId>> steps = {
        {ArenaBatchId::None(), Batch("A")}, {Batch("A"), Batch("B")}, {Batch("B"), Batch("C")},
        {Batch("C"), Batch("A")},           {Batch("X"), Batch("A")},
    };
    for (const auto& [from, to] : steps) EXPECT_EQ(level.GetNextBatch(from), to) << from.Value();
    level.Batches = {Batch("A")};
    // With a single batch the step wraps onto itself.
    EXPECT_EQ(level.GetNextBatch(Batch("A")), Batch("A"));
}

TEST(ArenaBatch, CountsOnlyTheArenaTokenRows) {
    ArenaBatch batch;
    EXPECT_EQ(batch.CountArenaTokens(), 0);
    // The quantities of matching rows are added up, not the rows counted: 6 + 9 = 15, with the 50
    // coins left out.
    batch.Rewards = {{Trade::TradeItemId(std::string("Arena.Token")), 6},
                     {Trade::TradeItemId(std::string("Currency.Coins")), 50},
                     {Trade::TradeItemId(std::string("Arena.Token")), 9}};
    EXPECT_EQ(batch.CountArenaTokens(), 15);
}

// An asset with three levels and two batches, filled directly. A test can spoil it further before
// building its database, as every test gets a new fixture.
class ArenaDatabaseLookups : public ::testing::Test {
protected:
    ArenaDatabaseLookups() {
        // Rows out of order: the database sorts them by level.
        for (const std::int32_t number : {2, 0, 1}) {
            // The reference is used before the next row is added; growing the vector could leave
            // it dangling.
            ArenaLevelEntry& level = asset.Levels.emplace_back();
            level.Level = number;
            // The requirement is tied to the level number, 10, 20 and 30 for levels 0, 1 and 2, so
            // a row that is sorted or looked up wrongly shows.
            level.TokensRequired = 10 * (number + 1);
            level.Batches = {Batch("A")};
        }
        asset.Batches.emplace_back().Id = Batch("A");
        asset.Batches.emplace_back().Id = Batch("B");
    }
    ArenaDatabaseAsset asset;
};

TEST_F(ArenaDatabaseLookups, LevelsByNumberWrappingAfterTheLast) {
    const ArenaDatabase database(asset);
    ASSERT_EQ(database.Levels().size(), 3u);
    for (std::int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(database.Levels()[static_cast<std::size_t>(i)].Level, i);
        EXPECT_EQ(database.GetLevel(i).TokensRequired, 10 * (i + 1));
        EXPECT_TRUE(database.HasLevel(i));
    }
    EXPECT_EQ(database.GetLevelAfter(0).Level, 1);
    EXPECT_EQ(database.GetLevelAfter(1).Level, 2);
    EXPECT_EQ(database.GetLevelAfter(2).Level, 0);
    // The number after the given one is taken modulo the level count, even when it started outside
    // the table. The sum is made in 64 bits because it would overflow 32: 2147483648 % 3 = 2.
    EXPECT_EQ(database.GetLevelAfter(INT32_MAX).Level, (static_cast<std::int64_t>(INT32_MAX) + 1) % 3);
    // Unlike the step to the next level, a direct lookup does not wrap: -1 and 3, just outside
    // either end, are refused.
    for (const std::int32_t outside : {-1, 3, INT32_MAX}) {
        EXPECT_FALSE(database.HasLevel(outside));
        EXPECT_THROW(static_cast<void>(database.GetLevel(outside)), Platform::ArgumentOutOfRangeException);
    }
}

TEST_F(ArenaDatabaseLookups, BatchesByIdInTableOrder) {
    const ArenaDatabase database(asset);
    ASSERT_EQ(database.Batches().size(), 2u);
    EXPECT_EQ(database.Batches()[0].Id, Batch("A"));
    EXPECT_EQ(database.Batches()[1].Id, Batch("B"));
    // Comparing addresses shows that the lookup refers to the stored row and does not hand out a
    // copy.
    EXPECT_EQ(&database.GetBatch(Batch("B")), &database.Batches()[1]);
    EXPECT_TRUE(database.HasBatch(Batch("A")));
    EXPECT_FALSE(database.HasBatch(Batch("C")));
    EXPECT_FALSE(database.HasBatch(ArenaBatchId::None()));
    // Callers that cannot be sure of an id have to ask HasBatch first.
    EXPECT_THROW(static_cast<void>(database.GetBatch(Batch("C"))), Platform::Exception);
}

TEST_F(ArenaDatabaseLookups, ABatchIdGivenTwiceOrAnEmptyTableFails) {
    asset.Batches.emplace_back().Id = Batch("A");
    // The braces matter: with parentheses the statement would declare a variable named asset
    // instead of building a database from the fixture's one.
    EXPECT_THROW(ArenaDatabase{asset}, Platform::Exception);
    const ArenaDatabase empty{ArenaDatabaseAsset{}};
    // An empty asset can still become a database; the failure comes at the step to the next level,
    // where there is no level to wrap to.
    EXPECT_THROW(static_cast<void>(empty.GetLevelAfter(0)), Platform::Exception);
}

} // namespace

} // namespace ArenaDatabaseTest
