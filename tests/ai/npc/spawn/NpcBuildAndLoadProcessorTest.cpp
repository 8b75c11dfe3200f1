/*
 * Covers how a location's list of creature orders is put together on entry. Build draws the counts
 * from the location's preset, Load takes them from a save, and both then run the character
 * processors, which append orders for characters whose records place them here or who follow the
 * player. The finished list is read back from the game context. The character processors depend on
 * the player's record, which BuildWorld creates up front.
 */
#include "ai/npc/spawn/NpcBuildAndLoadProcessor.h"

#include "SpawnWorld.h"
#include "persistence/saves/location/LocationSave.h"
#include "persistence/saves/location/PopulationSaves.h"
#include "world/structures/plan/PresetProviders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace SpawnTests {
namespace {

using Ecs::Npc::ENpcState;
using Ecs::Npc::FollowerNpcLocationProcessor;
using Ecs::Npc::IncidentNpcLocationProcessor;
using Ecs::Npc::INpcLocationProcessor;
using Ecs::Npc::NpcBuildAndLoadProcessor;
using Ecs::Npc::UniqueNpcLocationProcessor;
using Plan::LocationContainersDatabase;
using Saves::LocationSave;
using Saves::NpcSave;

class Presets final : public Ecs::Structures::ILocationContainerPresetProvider {
public:
    // Hands out the address of the member, so groups added to the preset before Build are what the
    // processor reads. Null stands for a location that has no preset.
    const LocationContainersDatabase::Preset* GetLocationContainerPreset() override { return has ? &preset : nullptr; }
    LocationContainersDatabase::Preset preset;
    bool has = true;
};

// Records the order it ran in and adds one order of its own.
class Marker final : public INpcLocationProcessor {
public:
    // The ran vector is shared by several markers and kept by reference, so it records their
    // sequence and must outlive them.
    Marker(std::int32_t order, std::string id, std::vector<std::string>& ran) : _order(order), _id(id), _ran(ran) {}
    std::int32_t Order() const override { return _order; }
    void Load(std::vector<CreatureSpawn>& orders) override {
        _ran.push_back(_id);
        // The namespace is needed because this class has a member named Order, which hides the
        // free helper inside its body.
        orders.push_back(SpawnTests::Order(_id, 1, "Marked"));
    }

private:
    std::int32_t _order;
    std::string _id;
    std::vector<std::string>& _ran;
};

struct BuildWorld : SpawnWorld {
    // Without the player's record the character processors add nothing, so tests of them need this
    // one in place.
    BuildWorld() { PlayerRecord(1); }

    // Groups are appended, and the orders come out in the same sequence, which lets tests address
    // them by index.
    void Group(const std::string& id, ETeam team, std::vector<LocationContainersDatabase::CreatureEntry> list) {
        presets.preset.Creatures.push_back({id, team, std::move(list)});
    }
    // The maximum comes before the available count, so Saved("Street", "Mutant", 1, 3) is a record
    // with more available than its maximum.
    static NpcSave Saved(const std::string& group, const std::string& id, std::int16_t max, std::int16_t available,
                         ETeam team = ETeam::Mutants) {
        NpcSave record;
        record.Group = group;
        record.Id = id;
        record.Max = max;
        record.Available = available;
        record.Team = static_cast<std::int32_t>(team);
        return record;
    }
    // A null whereabouts leaves that component off the record, while the state is added even when
    // it is None.
    NpcEntity& Character(const std::string& id, const char* whereabouts, ENpcState state = ENpcState::None) {
        NpcEntity& record = Record(id);
        if (whereabouts != nullptr) record.AddWhereabouts(Plan::LocationId(whereabouts), "Point");
        record.AddNpcState(state);
        return record;
    }
    const std::vector<CreatureSpawn>& Orders() { return game.locationCreatures().List; }
    NpcBuildAndLoadProcessor Processor(std::vector<INpcLocationProcessor*> processors = {}) {
        return NpcBuildAndLoadProcessor({game, presets, random, std::move(processors)});
    }

