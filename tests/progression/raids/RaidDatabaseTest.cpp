/*
 * Checks which raid tables RaidDatabase::Read accepts and which it refuses. Small tables are put
 * together as JSON text, with a valid settings block unless a test supplies its own, then parsed
 * and read. One test compares the fields, the defaults and the lookup by id, another expects a
 * DataException for each of a list of bad tables, and the last reads the table in the content
 * folder. The tests share constant text only, so they can run in any order.
 */
#include "progression/raids/data/RaidDatabase.h"
#include "platform/core/Exception.h"
#include "services/databases/ContentTable.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

using Ecs::Raids::RaidDatabase;

// A bare "Config" member without outer braces, since Table places it after the raids inside its
// own object.
constexpr const char* Config =
    R"("Config": {"ResetHour": 4, "RaidStation": "Station.Raid", "MaxFuel": 10, "AlarmableTypes": ["Alarm"],
                  "ChestTypes": ["Chest"], "RaidSpawnGroups": ["Host", "Guards"]})";

// The first argument is the value of "Raids", the second a whole member with its key. Table("[]")
// gives {"Raids": [], "Config": {...}}, so with the default settings only the raids can be at
// fault.
std::string Table(const std::string& raids, const std::string& config = Config) {
    return "{\"Raids\": " + raids + ", " + config + "}";
}

// A valid raid list, used where the settings are the part that must be refused.
constexpr const char* OneEntry = R"([{"Id": "Raid.A", "Entries": [{"Location": "Raid.Camp", "Preset": "Camp.Easy"}]}])";

TEST(RaidDatabase, ReadsEveryFieldOfTheRaidsAndTheSettings) {
    const auto database = RaidDatabase::Read(nlohmann::json::parse(Table(R"([
        {"Id": "Raid.A", "Entries": [
            {"Location": "Raid.Camp", "Preset": "Camp.Easy", "Icon": "Icon.Camp", "Difficult": "Veteran",
             "Host": "Dider", "Danger": 3, "Cost": 2, "EnemyPower": 7, "Monsters": 4, "Tools": ["Axe", "Saw"],
             "Rewards": [{"Item": "Wood", "Quantity": 5}], "EnemyLevelMin": 0.5, "EnemyLevelMax": 1.5},
            {"Location": "Raid.Camp", "Preset": "Camp.Hard"}]},
        {"Id": "Raid.B", "Entries": []}])")),
                                             "raid.json");
    // The sizes are asserted, not just expected, because the lines after them index into the
    // vectors.
    ASSERT_EQ(database->Raids.size(), 2u);
    const Ecs::Raids::RaidEntry& entry = database->Raids[0].Entries[0];
    EXPECT_EQ(entry.Location.Value(), "Raid.Camp");
    EXPECT_EQ(entry.Preset, "Camp.Easy");
    EXPECT_EQ(entry.Icon, "Icon.Camp");
    EXPECT_EQ(entry.Difficult, Ecs::Raids::ERaidDifficult::Veteran);
    EXPECT_EQ(entry.Host.Value(), "Dider");
    EXPECT_EQ(entry.Danger, 3);
    EXPECT_EQ(entry.Cost, 2);
    EXPECT_EQ(entry.EnemyPower, 7);
    EXPECT_EQ(entry.Monsters, 4);
    ASSERT_EQ(entry.Tools.size(), 2u);
    EXPECT_EQ(entry.Tools[1].Value(), "Saw");
    ASSERT_EQ(entry.Rewards.size(), 1u);
    EXPECT_EQ(entry.Rewards[0].Item.Value(), "Wood");
    EXPECT_EQ(entry.Rewards[0].Quantity, 5);
    EXPECT_FLOAT_EQ(entry.EnemyLevelMin, 0.5f);
    EXPECT_FLOAT_EQ(entry.EnemyLevelMax, 1.5f);
    // Left out: the plainest entry, levels at the player's own.
    const Ecs::Raids::RaidEntry& plain = database->Raids[0].Entries[1];
    EXPECT_EQ(plain.Difficult, Ecs::Raids::ERaidDifficult::Friendly);
    EXPECT_FLOAT_EQ(plain.EnemyLevelMin, 1.0f);
    EXPECT_FLOAT_EQ(plain.EnemyLevelMax, 1.0f);
    // A raid without entries is accepted here beside one that has some, while the next test
    // refuses a table whose only raid is empty.
    EXPECT_TRUE(database->Raids[1].Entries.empty());

    EXPECT_EQ(database->Config.ResetHour, 4);
    EXPECT_EQ(database->Config.RaidStation.Value(), "Station.Raid");
    EXPECT_EQ(database->Config.MaxFuel, 10);
    ASSERT_EQ(database->Config.AlarmableTypes.size(), 1u);
    EXPECT_EQ(database->Config.AlarmableTypes[0].Value(), "Alarm");
    ASSERT_EQ(database->Config.ChestTypes.size(), 1u);
    ASSERT_EQ(database->Config.RaidSpawnGroups.size(), 2u);
    EXPECT_EQ(database->Config.RaidSpawnGroups[1].Value(), "Guards");
    // Comparing addresses shows that Find returns the element held in Raids and not a copy; an
    // unknown id gives null.
    EXPECT_EQ(database->Find(Ecs::Raids::RaidId("Raid.B")), &database->Raids[1]);
    EXPECT_EQ(database->Find(Ecs::Raids::RaidId("Raid.C")), nullptr);
}

