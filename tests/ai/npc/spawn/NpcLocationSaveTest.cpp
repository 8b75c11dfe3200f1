/*
 * Covers what a location keeps of its creatures between visits, and how a moved character gets an
 * order. The save processor walks the living creatures and then the orders still waiting, and
 * merges them into one record for each pair of group and id. The location-changed system works the
 * other way: when a character's record is moved into the player's location, it appends an order to
 * the current list. One test also fixes the byte layout of the stored record.
 */
#include "ai/npc/spawn/NpcLocationSave.h"

#include "SpawnWorld.h"
#include "persistence/saves/location/LocationSave.h"
#include "persistence/saves/location/PopulationSaves.h"
#include "platform/core/LogSink.h"
#include "support/persistence/RecordRoundTrip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace SpawnTests {
namespace {

using Ecs::Npc::ENpcState;
using Ecs::Npc::NpcLocationSaveProcessor;
using Ecs::Npc::NpcOnLocationChangedSystem;
using Saves::LocationSave;
using Saves::NpcSave;

struct SaveWorld : SpawnWorld {
    // An empty group leaves the spawn group component off, which makes a creature that belongs to
    // no order.
    GameEntity& Creature(const std::string& id, const std::string& group, ETeam team = ETeam::Mutants) {
        GameEntity& agent = *game.CreateEntity();
        agent.AddNpc(NpcId(id));
        if (!group.empty()) agent.AddSpawnGroup(group);
        agent.AddTeam(team);
        return agent;
    }

    LocationSave Save() {
        LocationSave save;
        // The id is filled in before Process runs; the test of the count limit expects to find it
        // in the logged error.
        save.Id = "Location.City";
        processor.Process(save);
        return save;
    }

