// The character table: look-ups by id and level index, its load checks, and the id value types.

#include "character/CharacterDatabase.h"
#include "character/Ids.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unordered_set>

namespace {

using Ecs::Umpire::CharacterDatabase;

// Exercises loading and querying a JSON character table, mostly from text held in the tests
// themselves. The fixture tests query one good table, while the load tests feed broken or deeply
// nested text through LoadError and search the message it hands back. One test reads the content
// file from disk instead, and the last one covers the id types without a table. Level arguments to
// the look-ups are zero-based row indexes, whereas the Level field inside a row counts from 1.
const char* const Table = R"({
  "Characters": [
    {"Id": "Player", "Character": [
      {"Level": 1, "HealthMaximum": 100, "MovementSpeed": 1},
      {"Level": 2, "HealthMaximum": 110, "MovementSpeed": 1.1},
      {"Level": 3, "HealthMaximum": 120, "MovementSpeed": 1.2}]},
    {"Id": "Walker", "Character": [{"Level": 1, "HealthMaximum": 60}]}
  ],
  "CharacterStartStatus": {"Thirst": 90, "Hunger": 80, "Immune": 70, "Psyche": 60, "Health": 50, "Stamina": 40},
  "BuiltinAuras": ["Bleeding"],
  "Penalties": [{"Id": "Hungry"}]
})";

// Turns a load into text the callers can search: the exception's message, or "(loaded)" when
// nothing was thrown. None of the expected fragments occurs in "(loaded)", so bad content that
// gets accepted fails the caller's check without a separate flag. An exception of another family
// is not caught here and fails the running test.
std::string LoadError(const std::string& text) {
    try {
        (void)CharacterDatabase::Parse(text, "characters.json");
    } catch (const Platform::Exception& error) {
        // The handler takes a reference, so the cast sees the type that was really thrown. The
        // expectation is non-fatal: even when it fails, the message still goes back to the caller.
        EXPECT_NE(dynamic_cast<const Platform::DataException*>(&error), nullptr)
            << "bad content is a data error: " << error.Message();
        return error.Message();
    }
    return "(loaded)";
}

// gtest builds a new fixture object for each test, so the table is parsed again every time and no
// state carries over between tests. If Parse throws, the test fails before its body runs.
class CharacterDatabaseTest : public testing::Test {
protected:
    std::unique_ptr<CharacterDatabase> table = CharacterDatabase::Parse(Table, "characters.json");
};

TEST_F(CharacterDatabaseTest, ReadsEntriesRowsAndTheCarriedTables) {
    // Fatal on purpose: the next line indexes the vector, which would be undefined on an empty
    // one. The row count below is asserted for the same reason.
    ASSERT_EQ(table->Characters().size(), 2u);
    const auto& player = table->Characters()[0];
    EXPECT_EQ(player.Id, "Player");
    ASSERT_EQ(player.Character.size(), 3u);
    EXPECT_EQ(player.Character[1]->Level, 2);
    EXPECT_FLOAT_EQ(player.Character[1]->HealthMaximum, 110);
    // Fields the file leaves out keep a new sheet's values.
    EXPECT_EQ(player.Character[0]->AttackMultiplier, 1);
    EXPECT_EQ(player.Character[0]->Attack, 0);
    EXPECT_EQ(table->CharacterStartStatus().Thirst, 90);
    EXPECT_EQ(table->CharacterStartStatus().Stamina, 40);
    EXPECT_EQ(table->BuiltinAuras(), std::vector<std::string>{"Bleeding"});
    EXPECT_EQ(table->Penalties().size(), 1u);
    // Table leaves Mutations out, and the accessor must still give a JSON array, so a reader can
    // loop over it without first checking that the field was present.
    EXPECT_TRUE(table->Mutations().is_array());
}

TEST_F(CharacterDatabaseTest, LevelIndexLookUps) {
    EXPECT_EQ(table->GetCharacterSafe("Player", 0)->Level, 1);
    EXPECT_EQ(table->GetCharacterSafe("Player", 3)->Level, 3); // past the end: the last row
    EXPECT_EQ(table->GetCharacterSafe("Player", 1000)->Level, 3);
    // Find takes the same zero-based index but does not clamp. Index 2 is the third row, level 3;
    // index 3 gives null here, where GetCharacterSafe gives the last row.
    EXPECT_EQ(table->Find("Player", 2)->Level, 3);
    EXPECT_EQ(table->Find("Player", 3), nullptr);
    EXPECT_EQ(table->GetCharacterMaxLevel("Player"), 3);
    EXPECT_EQ(table->GetCharacterMaxLevel("Walker"), 1);
    // The rows are the table's own objects, so a level-up can hold the row itself.
    EXPECT_EQ(table->GetCharacterSafe("Player", 1), table->Characters()[0].Character[1]);
}

