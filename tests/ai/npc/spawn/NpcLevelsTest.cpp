/*
 * Checks how a creature's level is chosen. A character with its own record keeps the level stored
 * there; for others the player's level is multiplied by a low and a high factor, a number is drawn
 * between the two results and rounded half to even. The factors come from range providers: the
 * regular one looks at the current incident and then at the location's row, the raid one at the
 * entry being played, and both fall back to 1 and 1, which means the player's level. The provider
 * tests fix the range and script the draw, so bounds and rounding are checked apart from the
 * lookup.
 */
#include "ai/npc/spawn/NpcLevels.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Raid/RaidContext.h"
#include "ecs/Raid/RaidEntity.h"

#include "SpawnWorld.h"
#include "platform/core/Exception.h"
#include "startup/scenes/LocationsDatabase.h"
#include "support/core/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace SpawnTests {
namespace {

using Ecs::Npc::NpcLevelProvider;
using Ecs::Npc::RaidNpcLevelRangeProvider;
using Ecs::Npc::RegularNpcLevelRangeProvider;

// Returns the factors it was given, so a level test needs no location, incident or raid.
class FixedRange final : public Ecs::Npc::INpcLevelRangeProvider {
public:
    explicit FixedRange(std::pair<float, float> range) : _range(range) {}
    std::pair<float, float> GetLevelsRange() override { return _range; }

private:
    std::pair<float, float> _range;
};

// The player's record is left out as well: the path that draws a level throws without it, so
// getting 7 shows that the character's own record is consulted first.
TEST(NpcLevelProvider, ANamedCharacterKeepsItsOwnLevel) {
    SpawnWorld world;
    world.Record("Trader").ReplaceLevel(7);
    FixedRange range{{0.5f, 1.5f}};
    Support::Core::ScriptedRandom random; // nothing is drawn
    NpcLevelProvider levels{{world.records, world.shared, random}, {&range}};
    EXPECT_EQ(levels.GetLevel(NpcId("Trader")), 7);
    EXPECT_EQ(random.FloatCalls(), 0);
}

TEST(NpcLevelProvider, OthersAreDrawnAroundThePlayersLevelAndRoundedHalfToEven) {
    struct Case {
        const char* name;
        std::pair<float, float> range;
        std::int32_t playerLevel;
        float draw;
        float low;
        float high;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"the low end", {0.5f, 1.5f}, 1, 1.0f, 1.0f, 1.5f, 1},
        {"just under the half", {0.5f, 1.5f}, 1, 1.49f, 1.0f, 1.5f, 1},
        {"exactly the half", {0.5f, 1.5f}, 1, 1.5f, 1.0f, 1.5f, 2},
        {"a half rounds to even", {0.5f, 1.0f}, 5, 2.5f, 2.5f, 5.0f, 2},
        {"another half rounds to even", {0.5f, 1.0f}, 7, 3.5f, 3.5f, 7.0f, 4},
        {"never below 1", {0.0f, 0.1f}, 3, 1.0f, 1.0f, 1.0f, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SpawnWorld world;
        world.PlayerRecord(test.playerLevel);
        FixedRange range{test.range};
        // A single scripted float is enough, because a level takes one draw.
        Support::Core::ScriptedRandom random{{}, {test.draw}};
        NpcLevelProvider levels{{world.records, world.shared, random}, {&range}};
        EXPECT_EQ(levels.GetLevel(NpcId("Mutant")), test.expected);
        // The bounds are checked as well as the result, since the scripted draw would hide a wrong
        // multiplication.
        EXPECT_FLOAT_EQ(random.LastMin(), test.low);
        EXPECT_FLOAT_EQ(random.LastMax(), test.high);
    }
}

// The City's kind binds no range provider: its creatures come at the player's level.
TEST(NpcLevelProvider, ASceneKindWithoutARangeProviderMakesCreaturesAtThePlayersLevel) {
    SpawnWorld world;
    world.PlayerRecord(4);
    Support::Core::ScriptedRandom random{{}, {4.0f}};
    // An empty provider list acts like factors of 1 and 1. The draw still takes place, with both
    // bounds at 4 for a player of level 4.
    NpcLevelProvider levels{{world.records, world.shared, random}, {}};
    EXPECT_EQ(levels.GetLevel(NpcId("Mutant")), 4);
    EXPECT_FLOAT_EQ(random.LastMin(), 4.0f);
    EXPECT_FLOAT_EQ(random.LastMax(), 4.0f);
}

// The value is clamped before conversion, because turning a float outside the int range into an
// int is undefined in C++; 1e12 is far above the limit of 2147483647. The last check gives 0,
// which shows that the floor of 1 belongs to the bounds in GetLevel and not to the rounding.
TEST(NpcLevelProvider, TheRoundedLevelStaysInsideTheIntRange) {
    EXPECT_EQ(NpcLevelProvider::RoundLevel(1e12f), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(NpcLevelProvider::RoundLevel(-1e12f), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(NpcLevelProvider::RoundLevel(0.5f), 0);
}

// With no level to multiply, GetLevel throws and does not fall back to a default.
TEST(NpcLevelProvider, WithoutThePlayersRecordThereIsNoLevelToDrawFrom) {
    SpawnWorld world;
    FixedRange range{{1.0f, 1.0f}};
    NpcLevelProvider levels{{world.records, world.shared, world.random}, {&range}};
    EXPECT_THROW(levels.GetLevel(NpcId("Mutant")), Platform::Exception);
}

TEST(NpcLevelRanges, TheRegularRangeIsTheCurrentLocationsRow) {
    SpawnWorld world;
    Plan::LocationsDatabase locations;
    Plan::LocationData city;
    city.Id = Plan::LocationId("Location.City");
    city.MinEnemyLevelMultiplier = 0.8f;
    city.MaxEnemyLevelMultiplier = 1.25f;
    locations.Locations.push_back(city);
    ::Shared::IncidentContextProvider incidents{world.contexts};
    // One provider object serves the three checks, so it has to look up the current location on
    // each call and cannot keep the first answer.
    RegularNpcLevelRangeProvider regular{world.shared, locations, incidents};

    EXPECT_EQ(regular.GetLevelsRange(), (std::pair<float, float>{1.0f, 1.0f})); // no location loaded yet
    world.contexts.shared().SetLocationScene(Plan::LocationId("Location.City"));
    EXPECT_EQ(regular.GetLevelsRange(), (std::pair<float, float>{0.8f, 1.25f}));
    // A location the table does not list is treated like no location at all: factors of 1 and 1.
    world.contexts.shared().ReplaceLocationScene(Plan::LocationId("Location.Nowhere"));
    EXPECT_EQ(regular.GetLevelsRange(), (std::pair<float, float>{1.0f, 1.0f}));
}

TEST(NpcLevelRanges, TheCurrentIncidentsRangeComesFirst) {
    SpawnWorld world;
    Plan::LocationsDatabase locations;
    Plan::LocationData city;
    city.Id = Plan::LocationId("Location.City");
    city.MinEnemyLevelMultiplier = 0.8f;
    city.MaxEnemyLevelMultiplier = 1.25f;
    locations.Locations.push_back(city);
    world.contexts.shared().SetLocationScene(Plan::LocationId("Location.City"));
    ::Shared::IncidentContextProvider incidents{world.contexts};
    RegularNpcLevelRangeProvider regular{world.shared, locations, incidents};

    // The incident goes through three states: a range without the current flag, both, then the
    // flag without a range. Only the middle one overrides the location. In the last the location's
    // 0.8 and 1.25 return, not the neutral 1 and 1.
    IncidentEntity& nest = *world.contexts.incident().CreateEntity();
    nest.AddEnemyLevelMultiplier(1.5f, 2.0f);
    EXPECT_EQ(regular.GetLevelsRange(), (std::pair<float, float>{0.8f, 1.25f})) << "not the current incident";
    nest.isCurrentIncident(true);
    EXPECT_EQ(regular.GetLevelsRange(), (std::pair<float, float>{1.5f, 2.0f}));
    nest.RemoveEnemyLevelMultiplier();
    EXPECT_EQ(regular.GetLevelsRange(), (std::pair<float, float>{0.8f, 1.25f})) << "a current incident without a range";
}

TEST(NpcLevelRanges, ARaidWithoutARaidMakesCreaturesAtThePlayersLevel) {
    SpawnWorld world;
    world.PlayerRecord(6);
    ::Shared::RaidContextProvider raids{world.contexts};
    RaidNpcLevelRangeProvider raid{raids};
    NpcLevelProvider levels{{world.records, world.shared, world.random}, {&raid}};
    // No raid entry exists, so the factors are 1 and 1 and both bounds are 6. That makes the
    // result certain even with an unscripted random source.
    EXPECT_EQ(levels.GetLevel(NpcId("Mutant")), 6);
    // An entry that is not being played gives no range either.
    RaidEntity& entry = *world.contexts.raid().CreateEntity();
    entry.AddLevelsRange(2.0f, 3.0f);
    EXPECT_EQ(raid.GetLevelsRange(), (std::pair<float, float>{1.0f, 1.0f}));
}

TEST(NpcLevelRanges, ARaidTakesTheRangeOfTheEntryBeingPlayed) {
    SpawnWorld world;
    ::Shared::RaidContextProvider raids{world.contexts};
    RaidNpcLevelRangeProvider raid{raids};
    // Created first and given a different range, so a lookup that took the first entry without
    // checking the flag would return 4 and 5.
    RaidEntity& other = *world.contexts.raid().CreateEntity();
    other.AddLevelsRange(4.0f, 5.0f);
    RaidEntity& entry = *world.contexts.raid().CreateEntity();
    entry.AddLevelsRange(0.5f, 1.5f);
    entry.isCurrent(true);
    EXPECT_EQ(raid.GetLevelsRange(), (std::pair<float, float>{0.5f, 1.5f}));
}

} // namespace
} // namespace SpawnTests