TEST(RaidDatabase, RefusesATableTheGameCannotPlay) {
    // The cases cover missing parts, values out of range, empty ids, unknown keys such as "Fuel"
    // and "Costs", and duplicates. A location may repeat within a raid if the preset differs, as
    // Camp.Easy and Camp.Hard do above; the same pair twice is refused. Equal level bounds pass,
    // as the default 1 and 1 show, but 2 to 1 does not.
    const std::string bad[] = {
        "{}",
        Table("[]"),
        Table(R"([{"Id": "Raid.A", "Entries": []}])"),
        Table(R"([{"Id": "Raid.A"}])"),
        Table(OneEntry, R"("Config": {"RaidStation": "Station.Raid", "MaxFuel": 10})"),
        Table(OneEntry, R"("Config": {"ResetHour": 24, "RaidStation": "Station.Raid", "MaxFuel": 10})"),
        Table(OneEntry, R"("Config": {"ResetHour": -1, "RaidStation": "Station.Raid", "MaxFuel": 10})"),
        Table(OneEntry, R"("Config": {"ResetHour": 4, "RaidStation": "", "MaxFuel": 10})"),
        Table(OneEntry, R"("Config": {"ResetHour": 4, "RaidStation": "Station.Raid", "MaxFuel": -1})"),
        Table(OneEntry, R"("Config": {"ResetHour": 4, "RaidStation": "Station.Raid", "MaxFuel": 1, "Fuel": 2})"),
        Table(OneEntry, R"("Config": 3)"),
        Table(R"([{"Id": "", "Entries": [{"Location": "Raid.Camp", "Preset": "P"}]}])"),
        Table(R"([{"Id": "A", "Entries": [{"Location": "Raid.Camp", "Preset": "P"}]},
                  {"Id": "A", "Entries": [{"Location": "Raid.Camp", "Preset": "Q"}]}])"),
        Table(R"([{"Id": "A", "Entries": [{"Preset": "P"}]}])"),
        Table(R"([{"Id": "A", "Entries": [{"Location": "", "Preset": "P"}]}])"),
        Table(R"([{"Id": "A", "Entries": [{"Location": "Raid.Camp"}]}])"),
        Table(R"([{"Id": "A", "Entries": [{"Location": "Raid.Camp", "Preset": "P"},
                                          {"Location": "Raid.Camp", "Preset": "P"}]}])"),
        Table(R"([{"Id": "A", "Entries": [{"Location": "Raid.Camp", "Preset": "P", "Difficult": "Deadly"}]}])"),
        Table(R"([{"Id": "A", "Entries": [{"Location": "Raid.Camp", "Preset": "P", "Cost": -1}]}])"),
        Table(R"([{"Id": "A", "Entries": [{"Location": "Raid.Camp", "Preset": "P",
                                           "EnemyLevelMin": 2, "EnemyLevelMax": 1}]}])"),
        Table(R"([{"Id": "A", "Entries": [{"Location": "Raid.Camp", "Preset": "P",
                                           "Rewards": [{"Item": "Wood", "Quantity": 0}]}]}])"),
        Table(R"([{"Id": "A", "Entries": [{"Location": "Raid.Camp", "Preset": "P", "Costs": 1}]}])"),
    };
    for (const std::string& text : bad) {
        // Prints the table in question when a check fails, as the loop would otherwise not tell
        // which one it was.
        SCOPED_TRACE(text);
        // Each text is well-formed JSON, so the exception has to come from Read. A slip in the
        // JSON itself would throw the parser's own type and fail the check.
        EXPECT_THROW(RaidDatabase::Read(nlohmann::json::parse(text), "raid.json"), Platform::DataException);
    }
}

TEST(RaidDatabase, TheShippedTableHasARaidWithAnEntryAndTheRaidStation) {
    const std::string file = std::string(VARNHOLT_CONTENT_DIR) + "/locations/" + RaidDatabase::FileName;
    const auto database = RaidDatabase::Read(Databases::Content::ReadFile(file), file);
    // front() on an empty vector is undefined, so the test stops here if there are no raids.
    ASSERT_FALSE(database->Raids.empty());
    EXPECT_FALSE(database->Raids.front().Entries.empty());
    EXPECT_EQ(database->Config.RaidStation.Value(), "Station.Raid");
    EXPECT_GT(database->Config.MaxFuel, 0);
}

} // namespace
