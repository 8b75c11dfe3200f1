// The mutation and branch tables: rows, levels and parents as read, and the rows a load refuses.

#include "character/rules/mutations/MutationTables.h"
#include "character/CharacterDatabase.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "services/databases/ContentTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace MutationTablesTest {
namespace {

using namespace Ecs::Umpire;
using testing::HasSubstr;

// Parses small JSON texts into the mutation and branch tables and checks what can be looked up and
// which rows are refused. Table builds a mutation table under the file name m.json, which the
// refusal messages must repeat. A bad row stops the load with a DataException, while a lookup that
// finds nothing after a good load gives a null row or an empty element. The last test loads the
// content directory instead and checks that the tables agree with each other and with the product
// catalogue.
Mutations Table(const char* json) { return Mutations(Platform::Di::byHand, nlohmann::json::parse(json), "m.json"); }

TEST(MutationTables, LevelsNeedNotStartAtOneNorFollowEachOther) {
    const Mutations table = Table(R"([
      {"Id": "Claws", "IsFinalTier": true, "Levels": [
        {"Level": 2, "ProductId": "P.2", "Effects": [{"Parameter": "Attack", "Multiplier": 0.5, "Add": 3}]},
        {"Level": 5, "ProductId": "P.5", "Effects": [{"Parameter": "Health"}]},
        {"Level": 2, "ProductId": "P.2b", "Effects": [{"Parameter": "Health"}]}]},
      {"Id": "Bare"}])");
    const MutationsEntry* claws = table.Get(MutationId("Claws"));
    ASSERT_NE(claws, nullptr);
    EXPECT_TRUE(claws->IsFinalTier);
    // The highest level number, not the count or the last entry: the row lists 2, 5 and 2 again.
    EXPECT_EQ(claws->MaxLevel(), 5);
    EXPECT_TRUE(claws->ContainsLevel(2));
    // A gap is simply a level the row lacks. Neither 1 nor 3 is filled in from its neighbours.
    EXPECT_FALSE(claws->ContainsLevel(3));
    EXPECT_FALSE(claws->ContainsLevel(1));
    const auto* entry2 = claws->GetEntry(2);
    ASSERT_NE(entry2, nullptr);
    EXPECT_EQ(entry2->ProductId.Value(), "P.2"); // the first of a repeated level
    ASSERT_EQ(entry2->Effects.size(), 1u);
    EXPECT_EQ(entry2->Effects[0].Parameter(), Storekeeper::EConsumableParameter::Attack);
    EXPECT_FLOAT_EQ(entry2->Effects[0].Multiplier(), 0.5f);
    EXPECT_FLOAT_EQ(entry2->Effects[0].Add(), 3.0f);
    // A row without levels loads and has the maximum 0.
    EXPECT_EQ(table.Get(MutationId("Bare"))->MaxLevel(), 0);
    // Enumerated in the file's order.
    std::vector<std::string> order;
    // The order of the rows is part of what the table promises, so it cannot be swapped for a
    // container that sorts or hashes its ids.
    for (const auto& [id, row] : table.All()) order.push_back(id.Value());
    EXPECT_EQ(order, (std::vector<std::string>{"Claws", "Bare"}));
}

TEST(MutationTables, AnUnknownIdIsLoggedOnceAndGivesNoRow) {
    const Mutations table = Table(R"([{"Id": "Claws"}])");
    // Capture starts after the load, so the one line counted comes from the lookup.
    Platform::LogCapture log;
    EXPECT_EQ(table.Get(MutationId("Wings")), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0].text, HasSubstr("The \"Wings\" was not found in db Ecs.Umpire.Mutations!"));
}

TEST(MutationTables, RefusedRowsNameTheirPlace) {
    struct Case {
        const char* json;
        const char* message;
    };
    // 4294967296 is 2 to the power 32 and would become 0 if cut to 32 bits, which is a valid
    // level, so the range must be checked before the number is narrowed. The rows with 256 and -1
    // list no effects either, yet the message expected is the one about the level.
    const Case cases[] = {
        {R"([{"Id": "Claws"}, {"Id": "Claws"}])", "duplicate id \"Claws\""},
        // A stored level is one byte: 256 would come back as 0 after a restart.
        {R"([{"Id": "Claws", "Levels": [{"Level": 256}]}])", "the mutation \"Claws\" has the level 256"},
        {R"([{"Id": "Claws", "Levels": [{"Level": -1}]}])", "the mutation \"Claws\" has the level -1"},
        {R"([{"Id": "Claws", "Levels": [{"Level": 4294967296}]}])", "the mutation \"Claws\""},
        {R"([{"Id": "Claws", "Levels": [{"Level": 1, "Effects": [{"Parameter": "Nope"}]}]}])", "Effects [0]"},
        {R"([{"Id": "Claws", "Level": 1}])", "field \"Level\": unknown field"},
        {R"([{"Id": ""}])", "empty id"},
        // Held levels come from active effects: one without any would be requested every frame.
        {R"([{"Id": "Claws", "Levels": [{"Level": 1, "Effects": []}]}])",
         "the level 1 of the mutation \"Claws\" has no effects"},
        {R"({"Id": "Claws"})", "expected an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            Table(c.json);
            // Reached when the load did not throw. It marks a failure without leaving the loop, so
            // the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const Platform::DataException& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
            // Whoever edits the content needs the file as well as the row, so each refusal must
            // name both.
            EXPECT_THAT(e.what(), HasSubstr("m.json"));
        }
    }
    // 0 and 255 are the edges a byte holds.
    EXPECT_NO_THROW(Table(
        R"([{"Id": "Claws", "Levels": [{"Level": 0, "Effects": [{"Parameter": "Health"}]}, {"Level": 255, "Effects": [{"Parameter": "Health"}]}]}])"));
}

