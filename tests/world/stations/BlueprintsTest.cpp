/*
 * Checks recipe look-ups, the recipe database, a station's recipe and queue components, the binary
 * layout of recipe rows, and the loading of recipe tables from JSON. Most tests build recipes in
 * memory with the fixture helpers Recipe, Level, Item and Result, while the content tests send
 * JSON through ReadInventory and inspect the database that comes back. Many look-ups are compared
 * by address or shared pointer, so the answer has to be the stored object and not an equal copy.
 * Where logging matters, a LogCapture is created before the call under test, since it is the
 * source of the lines counted afterwards.
 */
#include "world/stations/StationFixtures.h"

#include "ecs/Structure/StructureContext.h"
#include "items/configuration/InventoryDatabase.h"
#include "persistence/binary/NetDataReader.h"
#include "persistence/binary/NetDataWriter.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "world/stations/BlueprintContent.h"
#include "world/stations/databases/BlueprintDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace BlueprintsTest {
namespace {

using namespace StationTests;
using Blueprints::BlueprintId;
using QuorvelLib::Utils::NetDataReader;
using QuorvelLib::Utils::NetDataWriter;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

TEST(Blueprint, LevelLookUpsByItem) {
    const auto knife = Recipe("Knife", {"Knife.1", "Knife.2", "Knife.3"});
    // Levels count from 0 and -1 means none. Knife.2 sits at index 1, so its next level is 2;
    // Knife.3 is the last one, so it has a level but no upgrade; Spoon is not made by the recipe
    // and gets -1 for both.
    const struct {
        const char* item;
        std::int32_t level;
        bool canUpgrade;
        std::int32_t next;
    } cases[] = {{"Spoon", -1, false, -1}, {"Knife.1", 0, true, 1}, {"Knife.2", 1, true, 2}, {"Knife.3", 2, false, -1}};
    for (const auto& c : cases) {
        const ItemId item(c.item);
        EXPECT_EQ(knife->GetLevel(item), c.level) << c.item;
        EXPECT_EQ(knife->CanUpgrade2(item), c.canUpgrade) << c.item;
        const auto [entry, index] = knife->FindNextItemLevel(item);
        EXPECT_EQ(index, c.next) << c.item;
        // The index is used only when c.next is not negative, so the rows without a next level
        // expect a null entry and never reach into Levels.
        EXPECT_EQ(entry, c.next < 0 ? nullptr : &knife->Levels[static_cast<std::size_t>(c.next)]) << c.item;
    }
    // GetByResult hands back a reference, so it has no way to say "none" and throws for an item
    // the recipe does not make, where GetLevel answers -1.
    EXPECT_EQ(&knife->GetByResult(ItemId("Knife.2")), &knife->Levels[1]);
    EXPECT_THROW((void)knife->GetByResult(ItemId("Spoon")), Platform::Exception);
}

// The two levels get different ingredients, and only level 0 gets a player level, so an answer
// taken from the wrong level shows up as a wrong value.
TEST(Blueprint, LevelZeroAnswersTheStationLookUps) {
    auto knife = Recipe("Knife", {"Knife.1", "Knife.2"});
    knife->Levels[0].RequiredPlayerLevel = 4;
    knife->Levels[0].Ingredients = {Item("Wood", 3)};
    knife->Levels[1].Ingredients = {Item("Iron", 1)};

    EXPECT_EQ(&knife->GetEntryForStation(), &knife->Levels[0]);
    EXPECT_EQ(knife->DefaultResult().Item.Value(), "Knife.1");
    EXPECT_EQ(knife->RequiredLevel(), 4);
    EXPECT_TRUE(knife->IsUpgradable());
    // A recipe with a single level has nothing to upgrade to.
    EXPECT_FALSE(Recipe("Spoon", {"Spoon"})->IsUpgradable());
    // The argument is an index from 0, so 1 names the second level, the one that needs Iron.
    EXPECT_EQ(knife->GetIngredientsForLevel(1)[0].Item.Value(), "Iron");
    EXPECT_EQ(knife->Levels[0].ResultItem().Value(), "Knife.1");
    EXPECT_EQ(&knife->Levels[0].GetIngredients(), &knife->Levels[0].Ingredients);
}

TEST(BlueprintEntry, FirstRowOfAKindOrNone) {
    using Storekeeper::EConsumableParameter;
    Blueprints::BlueprintEntry entry = Level("Axe");
    // Two Health rows with different amounts show which one is picked: the first, with amount 1.
    entry.Parameters = {{EConsumableParameter::Health, 1}, {EConsumableParameter::Health, 2}};
    entry.Rewards = {{EConsumableParameter::Hunger, 5}};
    entry.Products = {{Trade::ProductAliasId("Buy.Axe"), Blueprints::EBlueprintProductType::Buy}};

    const auto* consumable = entry.GetConsumable(EConsumableParameter::Health);
    ASSERT_NE(consumable, nullptr);
    EXPECT_EQ(consumable->Amount, 1);
    // Hunger stands only among the rewards. A null here and the 5 from GetReward show that the two
    // lists are searched separately although they share one parameter type.
    EXPECT_EQ(entry.GetConsumable(EConsumableParameter::Hunger), nullptr);
    EXPECT_EQ(entry.GetReward(EConsumableParameter::Hunger)->Amount, 5);
    EXPECT_EQ(entry.GetProduct(Blueprints::EBlueprintProductType::Buy)->Id.Value(), "Buy.Axe");
    EXPECT_EQ(entry.GetProduct(Blueprints::EBlueprintProductType::Boost), nullptr);
}

// An id given twice, or two recipes of one item, is damaged content: one data error naming the file
// and the key. The levels of one recipe may make one item more than once.
TEST(BlueprintDatabase, AnIdOrAnItemOfTwoRecipesFailsConstructionAndOneRecipesLevelsMayShareAnItem) {
    // The first case repeats a recipe id with different items, the second repeats an item under
    // different ids. Both messages end in the key Axe, which is the id in one and the item in the
    // other.
    const struct {
        const char* name;
        std::vector<Blueprints::BlueprintRef> recipes;
        const char* message;
    } cases[] = {
        {"one id twice",
         {Recipe("Axe", {"Axe"}, 1), Recipe("Axe", {"Hatchet"}, 2)},
         "blueprints.json: An item with the same key has already been added. Key: Axe"},
        {"one item of two recipes",
         {Recipe("Axe.Old", {"Axe"}, 5), Recipe("Axe.New", {"Axe"}, 1)},
         "blueprints.json: An item with the same key has already been added. Key: Axe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The constructor gets a fresh copy of the list because the case table is const.
            const Blueprints::BlueprintDatabase database(std::vector<Blueprints::BlueprintRef>(c.recipes));
            ADD_FAILURE() << "built";
        } catch (const Platform::DataException& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }

    // Both levels make Knife, which would be a duplicate key if levels were registered like
    // separate recipes. The item must still lead to this one recipe, and nothing may be logged
    // about it.
    const auto sharpened = Recipe("Knife", {"Knife", "Knife"}, 1);
    Platform::LogCapture log;
    const Blueprints::BlueprintDatabase database(std::vector<Blueprints::BlueprintRef>{sharpened});
    EXPECT_EQ(database.Find(ItemId("Knife")), sharpened);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(BlueprintDatabase, AllIsStableByOrderAndUnknownIdsDiffer) {
    // The last argument is the sort order. Orders 2, 1, 2, 1 for A, B, C, D give B, D, A, C: lower
    // orders come first, and recipes of equal order stay as they were passed in.
    const auto a = Recipe("A", {"ItemA"}, 2);
    const auto b = Recipe("B", {"ItemB"}, 1);
    const auto c = Recipe("C", {"ItemC"}, 2);
    const auto d = Recipe("D", {"ItemD"}, 1);
    const Blueprints::BlueprintDatabase database(std::vector<Blueprints::BlueprintRef>{a, b, c, d});

    EXPECT_THAT(database.All(), ElementsAreArray({b, d, a, c}));
    EXPECT_EQ(database.Find(BlueprintId("Z")), nullptr);
    // The two Get overloads differ on a miss: by item the answer is null, by recipe id it throws.
    // Callers with an id that may be unknown need Find.
    EXPECT_EQ(database.Get(ItemId("Z")), nullptr);
    EXPECT_THROW((void)database.Get(BlueprintId("Z")), Platform::Exception);
    // Every level's main result maps to its recipe.
    const auto knife = Recipe("Knife", {"Knife.1", "Knife.2"});
    EXPECT_EQ(Blueprints::BlueprintDatabase(std::vector<Blueprints::BlueprintRef>{knife}).Find(ItemId("Knife.2")),
              knife);
}

// One station with three recipes: an item recipe, an active upgrade to station level 2 and an
// inactive upgrade to level 3. The station is a plain pointer to an entity created by the
// structures context, so it must not be used after that context is gone.
class BlueprintsComponent : public ::testing::Test {
protected:
    BlueprintsComponent() {
        auto upgrade = Recipe("Upgrade.2", {"None"});
        upgrade->BlueprintType = Blueprints::EBlueprintType::Upgrade;
        upgrade->StationLevel = 2;
        auto inactive = Recipe("Upgrade.3", {"None"}, 0, false);
        inactive->BlueprintType = Blueprints::EBlueprintType::Upgrade;
        inactive->StationLevel = 3;
        // The list is shared with the component, which lets the tests compare answers with the
        // very pointers stored in it.
        list = std::make_shared<std::vector<Blueprints::BlueprintRef>>(
            std::vector<Blueprints::BlueprintRef>{Recipe("Axe", {"Axe"}), upgrade, inactive});
        station = structures.CreateEntity();
        station->AddBlueprints(list);
    }

    StructureContext structures;
    std::shared_ptr<std::vector<Blueprints::BlueprintRef>> list;
    StructureEntity* station = nullptr;
};

TEST_F(BlueprintsComponent, FindsByIdAndResult) {
    const auto& blueprints = station->blueprints();
    // GetById and FindById differ only on a miss: the first throws with the id in its text, the
    // second returns null.
    EXPECT_EQ(blueprints.GetById(BlueprintId("Axe")), (*list)[0]);
    EXPECT_EQ(blueprints.FindById(BlueprintId("Nope")), nullptr);
    EXPECT_EQ(blueprints.FindByResult(ItemId("Axe")), (*list)[0]);
    EXPECT_EQ(blueprints.FindByResult(ItemId("Saw")), nullptr);
    try {
        (void)blueprints.GetById(BlueprintId("Nope"));
        FAIL() << "expected a throw";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Blueprint with id 'Nope' was not found!");
    }
}

TEST_F(BlueprintsComponent, FirstElementByTypeLevelAndActivity) {
    using Blueprints::EBlueprintType;
    const auto& blueprints = station->blueprints();
    // Level -1 matches whatever station level a recipe has. The inactive Upgrade.3 is hidden
    // unless ignoreActive is true, so asking for level 3 gives nothing in one row and the recipe
    // in the next. The last row has the widest filter and still finds nothing of type None.
    const struct {
        EBlueprintType type;
        std::int32_t level;
        bool ignoreActive;
        const char* expected; // null for none
    } cases[] = {
        {EBlueprintType::Upgrade, -1, false, "Upgrade.2"}, {EBlueprintType::Upgrade, 2, false, "Upgrade.2"},
        {EBlueprintType::Upgrade, 3, false, nullptr},      {EBlueprintType::Upgrade, 3, true, "Upgrade.3"},
        {EBlueprintType::None, -1, true, nullptr},
    };
    for (const auto& c : cases) {
        const auto found = blueprints.FindFirstElement(c.type, c.level, c.ignoreActive);
        if (c.expected == nullptr) {
            EXPECT_EQ(found, nullptr) << c.level;
        } else {
            // An assertion that stops the test, because the next check dereferences the recipe.
            ASSERT_NE(found, nullptr) << c.level;
            EXPECT_EQ(found->Id.Value(), c.expected) << c.level;
        }
    }
    std::vector<std::string> all;
    for (const auto& blueprint : blueprints.GetBlueprints(EBlueprintType::Upgrade, -1, true))
        all.push_back(blueprint->Id.Value());
    // With the same wide filter the list form returns both upgrades, in the order of the station's
    // list.
    EXPECT_EQ(all, (std::vector<std::string>{"Upgrade.2", "Upgrade.3"}));
}

TEST(BlueprintQueueComponent, FindFirstIncomplete) {
    StructureContext structures;
    StructureEntity* station = structures.CreateEntity();
    auto queue = std::make_shared<std::vector<Stations::BlueprintQueueElement>>();
    station->AddBlueprintQueue(queue);
    // An empty queue has no incomplete element, and the answer is null.
    EXPECT_EQ(station->blueprintQueue().FindFirstIncomplete(), nullptr);
    // The values are recipe, timestamp, boosted duration and completion. The vector is shared with
    // the component, so elements pushed after AddBlueprintQueue are seen by the next look-up.
    queue->push_back({BlueprintId("A"), 1, 0, true});
    queue->push_back({BlueprintId("B"), 2, 0, false});
    queue->push_back({BlueprintId("C"), 3, 0, false});
    // A is complete and skipped, and B comes before C. The answer points into the vector, so a
    // later push_back may leave it dangling.
    EXPECT_EQ(station->blueprintQueue().FindFirstIncomplete(), &(*queue)[1]);
}

// Copies only the first Length() bytes, so whatever Data() holds beyond the written part stays out
// of the comparison.
std::vector<std::uint8_t> Bytes(const NetDataWriter& writer) {
    const auto data = writer.Data();
    return {data.begin(), data.begin() + writer.Length()};
}

TEST(BinaryForms, GoldenBytes) {
    NetDataWriter ingredient;
    Item("Wood", 3).Serialize(ingredient);
    // Text is a four-byte length, lowest byte first, then its characters without a terminator. The
    // quantity follows in two bytes, so Wood with 3 takes 4 + 4 + 2 = 10 bytes.
    EXPECT_EQ(Bytes(ingredient), (std::vector<std::uint8_t>{4, 0, 0, 0, 'W', 'o', 'o', 'd', 3, 0}));

    NetDataWriter range;
    Result("Nail", 2, 300).Serialize(range);
    // A range row appends its maximum in two more bytes: 300 is 0x012C, stored as 2C 01.
    EXPECT_EQ(Bytes(range), (std::vector<std::uint8_t>{4, 0, 0, 0, 'N', 'a', 'i', 'l', 2, 0, 0x2C, 0x01}));

    NetDataWriter element;
    Stations::BlueprintQueueElement{BlueprintId("Ax"), 1.5, 0.25, true}.Serialize(element);
    // The two times are eight-byte IEEE doubles, lowest byte first, and the completion flag is one
    // byte, so the element takes 6 + 8 + 8 + 1 = 23 bytes. A change of field order or width breaks
    // this comparison even if reading and writing still agree with each other.
    EXPECT_EQ(Bytes(element), (std::vector<std::uint8_t>{2, 0, 0, 0, 'A', 'x',             //
                                                         0, 0, 0, 0, 0,   0,   0xF8, 0x3F, // 1.5
                                                         0, 0, 0, 0, 0,   0,   0xD0, 0x3F, // 0.25
                                                         1}));

    const std::vector<std::uint8_t> bytes = Bytes(element);
    NetDataReader reader(bytes);
    Stations::BlueprintQueueElement read;
    read.Deserialize(reader);
    EXPECT_EQ(read.Blueprint.Value(), "Ax");
    // Exact comparison is fine because 1.5 and 0.25 have exact binary forms.
    EXPECT_EQ(read.Timestamp, 1.5);
    EXPECT_EQ(read.BoostedDuration, 0.25);
    EXPECT_TRUE(read.IsComplete);
}

// Quantities are stored in 16 unsigned bits. Clamping turns 70000 into 65535, where plain
// truncation would give 4464, and -3 into 0 instead of 65533.
TEST(BinaryForms, QuantitiesOutsideTheStoredRangeAreSaturatedAndLogged) {
    const struct {
        std::int32_t quantity;
        std::int32_t read;
    } cases[] = {{70000, 65535}, {-3, 0}, {65535, 65535}, {0, 0}};
    for (const auto& c : cases) {
        // A new capture for each case keeps lines of earlier cases out of the count.
        Platform::LogCapture log;
        NetDataWriter writer;
        Blueprints::RangeIngredient row = Result("Wood", c.quantity);
        row.Max = c.quantity;
        row.Serialize(writer);
        const std::vector<std::uint8_t> bytes = Bytes(writer);
        NetDataReader reader(bytes);
        Blueprints::RangeIngredient read;
        read.Deserialize(reader);
        EXPECT_EQ(read.Quantity, c.read) << c.quantity;
        EXPECT_EQ(read.Max, c.read) << c.quantity;
        const bool outside = c.quantity != c.read;
        // Quantity and Max are both out of range in such a row and are logged separately, hence
        // two lines. The limits 0 and 65535 themselves are stored unchanged and log nothing.
        ASSERT_EQ(log.Lines().size(), outside ? 2u : 0u) << c.quantity;
        if (outside) {
            EXPECT_THAT(log.Lines()[0].text, HasSubstr("\"Wood\"")) << c.quantity;
        }
    }
}

std::shared_ptr<Storekeeper::InventoryDatabase> Load(const std::string& blueprints) {
    return StationTests::ReadInventory(blueprints);
}

TEST(BlueprintContent, ReadsLevelsWithTheirRows) {
    const auto database = Load(R"([{"Id": "Blueprint.Axe", "IsActive": true, "Levels": [
        {"Duration": 60, "Ingredients": [{"Item": "Planks", "Quantity": 3}], "Tools": ["Axe"],
         "Result": [{"Item": "Axe", "Quantity": 1, "Max": 2}], "RequiredQuestId": "Quest.1",
         "RequiredPlayerLevel": 3, "Products": [{"Id": "Boost.Axe", "Type": "Boost"}],
         "Rewards": [{"Type": "Experience", "Amount": 5}]}]}])");
    // Stops the test if the recipe did not load, since the next line takes the first one.
    ASSERT_EQ(database->_blueprints->size(), 1u);
    const Blueprints::BlueprintEntry& level = (*database->_blueprints)[0]->GetEntryForStation();
    EXPECT_EQ(level.Duration, 60);
    EXPECT_EQ(level.Ingredients[0].Get(), (std::pair<std::string, std::int32_t>{"Planks", 3}));
    EXPECT_EQ(level.Tools[0].Value(), "Axe");
    EXPECT_EQ(level.Result[0].Max, 2);
    EXPECT_EQ(level.RequiredQuestId.Value(), "Quest.1");
    EXPECT_EQ(level.RequiredPlayerLevel, 3);
    EXPECT_EQ(level.Products[0].Type, Blueprints::EBlueprintProductType::Boost);
    EXPECT_EQ(level.Rewards.size(), 1u);
}