// An unknown id gives null from Find without a level index, but throws once an index is passed. A
// negative index throws even for a known id, unlike an index past the end, which clamps or gives
// null depending on the look-up.
TEST_F(CharacterDatabaseTest, IdsAreOrdinalAndMissingOnesThrowExceptInFind) {
    EXPECT_NE(table->Find("Player"), nullptr);
    EXPECT_EQ(table->Find("player"), nullptr);
    EXPECT_EQ(table->Find("Nobody"), nullptr);
    const std::function<void()> failing[] = {
        [&] { (void)table->GetCharacterSafe("player", 0); },
        [&] { (void)table->Find("Nobody", 0); },
        [&] { (void)table->GetCharacterMaxLevel("Nobody"); },
        [&] { (void)table->GetCharacterSafe("Player", -1); },
        [&] { (void)table->Find("Player", -1); },
    };
    // EXPECT_THROW also accepts types derived from Platform::Exception, so this list does not pin
    // down which kind is raised.
    for (const auto& call : failing) EXPECT_THROW(call(), Platform::Exception);
}

TEST(CharacterDatabaseLoad, RefusesBadContentNamingTheEntry) {
    struct Case {
        const char* text;
        // A fragment that must occur somewhere in the error, not the whole text, so a case can pin
        // just the part it cares about.
        const char* message;
    };
    // The cases cover structure, ids, field names, types, level order and value ranges. In the
    // overflow case 1e400 is beyond the range of a double, and the reported column 70 is the last
    // character of that number, which fills columns 66 to 70. Changing the spacing of that text
    // moves the column.
    const Case cases[] = {
        // Every look-up reads an entry's last row: an entry without rows is refused at load.
        {R"({"Characters": [{"Id": "Ghost", "Character": []}]})", "the character \"Ghost\" has no level rows"},
        {R"({"Characters": [{"Id": "Ghost"}]})", "the character \"Ghost\" has no level rows"},
        {R"({"Characters": [{"Id": "A", "Character": [{"Level": 1}]}, {"Id": "A", "Character": [{"Level": 1}]}]})",
         "duplicate id"},
        {R"({"Characters": [{"Id": "A", "Character": [{"Level": 1}, {"Level": 1}]}]})", "duplicate id"},
        {R"({"Characters": [{"Id": "A", "Character": [{"Level": 1, "Atack": 3}]}]})", "\"Atack\": unknown field"},
        {R"({"Characters": [{"Id": "A", "Character": [{"Level": 1, "Attack": "x"}]}]})", "expected number"},
        {R"({"Characters": [{"Id": "", "Character": [{"Level": 1}]}]})", "empty id"},
        {R"({"Characters": [{"Character": [{"Level": 1}]}]})", "missing id"},
        {R"({"Character": []})", "unknown field"},
        {R"({})", "field \"Characters\": missing"},
        {R"({"Characters": [], "Penalties": {}})", "field \"Penalties\": expected array"},
        {R"({"Characters": [], "CharacterStartStatus": {"Thirst": 1}})", "\"Hunger\" missing"},
        {R"([])", "expected an object"},
        // Row i is read as level i + 1: levels start at 1 and leave no gap.
        {R"({"Characters": [{"Id": "A", "Character": [{"Level": 0}]}]})",
         R"(characters.json (character "A"): row [0] (id 0), field "Level": expected level 1)"},
        {R"({"Characters": [{"Id": "A", "Character": [{"Level": -1}]}]})", R"(field "Level": expected level 1)"},
        {R"({"Characters": [{"Id": "A", "Character": [{"Level": 2}, {"Level": 1}]}]})",
         R"(row [0] (id 2), field "Level": expected level 1)"},
        {R"({"Characters": [{"Id": "A", "Character": [{"Level": 1}, {"Level": 3}]}]})",
         R"(row [1] (id 3), field "Level": expected level 2)"},
        {R"({"Characters": [{"Id": "A", "Character": [{"Level": 1, "HealthMaximum": 0}]}]})",
         R"(field "HealthMaximum": expected more than 0, found 0.0)"},
        {R"({"Characters": [{"Id": "A", "Character": [{"Level": 1, "HealthMaximum": -5}]}]})",
         R"(field "HealthMaximum": expected more than 0, found -5.0)"},
        {R"({"Characters": [{"Id": "A", "Character": [{"Level": 1, "AttackCooldown": -0.5}]}]})",
         R"(field "AttackCooldown": expected at least 0.0, found -0.5)"},
        {R"({"Characters": [{"Id": "A", "Character": [{"Level": 1, "InventorySlots": -1}]}]})",
         R"(field "InventorySlots": expected at least 0.0, found -1.0)"},
        {R"({"Characters": [{"Id": "A", "Character": [{"Level": 1, "MovementSpeed": -2}]}]})",
         R"(field "MovementSpeed": expected at least 0.0, found -2.0)"},
        {R"({"Characters": [{"Id": "A", "Character": [{"Level": 1, "Attack": 1e400}]}]})",
         R"(characters.json: not valid JSON: number overflow parsing '1e400' (line 1, column 70, field "Characters[0].Character[0].Attack"))"},
        {R"({"Characters": [{"Id": "A", "Id": "B", "Character": [{"Level": 1}]}]})",
         R"(characters.json: field "Characters[0].Id": given twice)"},
        {R"({"Characters": [{"Id": {"Id": 1}, "Character": [{"Level": 1}]}]})", R"(field "Id": expected string)"},
    };
    for (const Case& c : cases) {
        std::string message = LoadError(c.text);
        EXPECT_NE(message.find(c.message), std::string::npos) << c.text << "\n  gave: " << message;
        // Checked apart from the fragment, so even cases whose fragment has no source name prove
        // that the error says which file it came from.
        EXPECT_NE(message.find("characters.json"), std::string::npos) << message;
    }
}