    NpcLocationSaveProcessor processor{{game, records}};
};

// Matches a part of the text in a line of whatever level, so tests that care about the level have
// to check it separately.
bool Logged(const Platform::LogCapture& capture, const std::string& part) {
    return std::any_of(capture.Lines().begin(), capture.Lines().end(),
                       [&](const auto& line) { return line.text.find(part) != std::string::npos; });
}

// An order adds one to the count whatever its Available is: two living creatures and one order of
// 5 give 3, not 7. The team is that of the first creature met, so Military and Animals are
// ignored. Max is written as 1, and loading later takes the larger of the two numbers.
TEST(NpcLocationSaveProcessor, CountsTheLivingAndTheUnplacedOrdersOncePerOrder) {
    SaveWorld world;
    world.Creature("Mutant", "Camp", ETeam::Mutants);
    world.Creature("Mutant", "Camp", ETeam::Military); // the first team met stays
    world.game.SetLocationCreatures({Order("Mutant", 5, "Camp", ETeam::Animals)});

    const LocationSave save = world.Save();
    ASSERT_EQ(save.Npc.size(), 1u);
    EXPECT_EQ(save.Npc[0].Group, "Camp");
    EXPECT_EQ(save.Npc[0].Id, "Mutant");
    EXPECT_EQ(save.Npc[0].Available, 3);
    EXPECT_EQ(save.Npc[0].Max, 1);
    EXPECT_EQ(save.Npc[0].Version, 1);
    EXPECT_EQ(save.Npc[0].Team, static_cast<std::int32_t>(ETeam::Mutants));
}

// Four living creatures and five orders shrink to three records. The Wolf in Pack and its waiting
// order make 2; Road has an order of 0, which is skipped, and one of 1; Bridge has an order of 2,
// which counts once.
TEST(NpcLocationSaveProcessor, SkipsTheDeadTheNamedTheGrouplessAndUniqueOrEmptyOrders) {
    SaveWorld world;
    world.Creature("Mutant", "Camp").isDead(true);
    world.Creature("Trader", "Npc").AddName("Trader");
    world.Creature("Wolf", "");
    world.Creature("Wolf", "Pack", ETeam::Animals);
    CreatureSpawn unique = Order("Trader", 1, "Npc");
    unique.Unique = true;
    world.game.SetLocationCreatures({unique, Order("Bandit", 0, "Road"), Order("Bandit", 1, "Road"),
                                     Order("Wolf", 1, "Pack"), Order("Bandit", 2, "Bridge")});

    const LocationSave save = world.Save();
    // Creatures are visited before orders, so Pack comes first although its order stands after
    // those of Road.
    ASSERT_EQ(save.Npc.size(), 3u); // in the order first met
    EXPECT_EQ(save.Npc[0].Group + "/" + save.Npc[0].Id, "Pack/Wolf");
    EXPECT_EQ(save.Npc[0].Available, 2);
    EXPECT_EQ(save.Npc[1].Group + "/" + save.Npc[1].Id, "Road/Bandit");
    EXPECT_EQ(save.Npc[1].Available, 1);
    EXPECT_EQ(save.Npc[2].Group + "/" + save.Npc[2].Id, "Bridge/Bandit");
    EXPECT_EQ(save.Npc[2].Available, 1);
}

// A named character is left to its record, except one an order of this location laid here injured
// while the record lives elsewhere: only the location's order brings that one back.
TEST(NpcLocationSaveProcessor, ANamedCharacterIsCountedOnlyWhenLaidHereInjuredByTheLocationsOrder) {
    struct Row {
        const char* what;
        const char* group;
        bool record;
        ENpcState state;
        const char* whereabouts; // none when null
        bool counted;
    };
    // The first row meets all the conditions, and each of the others breaks one: home, state,
    // group or the record itself. "Npc" and "Unique" are the groups used for orders made from a
    // character's record, so such a character comes back through that record and counting it here
    // would bring it twice.
    const Row rows[] = {
        {"injured, living elsewhere", "HouseDog", true, ENpcState::Injured, "Location.Base", true},
        {"injured, living here", "HouseDog", true, ENpcState::Injured, "Location.City", false},
        {"injured, without a place", "HouseDog", true, ENpcState::Injured, nullptr, false},
        {"healed, living elsewhere", "HouseDog", true, ENpcState::Stay, "Location.Base", false},
        {"placed by its record", "Npc", true, ENpcState::Injured, "Location.Base", false},
        {"moved here by its record", "Unique", true, ENpcState::Injured, "Location.Base", false},
        {"without a record", "HouseDog", false, ENpcState::Injured, "Location.Base", false},
    };
    for (const Row& row : rows) {
        SaveWorld world;
        world.Creature("Dog", row.group, ETeam::Pet).AddName("Dog");
        if (row.record) {
            NpcEntity& record = world.Record("Dog");
            record.AddNpcState(row.state);
            if (row.whereabouts != nullptr) record.AddWhereabouts(Plan::LocationId(row.whereabouts), "PetDefault");
        }
        // An empty list is set so that the count can come from the living creature alone.
        world.game.SetLocationCreatures({});
        const LocationSave save = world.Save();
        ASSERT_EQ(save.Npc.size(), row.counted ? 1u : 0u) << row.what;
        if (!row.counted) continue;
        EXPECT_EQ(save.Npc[0].Group + "/" + save.Npc[0].Id, std::string(row.group) + "/Dog") << row.what;
        EXPECT_EQ(save.Npc[0].Available, 1) << row.what;
    }
}

TEST(NpcLocationSaveProcessor, WithoutACreatureListTheLivingAreStillWrittenAndItSaysSo) {
    SaveWorld world;
    world.Creature("Mutant", "Camp");
    // Has to be created before Save, because the message is logged while Process runs.
    Platform::LogCapture capture;
    const LocationSave save = world.Save();
    ASSERT_EQ(save.Npc.size(), 1u);
    EXPECT_TRUE(Logged(capture, "[NpcLocationSaveProcessor]"));
    // The message is Russian for "No creatures!".
    EXPECT_TRUE(Logged(capture, "Нет существ!"));
}

TEST(NpcLocationSaveProcessor, ACountPastTheStoredRangeStaysAtItsLimitWithOneError) {
    SaveWorld world;
    // 32772 orders of one, five more than a signed 16-bit count can hold. The count has to stop at
    // 32767 and not wrap to a negative number, and the five steps past the limit must give one
    // error, not five.
    world.game.SetLocationCreatures(std::vector<CreatureSpawn>(32767 + 5, Order("Mutant", 1, "Horde")));
    Platform::LogCapture capture;
    const LocationSave save = world.Save();
    ASSERT_EQ(save.Npc.size(), 1u);
    EXPECT_EQ(save.Npc[0].Available, 32767);
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_TRUE(Logged(capture, "Location.City"));
}

// The version 9 differs from the 1 that the save processor writes, and reading must still accept
// it.
TEST(NpcSave, SixValuesRoundTripInTheirLayoutAndTheVersionIsNotChecked) {
    NpcSave record;
    record.Version = 9;
    record.Group = "A";
    record.Id = "";
    record.Max = 1;
    record.Available = -2;
    record.Team = 32;
    const std::vector<std::uint8_t> bytes = Tests::Persistence::Write(record);
    // In sequence: the version in one byte, the group as a four-byte length and its characters,
    // the id in the same form, the maximum and the available count in two bytes each, and the team
    // in four. Numbers are little-endian, so -2 is stored as FE FF and 32 as 20 00 00 00 in
    // hexadecimal.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{9, 1, 0, 0, 0, 'A', 0, 0, 0, 0, 1, 0, 0xFE, 0xFF, 32, 0, 0, 0}));

    const NpcSave read = Tests::Persistence::Read<NpcSave>(bytes);
    EXPECT_EQ(read.Version, 9);
    EXPECT_EQ(read.Group, "A");
    EXPECT_EQ(read.Id, "");
    EXPECT_EQ(read.Max, 1);
    EXPECT_EQ(read.Available, -2);
    EXPECT_EQ(read.Team, 32);
    Tests::Persistence::ExpectTruncationRefused<NpcSave>(bytes);
}

// --- A named character moved here ---

struct MovedWorld : SpawnWorld {
    // The player's record stands in Location.City, which makes that the current location for the
    // system.
    MovedWorld() { PlayerRecord(3, "Location.City"); }

