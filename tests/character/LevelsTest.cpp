// Levels: experience over the effective maximum raises a creature one level a frame, and the
// level-up rewards table read from the character table.

#include "character/CharacterDatabase.h"
#include "character/entities/UmpireContextExtension.h"
#include "character/entities/levels/LevelUpRewards.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"

#include "support/character/CharacterFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace LevelsTest {

namespace {

namespace Extension = Ecs::Umpire::UmpireContextExtension;
using Ecs::Umpire::CharacterDatabase;
using Ecs::Umpire::LevelUpRewards;
using Support::Character::CharacterFrame;

// Runs whole frames over creatures whose base sheet is a row of this table, and checks which row
// and how much experience they end up with. The later tests leave the frame aside: they build the
// rewards lookup from the same table, or from small broken ones, and check its answers and its
// error messages. Row indexes start at 0 while levels start at 1, so row 2 is level 3. Each row
// asks for 100 experience, which keeps the sums simple.
const char* const Table = R"({
  "Characters": [
    {"Id": "Creature", "Character": [
      {"Level": 1, "HealthMaximum": 100, "ExperienceMaximum": 100},
      {"Level": 2, "HealthMaximum": 110, "ExperienceMaximum": 100},
      {"Level": 3, "HealthMaximum": 120, "ExperienceMaximum": 100},
      {"Level": 4, "HealthMaximum": 130, "ExperienceMaximum": 100},
      {"Level": 5, "HealthMaximum": 140, "ExperienceMaximum": 100}]}
  ],
  "LevelUpRewards": [
    {"Id": "Player", "Rewards": [
      {"Level": 2, "Coins": 10, "Items": [{"Item": "Bandage", "Quantity": 2}]},
      {"Level": 3, "Coins": 20, "Items": []},
      {"Level": 3, "Coins": 30, "Items": []},
      {"Level": 4, "Coins": 40, "Items": []}]}
  ]
})";

class Levels : public testing::Test {
protected:
    // The frame receives a bare pointer to the database, so characters must stay declared before
    // it: it is then built first and destroyed last.
    Levels() : characters(CharacterDatabase::Parse(Table, "characters.json")), frame(characters.get()) {}

    // A creature at the row index, settled so that its sheets are built.
    UmpireEntity& CreateAt(int rowIndex, int id = 1) {
        UmpireEntity& entity = frame.Create(*characters->GetCharacterSafe("Creature", rowIndex), id);
        // Puts the table's own row in place as the base sheet, so that tests can compare it by
        // pointer with what Find returns.
        entity.ReplaceBaseCharacter(characters->GetCharacterSafe("Creature", rowIndex));
        frame.Frame();
        return entity;
    }
    int Level(const UmpireEntity& entity) const { return entity.baseCharacter().Reference->Level; }

    std::unique_ptr<CharacterDatabase> characters;
    CharacterFrame frame;
};

// Row 2 is level 3. The 120 points pass its maximum of 100, so row 3 becomes the base sheet and
// 120 - 100 = 20 points carry over.
TEST_F(Levels, ExperienceOverTheMaximumTakesTheNextRow) {
    UmpireEntity& entity = CreateAt(2);
    Extension::ApplyExperience(entity, 120);
    frame.Frame();
    EXPECT_EQ(entity.baseCharacter().Reference, characters->Find("Creature", 3)); // the table's own row
    EXPECT_EQ(Level(entity), 4);
    EXPECT_FLOAT_EQ(entity.experience().Value, 20);
    // The new base row also has to reach the effective sheet; its 130 health is checked after one
    // more frame.
    frame.Frame();
    EXPECT_FLOAT_EQ(entity.character().Reference->HealthMaximum, 130);
}

// The 250 points would pay for two levels at once, but one frame takes only one: 250 becomes 150,
// then 50. The three further frames show that 50 is too little for a third.
TEST_F(Levels, ALargeGainGivesOneLevelAFrame) {
    UmpireEntity& entity = CreateAt(0);
    Extension::ApplyExperience(entity, 250);
    frame.Frame();
    EXPECT_EQ(Level(entity), 2);
    EXPECT_FLOAT_EQ(entity.experience().Value, 150);
    frame.Frame();
    EXPECT_EQ(Level(entity), 3);
    EXPECT_FLOAT_EQ(entity.experience().Value, 50);
    frame.Frames(3);
    EXPECT_EQ(Level(entity), 3);
}

// Row 4 is the last, so there is no next row to take. The level stays 5, yet the 100 points are
// still spent and 30 remain.
TEST_F(Levels, TheLastRowRepeats) {
    UmpireEntity& entity = CreateAt(4);
    Extension::ApplyExperience(entity, 130);
    frame.Frame();
    EXPECT_EQ(entity.baseCharacter().Reference, characters->Find("Creature", 4));
    EXPECT_EQ(Level(entity), 5);
    EXPECT_FLOAT_EQ(entity.experience().Value, 30);
}

// The comparison includes the maximum itself: 100 points on a bar of 100 raise level 2 to 3.
TEST_F(Levels, ExactlyTheMaximumLevelsUpAndLeavesZero) {
    UmpireEntity& entity = CreateAt(1);
    Extension::ApplyExperience(entity, 100);
    frame.Frame();
    EXPECT_EQ(Level(entity), 3);
    EXPECT_FLOAT_EQ(entity.experience().Value, 0);
}