// Nesting is refused while parsing, so nothing after it (printing an id, keeping a carried table)
// recurses on a depth the file chose.
TEST(CharacterDatabaseLoad, DeepNestingIsRefusedWhileParsing) {
    // Gives balanced empty arrays without spaces: nested(2) is "[[]]". The text is twice as long
    // as the depth.
    auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    struct Case {
        // Owns its text because the cases are built by concatenation; a plain pointer would dangle
        // once the temporary string is gone.
        std::string text;
        const char* message;
    };
    // One case nests inside a field that should hold a string, the other inside a carried table,
    // so the limit is shown to apply to both. The expected prefixes stop before the closing quote,
    // leaving the rest of the reported path open.
    const Case cases[] = {
        {R"({"Characters": [{"Id": )" + nested(100000) + R"(, "Character": [{"Level": 1}]}]})",
         R"(characters.json: field "Characters[0].Id)"},
        {R"({"Characters": [], "LevelUpRewards": )" + nested(10000) + "}", R"(characters.json: field "LevelUpRewards)"},
    };
    for (const Case& c : cases) {
        const std::string message = LoadError(c.text);
        // rfind with position 0 can match only at the start, which makes this a starts-with check.
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
        EXPECT_NE(message.find("nested deeper than 64 levels (line 1)"), std::string::npos) << message;
    }
    // Within the limit a carried table is kept as read.
    auto shallow = CharacterDatabase::Parse(R"({"Characters": [], "LevelUpRewards": )" + nested(60) + "}", "c.json");
    // Sixty arrays inside the top-level object make 61 levels, below the limit of 64. dump()
    // without an indent writes no spaces, so the output can be compared directly with the input.
    EXPECT_EQ(shallow->LevelUpRewards().dump(), nested(60));
}

TEST(CharacterDatabaseLoad, TheShippedTableLoadsWithAPlayer) {
    // VARNHOLT_CONTENT_DIR has to be defined by the build, and this test depends on the file below
    // it being readable.
    auto shipped = CharacterDatabase::Load(std::string(VARNHOLT_CONTENT_DIR) + "/characters/characters.json");
    const auto* player = shipped->Find("Player");
    ASSERT_NE(player, nullptr);
    // Row i must hold level i + 1, which is what lets callers turn a level into an index by
    // subtracting one. An empty list would skip the loop, but loading already refuses entries
    // without rows.
    for (std::size_t i = 0; i < player->Character.size(); ++i)
        EXPECT_EQ(player->Character[i]->Level, static_cast<std::int32_t>(i + 1));
    EXPECT_GT(shipped->CharacterStartStatus().Health, 0);
}

// A default-constructed id means none and differs from an id holding an empty text, although two
// none ids are equal. Comparison is case-sensitive, and among these three kinds CharacterId alone
// puts "@" before its text.
TEST(CharacterIds, NoneDiffersFromEmptyAndTextsFollowTheKind) {
    using Ecs::Umpire::CharacterId;
    using Ecs::Umpire::ImpulseId;
    using Ecs::Umpire::WeaponId;
    EXPECT_EQ(CharacterId("Player").ToString(), "@Player");
    EXPECT_EQ(WeaponId("Axe").ToString(), "Axe");
    EXPECT_EQ(ImpulseId("Shake").ToString(), "Shake");
    EXPECT_NE(CharacterId("player"), CharacterId("Player"));
    EXPECT_EQ(CharacterId("Player"), CharacterId("Player"));
    EXPECT_NE(WeaponId(), WeaponId(""));
    EXPECT_EQ(WeaponId(), WeaponId());
    EXPECT_NE(ImpulseId(), ImpulseId(""));
    EXPECT_FALSE(CharacterId().HasValue());
    // Kept as a named object so that the reference taken from it below does not depend on a
    // temporary id.
    const WeaponId knife("Knife");
    const std::string& text = knife;
    EXPECT_EQ(text, "Knife");
    // Needs a hash that agrees with equality: the two "Knife" ids must collapse into one, leaving
    // 2 of the 3 elements.
    std::unordered_set<WeaponId> set{WeaponId("Knife"), WeaponId("Knife"), WeaponId("Bow")};
    EXPECT_EQ(set.size(), 2u);
}

} // namespace