TEST(MutationTables, BranchesGiveTheirMutationsAndAnEmptyElementForOneTheyLack) {
    const MutationsBranches branches(Platform::Di::byHand, nlohmann::json::parse(R"([
      {"Id": "Beast", "Mutations": [
        {"Id": "Claws", "Tier": 0},
        {"Id": "Hide", "Tier": 1, "Parents": [
          {"Id": "Claws", "Requirement": "OneByOne"},
          {"Id": "Teeth", "Requirement": "Level", "RequireLevel": 3},
          {"Id": "Eyes", "Requirement": 7}]}]}])"),
                                     "b.json");
    const MutationsBranchesEntry* beast = branches.Get(BranchId("Beast"));
    ASSERT_NE(beast, nullptr);
    const auto hide = beast->GetMutation(MutationId("Hide"));
    EXPECT_EQ(hide.Tier, 1);
    ASSERT_EQ(hide.Parents.size(), 3u);
    EXPECT_EQ(hide.Parents[0].Requirement, EMutationUpgradeRequirement::OneByOne);
    EXPECT_EQ(hide.Parents[1].RequireLevel, 3);
    // A requirement may be written as a number, and one outside the named kinds is kept as it
    // stands rather than refused.
    EXPECT_EQ(static_cast<int>(hide.Parents[2].Requirement), 7);
    // The empty id is what tells a miss from a hit. Tier 0 does not, since Claws is listed with
    // tier 0 as well.
    const auto none = beast->GetMutation(MutationId("Wings"));
    EXPECT_EQ(none.Id.Value(), "");
    EXPECT_EQ(none.Tier, 0);
    EXPECT_TRUE(none.Parents.empty());
    EXPECT_THROW(
        MutationsBranches(Platform::Di::byHand, nlohmann::json::parse(R"([{"Id": "A"}, {"Id": "A"}])"), "b.json"),
        Platform::DataException);
}

TEST(MutationIds, BranchTextIsEmptyWithoutAString) {
    EXPECT_EQ(BranchId().ToString(), "");
    EXPECT_EQ(BranchId("Beast").ToString(), "Beast");
    EXPECT_FALSE(BranchId() == BranchId(""));
}

} // namespace

namespace {

// The shipped tables: every level is sold by a product of the shipped catalogue, and every branch
// element and parent names a row of the mutation table.
TEST(ShippedMutations, LevelsHaveProductsAndBranchesNameKnownMutations) {
    // Both tables are read from the same loaded database, so the ids compared below come from one
    // set of content.
    const auto characters = CharacterDatabase::Load(std::string(VARNHOLT_CONTENT_DIR) + "/characters/characters.json");
    const Mutations table(*characters);
    const MutationsBranches branches(*characters);
    const nlohmann::json catalogue =
        Databases::Content::ReadFile(std::string(VARNHOLT_CONTENT_DIR) + "/store/products.json");
    std::set<std::string> products;
    for (const auto& product : catalogue.at("ProductEntries")) products.insert(product.at("Id").get<std::string>());
    // With an empty table the loops below would check nothing and the test would still pass.
    ASSERT_FALSE(table.All().empty());
    for (const auto& [id, row] : table.All()) {
        for (const MutationEntry& level : row->Levels) {
            // Names the row and level in a failure, which would otherwise show just a false
            // condition.
            SCOPED_TRACE(id.Value() + " " + std::to_string(level.Level));
            EXPECT_TRUE(products.contains(level.ProductId.Value()));
            EXPECT_FALSE(level.Effects.empty());
        }
    }
    for (const auto& [id, branch] : branches.All()) {
        for (const auto& mutation : branch->Mutations) {
            EXPECT_TRUE(table.Has(mutation.Id)) << mutation.Id.Value();
            // A parent that names no row could not be held, and a parent not held blocks its
            // child, so a misspelt id would lock the child for good.
            for (const auto& parent : mutation.Parents) EXPECT_TRUE(table.Has(parent.Id)) << parent.Id.Value();
        }
    }
}

} // namespace

} // namespace MutationTablesTest