TEST(BlueprintContent, RefusesARecipeWithoutALevelOrAResultNamingIt) {
    // Each row gets one step further into the content than the one before: no levels field, no
    // levels, no result field, no result rows, a negative quantity. Missing and empty give
    // different messages, and field paths count levels from 0.
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"([{"Id": "Blueprint.Axe"}])", "field \"Levels\": missing"},
        {R"([{"Id": "Blueprint.Axe", "Levels": []}])", "at least one level"},
        {R"([{"Id": "Blueprint.Axe", "Levels": [{"Duration": 1}]}])", "field \"Levels[0].Result\": missing"},
        {R"([{"Id": "Blueprint.Axe", "Levels": [{"Result": []}]}])", "at least one result row"},
        {R"([{"Id": "Blueprint.Axe", "Levels": [{"Result": [{"Item": "Axe", "Quantity": -1}]}]}])",
         "expected at least 0"},
    };
    for (const auto& c : cases) {
        try {
            (void)Load(c.json);
            ADD_FAILURE() << c.json;
        } catch (const Platform::DataException& error) {
            // The recipe's id has to be in the text along with the reason, so that an author can
            // find the bad row in a large table.
            EXPECT_THAT(error.what(), HasSubstr("(id \"Blueprint.Axe\")")) << c.json;
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.json;
        }
    }
}

} // namespace

} // namespace BlueprintsTest