    Presets presets;
    // These are not passed to Processor by default; a test that wants character orders has to name
    // them.
    UniqueNpcLocationProcessor unique{records, shared};
    IncidentNpcLocationProcessor incident{records, shared};
    FollowerNpcLocationProcessor follower{records, shared};
};

// The upper bound is exclusive: bounds of 2 and 4 can give 2 or 3. Forty seeds are run so that the
// set of results must show both values and no other.
TEST(NpcBuildAndLoadProcessor, AFirstVisitDrawsEachPresetEntryBelowItsMaximum) {
    std::set<std::int32_t> seen;
    for (int seed = 0; seed < 40; ++seed) {
        BuildWorld world;
        // The source is swapped before Processor is called, so the draws in Build come from this
        // seed.
        world.random = Support::Core::SeededRandom(static_cast<std::uint32_t>(seed));
        world.Group("Street", ETeam::Mutants, {{NpcId("Mutant"), 2, 4}, {NpcId("Wolf"), 1, 1}});
        world.Group("Yard", ETeam::Animals, {{NpcId("Wolf"), 0, 0}});
        world.Processor().Build();

        const std::vector<CreatureSpawn>& orders = world.Orders();
        // One order for each preset entry, even for the one with bounds 0 and 0, which stays in
        // the list with nothing to place.
        ASSERT_EQ(orders.size(), 3u);
        EXPECT_EQ(orders[0].Group, "Street");
        EXPECT_EQ(orders[0].Id, NpcId("Mutant"));
        EXPECT_EQ(orders[0].Team, ETeam::Mutants);
        // Maximum is the number drawn and not the preset's upper bound of 4.
        EXPECT_EQ(orders[0].Maximum, orders[0].Available);
        seen.insert(orders[0].Available);
        EXPECT_EQ(orders[1].Available, 1) << "equal bounds give the minimum";
        EXPECT_EQ(orders[2].Group, "Yard");
        EXPECT_EQ(orders[2].Team, ETeam::Animals);
        EXPECT_EQ(orders[2].Available, 0) << "an order of none places nothing";
    }
    EXPECT_EQ(seen, (std::set<std::int32_t>{2, 3})) << "never the maximum";
}

TEST(NpcBuildAndLoadProcessor, ALocationWithoutAPresetStartsWithNoOrders) {
    BuildWorld world;
    world.presets.has = false;
    world.Processor().Build();
    // The list must exist even when it is empty. The assertion also guards Orders, which reads the
    // component.
    ASSERT_TRUE(world.game.hasLocationCreatures());
    EXPECT_TRUE(world.Orders().empty());
}

// Maximum becomes the larger of the two saved numbers: 1 and 3 give 3, while 4 and 0 give 4. An
// order therefore never starts with more available than its maximum.
TEST(NpcBuildAndLoadProcessor, ASaveGivesBackItsCountsWithTheLargerMaximum) {
    BuildWorld world;
    // If Load read the preset as well, this entry would show up as a third order.
    world.Group("Street", ETeam::Mutants, {{NpcId("Wolf"), 5, 5}});
    LocationSave save;
    save.Npc = {BuildWorld::Saved("Street", "Mutant", 1, 3),
                BuildWorld::Saved("Camp", "Bandit", 4, 0, ETeam::Survivors)};
    world.Processor().Load(save);

    const std::vector<CreatureSpawn>& orders = world.Orders();
    ASSERT_EQ(orders.size(), 2u) << "the preset is not read for a saved location";
    EXPECT_EQ(orders[0].Id, NpcId("Mutant"));
    EXPECT_EQ(orders[0].Available, 3);
    EXPECT_EQ(orders[0].Maximum, 3);
    EXPECT_EQ(orders[1].Group, "Camp");
    EXPECT_EQ(orders[1].Team, ETeam::Survivors);
    EXPECT_EQ(orders[1].Available, 0);
    EXPECT_EQ(orders[1].Maximum, 4);
}

// A record in RestoredGroup makes Load drop the saved counts and draw from the preset as on a
// first visit. The bounds 2 and 2 fix the result, so it does not depend on the seed.
TEST(NpcBuildAndLoadProcessor, AnOlderRecordMarkedRestoredIsRebuiltFromThePreset) {
    BuildWorld world;
    world.Group("Street", ETeam::Mutants, {{NpcId("Wolf"), 2, 2}});
    LocationSave save;
    save.Npc = {BuildWorld::Saved(NpcBuildAndLoadProcessor::RestoredGroup, "Mutant", 1, 1)};
    world.Processor().Load(save);
    ASSERT_EQ(world.Orders().size(), 1u);
    EXPECT_EQ(world.Orders()[0].Id, NpcId("Wolf"));
    EXPECT_EQ(world.Orders()[0].Available, 2);
}

TEST(NpcBuildAndLoadProcessor, TheCharactersProcessorsRunByOrderAfterTheCounts) {
    BuildWorld world;
    std::vector<std::string> ran;
    Marker late(500, "Trader", ran), early(0, "Bandit", ran), middle(100, "Dog", ran), tie(100, "Wolf", ran);
    LocationSave save;
    save.Npc = {BuildWorld::Saved("Street", "Mutant", 1, 1)};
    // The processors are handed over out of order, as 500, 0, 100, 100, and must run as 0, 100,
    // 100, 500. Dog and Wolf tie at 100 and keep the sequence in which they were passed, so the
    // sort has to be stable.
    world.Processor({&late, &early, &middle, &tie}).Load(save);
    EXPECT_EQ(ran, (std::vector<std::string>{"Bandit", "Dog", "Wolf", "Trader"}));
    // One order from the save and one from each of the four markers. Mutant at the front shows
    // that the counts are in place before the first processor runs.
    ASSERT_EQ(world.Orders().size(), 5u);
    EXPECT_EQ(world.Orders()[0].Id, NpcId("Mutant"));
}

TEST(NpcLocationProcessors, CharactersHereComeOnceAndAFollowerComesAsAFollower) {
    BuildWorld world;
    world.Character("Trader", "Location.City");
    world.Character("Bandit", "Location.Base");
    world.Character("Dog", "Location.Base", ENpcState::Follow);
    // An incident here for one who lives here anyway and for one who lives elsewhere.
    world.Character("Wolf", "Location.City").AddIncidentWhereabouts(Plan::LocationId("Location.City"), "Nest");
    NpcEntity& visitor = world.Character("Mutant", "Location.Base");
    visitor.AddIncidentWhereabouts(Plan::LocationId("Location.City"), "Nest");
    // A follower also listed by where it lives: one order, as a follower.
    NpcEntity& companion = world.Character("Ghost", "Location.City", ENpcState::Follow);

    // The preset has no groups here, so the whole list comes from the three processors.
    world.Processor({&world.follower, &world.incident, &world.unique}).Build();

    std::vector<std::string> ids;
    for (const CreatureSpawn& order : world.Orders()) {
        ids.push_back(order.Id.ToString());
        EXPECT_EQ(order.Group, "Npc");
        EXPECT_TRUE(order.Unique);
        // Followers are flagged wherever their record says they live: Dog from another location
        // and Ghost from this one.
        EXPECT_EQ(order.IsFollower, order.Id == NpcId("Dog") || order.Id == NpcId("Ghost")) << order.Id.ToString();
    }
    // A multiset ignores the sequence but keeps duplicates, so Wolf, who qualifies by home and by
    // incident, would show if ordered twice. Bandit lives elsewhere with no incident here and must
    // be missing.
    const std::multiset<std::string> got(ids.begin(), ids.end());
    EXPECT_EQ(got, (std::multiset<std::string>{"Trader", "Wolf", "Mutant", "Dog", "Ghost"}));
    EXPECT_EQ(companion.whereabouts().Name, Plan::LocationId("Location.City"));
    // Loading a follower also rewrites its record: Ghost's point changes from "Point" to the
    // follower's point, and Dog's location changes from Base to City.
    EXPECT_EQ(companion.whereabouts().Point, FollowerNpcLocationProcessor::FollowerPoint);
    const NpcEntity& dog = *GetEntityWithNpcId(world.records.Context(), NpcId("Dog"));
    EXPECT_EQ(dog.whereabouts().Name, Plan::LocationId("Location.City")) << "its record says it is here";
}

TEST(NpcLocationProcessors, WithoutAPlayerNoCharacterIsAdded) {
    // A plain SpawnWorld is used because BuildWorld would add the player's record.
    SpawnWorld world;
    Ecs::Npc::NpcContextExtensions::Create(world.contexts.npc(), NpcId("Trader"))
        .AddWhereabouts(Plan::LocationId("Location.City"), "Point");
    UniqueNpcLocationProcessor unique{world.records, world.shared};
    std::vector<CreatureSpawn> orders;
    // Trader's whereabouts name the City, but with no player record there is no location to
    // compare them with, so Load returns without adding anything.
    unique.Load(orders);
    EXPECT_TRUE(orders.empty());
}

} // namespace
} // namespace SpawnTests