// Ten points exceed both maximums, so a plain comparison would raise the level. The sheet must
// stay the same object and the points must stay unspent.
TEST_F(Levels, AMaximumOfZeroOrLessNeverLevelsUp) {
    for (float maximum : {0.0f, -5.0f}) {
        SCOPED_TRACE(maximum);
        // Both creatures live in the same frame, so each pass needs an id of its own.
        UmpireEntity& entity = CreateAt(1, maximum == 0 ? 1 : 2);
        // Changes a copy, so the table's row keeps its maximum of 100.
        auto sheet = std::make_shared<Ecs::Umpire::Character>(*characters->Find("Creature", 1));
        sheet->ExperienceMaximum = maximum;
        entity.ReplaceBaseCharacter(sheet);
        // Carries the changed maximum into the effective sheet before any experience is queued;
        // otherwise the old maximum could still be in force.
        frame.Frame();
        Extension::ApplyExperience(entity, 10);
        frame.Frames(3);
        EXPECT_EQ(entity.baseCharacter().Reference, sheet);
        EXPECT_FLOAT_EQ(entity.experience().Value, 10);
    }
}

// The points are folded in, giving 150, but the level-up needs a Game entity with a Character.
// When either is absent, the base sheet and the points stay as they were.
TEST_F(Levels, AnUmpireEntityWithoutACreatureIsSkippedWithAnError) {
    Platform::LogCapture log;
    for (bool body : {false, true}) {
        SCOPED_TRACE(body);
        const int id = body ? 11 : 10;
        UmpireEntity& entity = frame.Create(*characters->Find("Creature", 0), id, false);
        if (body) frame.game.CreateEntity()->AddId(InstanceId(id)); // a body with no Character
        const auto base = entity.baseCharacter().Reference;
        Extension::ApplyExperience(entity, 150);
        // Cleared just before the frame, so the count covers that frame alone. In the second pass
        // the entity from the first still holds its 150 points, and a count of one means it is not
        // reported again.
        log.Clear();
        frame.Frame();
        EXPECT_EQ(entity.baseCharacter().Reference, base);
        EXPECT_FLOAT_EQ(entity.experience().Value, 150);
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    }
}

// Level 3 has two rows, worth 20 and 30 coins, and the earlier one wins. Asking for a level with
// no row throws instead of giving an empty reward, so callers must stay within the table.
TEST(LevelUpRewardsTable, GetRewardsTakesTheFirstRowOfTheLevel) {
    auto characters = CharacterDatabase::Parse(Table, "characters.json");
    LevelUpRewards rewards(*characters);
    const auto* player = rewards["Player"];
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetRewards(3).Coins, 20);
    const auto& second = player->GetRewards(2);
    ASSERT_EQ(second.Items.size(), 1u);
    EXPECT_EQ(second.Items[0].Item.Value(), "Bandage");
    EXPECT_EQ(second.Items[0].Quantity, 2);
    try {
        (void)player->GetRewards(5);
        ADD_FAILURE() << "level 5 has no row";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "This level[5] does not exist");
    }
    EXPECT_FALSE(rewards.Has("Walker"));
}

// One broken rewards table, and the text its error must contain so that whoever edits the table
// can find the entry.
struct BadTable {
    const char* what;
    const char* json;
    const char* named; // a part of the message
};

// Each table fails for its own reason. The level 4294967296 is 2 to the power of 32, which would
// wrap to 0 if it were cut down to 32 bits, so it has to be refused by range.
const BadTable BadTables[] = {
    {"a repeated id", R"([{"Id": "Player", "Rewards": []}, {"Id": "Player", "Rewards": []}])", "Player"},
    {"not an array", R"({"Id": "Player"})", "not an array"},
    {"an entry without an id", R"([{"Rewards": []}])", "entry 0"},
    {"an empty id", R"([{"Id": "", "Rewards": []}])", "entry 0"},
    {"rewards not a list", R"([{"Id": "Player", "Rewards": 3}])", "\"Player\""},
    {"a level as text", R"([{"Id": "Player", "Rewards": [{"Level": "2", "Coins": 1, "Items": []}]}])", "Level"},
    {"a level out of range", R"([{"Id": "Player", "Rewards": [{"Level": 4294967296, "Coins": 1, "Items": []}]}])",
     "out of range"},
    {"missing coins", R"([{"Id": "A", "Rewards": [{"Level": 2, "Items": []}]}])", "Coins"},
    {"a fractional quantity",
     R"([{"Id": "B", "Rewards": [{"Level": 2, "Coins": 1, "Items": [{"Item": "Rope", "Quantity": 1.5}]}]}])",
     "Quantity"},
    {"an item without an id", R"([{"Id": "C", "Rewards": [{"Level": 2, "Coins": 1, "Items": [{"Quantity": 1}]}]}])",
     "item 0"},
};

// GoogleTest finds this by argument type and prints the description in place of the raw bytes of
// the struct.
void PrintTo(const BadTable& c, std::ostream* out) { *out << c.what; }

class LevelUpRewardsFaults : public testing::TestWithParam<BadTable> {};

TEST_P(LevelUpRewardsFaults, FailConstructionNamingTheEntry) {
    const BadTable& c = GetParam();
    try {
        // From takes the rewards array itself, not the whole character file. If it returns, the
        // failure below is recorded; an exception of another type also fails the test, as only
        // Platform::Exception is caught.
        LevelUpRewards rewards = LevelUpRewards::From(nlohmann::json::parse(c.json));
        ADD_FAILURE() << c.what << " was accepted";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
    }
}

// Test names may hold only letters, digits and underscores, so the index is used and not the
// description.
INSTANTIATE_TEST_SUITE_P(Tables, LevelUpRewardsFaults, testing::ValuesIn(BadTables),
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

} // namespace

} // namespace LevelsTest