    std::vector<CreatureSpawn>& Orders() { return game.locationCreatures().List; }

    // Constructed with the world, so it exists before a test adds or changes a character's
    // whereabouts.
    NpcOnLocationChangedSystem system{{game, shared}, records};
};

TEST(NpcOnLocationChangedSystem, ACharacterMovedIntoTheCurrentLocationGetsOneOrder) {
    MovedWorld world;
    world.game.SetLocationCreatures({Order("Mutant", 1)});
    NpcEntity& trader = world.Record("Trader");
    trader.AddWhereabouts(Plan::LocationId("Location.City"), "Shop");
    world.system.Execute();
    ASSERT_EQ(world.Orders().size(), 2u);
    // The new order is appended behind the Mutant order that was already there.
    const CreatureSpawn& order = world.Orders()[1];
    EXPECT_EQ(order.Group, "Unique");
    EXPECT_EQ(order.Id.ToString(), "Trader");
    // Any leaves the choice open, so at placing time the point's team or the one in the creature's
    // table row decides.
    EXPECT_EQ(order.Team, ETeam::Any);
    EXPECT_EQ(order.Maximum, 1);
    EXPECT_EQ(order.Available, 1);
    EXPECT_TRUE(order.Unique);

    trader.ReplaceWhereabouts(Plan::LocationId("Location.City"), "Bar"); // it has an order already
    world.system.Execute();
    EXPECT_EQ(world.Orders().size(), 2u);
}

// Each row takes away one condition for an order: the character's location matches, it is not yet
// in the game, and there is a list to append to.
TEST(NpcOnLocationChangedSystem, NoOrderElsewhereForOnesHereAlreadyOrWithoutAList) {
    struct Case {
        const char* name;
        const char* location;
        bool inLocation;
        bool list;
    };
    const Case cases[] = {
        {"another location", "Location.Forest", false, true},
        {"walking about here", "Location.City", true, true},
        {"no creature list", "Location.City", false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        MovedWorld world;
        if (test.list) world.game.SetLocationCreatures({});
        // Puts the creature in the game before its whereabouts are set, so by the time of Execute
        // it is already here and a second one must not be ordered.
        if (test.inLocation) world.game.CreateEntity()->AddNpc(NpcId("Trader"));
        world.Record("Trader").AddWhereabouts(Plan::LocationId(test.location), "");
        world.system.Execute();
        // The first half guards the second: Orders reads the list component, which the last row
        // does not have. That row also shows that the system does not create a list of its own.
        EXPECT_FALSE(world.game.hasLocationCreatures() && !world.Orders().empty());
    }
}

} // namespace
} // namespace SpawnTests
