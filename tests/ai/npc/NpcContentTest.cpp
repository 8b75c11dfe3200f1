#include "ai/npc/NpcDatabase.h"
#include "ai/npc/keys/NpcIdConstant.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using Ecs::Npc::NpcDatabase;
using Ecs::Npc::NpcId;

TEST(NpcContent, TheShippedTableLoadsWithItsCreaturesTeamsAndNamedCharacters) {
    const auto database =
        NpcDatabase::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "npc" / std::string(NpcDatabase::FileName));
    for (const char* id : {"Walker", "Wolf", "Dog", "Ellie", "Dider", "Npc.Eva"})
        EXPECT_FALSE(database->GetNpc(NpcId(id)).Settings.empty()) << id;
    for (const NpcId& named : {Ecs::Npc::NpcIdConstant::Dog(), Ecs::Npc::NpcIdConstant::Ellie(),
                               Ecs::Npc::NpcIdConstant::Dider(), Ecs::Npc::NpcIdConstant::Eva()})
        EXPECT_NE(database->FindAdditional(named), nullptr) << named.ToString();
    EXPECT_EQ(database->GetNpc(NpcId("Walker")).GetMaxLevel(), 5);
    const auto& player = database->GetFriendship(Ecs::Umpire::ETeam::Player).Hostile;
    EXPECT_NE(std::find(player.begin(), player.end(), Ecs::Umpire::ETeam::Mutants), player.end());
    ASSERT_NE(database->FindStartState(NpcId("Ellie")), nullptr);
    EXPECT_EQ(database->FindStartState(NpcId("Ellie"))->Variables.size(), 2u);
}

std::string Refusal(const std::string& text) {
    try {
        NpcDatabase::Parse(text, "npcs.json");
    } catch (const Platform::DataException& error) {
        return error.what();
    }
    return "accepted";
}

TEST(NpcContent, EachRefusedRowIsNamedWithItsFileRowAndField) {
    const std::string walker = R"("Id": "Walker", "Team": "Mutants")";
    const struct {
        const char* name;
        std::string text;
        std::string message;
    } cases[] = {
        {"an entry without settings rows", "{\"List\": [{" + walker + "}]}",
         "npcs.json: List row [0] (id \"Walker\"), field \"Settings\": the character \"Walker\" has no settings rows"},
        {"an empty settings array", "{\"List\": [{" + walker + ", \"Settings\": []}]}",
         "npcs.json: List row [0] (id \"Walker\"), field \"Settings\": the character \"Walker\" has no settings rows"},
        {"levels not ascending", "{\"List\": [{" + walker + R"(, "Settings": [{"Level": 5}, {"Level": 5}]}]})",
         "npcs.json: List row [0] (id \"Walker\"), Settings row [1], field \"Level\": levels must ascend, 5 follows 5"},
        {"an unknown team", R"({"List": [{"Id": "Walker", "Team": "Zombies", "Settings": [{"Level": 1}]}]})",
         "npcs.json: List row [0] (id \"Walker\"), field \"Team\": unknown team \"Zombies\""},
        {"an unknown hostile team", R"({"Friendship": [{"Id": "Player", "Hostile": ["Mutants", "Ghosts"]}]})",
         "npcs.json: Friendship row [0], field \"Hostile\": item [1]: unknown team \"Ghosts\""},
        {"a band from above to", R"({"Loot": [{"Id": "Wolf", "Levels": [{"From": 6, "To": 2}]}]})",
         "npcs.json: Loot row [0] (id \"Wolf\"), Levels row [0], field \"From\": From 6 is above To 2"},
        {"min above max",
         R"({"Loot": [{"Id": "Wolf", "Levels": [{"From": 1, "To": 2, "Loot": [{"ItemId": "Bread", "Chance": 0.5, "Min": 3, "Max": 1}]}]}]})",
         "npcs.json: Loot row [0] (id \"Wolf\"), Levels row [0], Loot row [0], field \"Min\": Min 3 is above Max 1"},
        {"a chance above 1",
         R"({"Loot": [{"Id": "Wolf", "Levels": [{"From": 1, "To": 2, "Loot": [{"ItemId": "Bread", "Chance": 1.5, "Min": 1, "Max": 1}]}]}]})",
         "npcs.json: Loot row [0] (id \"Wolf\"), Levels row [0], Loot row [0], field \"Chance\": expected a chance in "
         "[0, 1], found 1.5"},
        {"a chance below 0",
         R"({"Loot": [{"Id": "Wolf", "Levels": [{"From": 1, "To": 2, "Loot": [{"ItemId": "Bread", "Chance": -0.1, "Min": 1, "Max": 1}]}]}]})",
         "npcs.json: Loot row [0] (id \"Wolf\"), Levels row [0], Loot row [0], field \"Chance\": expected a chance in "
         "[0, 1], found -0.1"},
        {"an unknown field", "{\"List\": [{" + walker + R"(, "Settings": [{"Level": 1, "Sped": 2}]}]})",
         "npcs.json: List row [0] (id \"Walker\"), Settings row [0], field \"Sped\": unknown field"},
        {"a wrong field type", "{\"List\": [{" + walker + R"(, "Settings": [{"Level": "one"}]}]})",
         "npcs.json: List row [0] (id \"Walker\"), Settings row [0], field \"Level\": expected integer in "
         "[-2147483648, 2147483647], found string"},
        {"an empty id", R"({"Additional": [{"Id": ""}]})", "npcs.json: Additional row [0], field \"Id\": empty id"},
        {"an unknown table", R"({"Npcs": []})", "npcs.json, field \"Npcs\": unknown field"},
        {"a start state of a bad kind", R"({"StartStates": [{"Id": "Dog", "State": "Sleeping"}]})",
         "npcs.json: StartStates row [0] (id \"Dog\"), field \"State\": unknown NPC state \"Sleeping\""},
    };
    for (const auto& c : cases) EXPECT_EQ(Refusal(c.text), c.message) << c.name;
}

// Look-ups find the first row of an id, so a second one would never be read: every table refuses it.
TEST(NpcContent, AnIdGivenTwiceInAnyTableIsRefusedNamingTheFileTheTableAndTheKey) {
    const struct {
        const char* table;
        const char* row;
        const char* key;
    } cases[] = {
        {"List", R"({"Id": "Walker", "Team": "Mutants", "Settings": [{"Level": 1}]})", "Walker"},
        {"Additional", R"({"Id": "Dog"})", "Dog"},
        {"Friendship", R"({"Id": "Mutants"})", "Mutants"},
        {"Loot", R"({"Id": "Wolf"})", "Wolf"},
        {"StartStates", R"({"Id": "Dog", "State": "Talk"})", "Dog"},
    };
    for (const auto& c : cases) {
        const std::string rows = std::string(c.row) + ", " + c.row;
        EXPECT_EQ(Refusal("{\"" + std::string(c.table) + "\": [" + rows + "]}"),
                  "npcs.json, " + std::string(c.table) +
                      ": An item with the same key has already been added. Key: " + c.key)
            << c.table;
    }
}

} // namespace
