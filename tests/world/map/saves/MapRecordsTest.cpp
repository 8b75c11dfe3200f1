// The map records of the locations: written by the save passes of both scenes, read back into the
// location entities at start, forgotten on a reset; the trips under way and the presets.

#include "MapWorldFixture.h"

#include "persistence/saves/location/LocationMapSave.h"
#include "persistence/saves/location/LocationSave.h"
#include "persistence/saves/location/cycle/LocationSaveProvider.h"
#include "persistence/saves/location/cycle/MapSaveProcessors.h"
#include "platform/core/Exception.h"
#include "startup/scenes/LocationsDatabase.h"
#include "world/map/MapLocationSaveProcessor.h"
#include "world/map/RunPathController.h"
#include "world/map/saves/LocationMapSaveDataProcessor.h"
#include "world/map/saves/MapMovementSaveProcessor.h"
#include "world/map/saves/MapPresetSave.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace MapSavesTests {
namespace {

using Ecs::Maps::ELocationTimerTarget;
using Ecs::Maps::EMapPointType;
using Json = nlohmann::ordered_json;
using Saves::LocationMapSave;

// Broken in two ways: the closing brace is missing, and a text stands where a boolean belongs. The
// tests compare the copy under ".bak" with exactly this text.
constexpr const char* Damaged = R"({"IsAvailable": "yes")";

// A record with default values apart from its id. IsAvailable is false in it, which several tests
// build on, whereas a record created by the save pass starts as available.
LocationMapSave Record(const std::string& id) {
    LocationMapSave save;
    save.Id = id;
    return save;
}

TEST(LocationMapSaveJson, ARecordWithoutTimerOrIncidentWritesEveryKeyWithAnEmptyIncident) {
    LocationMapSave save = Record("Location.Forest");
    save.IsAvailable = true;
    save.LootTotal = 1;
    // The whole text is compared, so names, order and number format of the keys are all fixed
    // here. The ordered JSON type keeps the keys in the order they are written; the timer target
    // is stored as a number and the incident as an object with one "_value" key.
    EXPECT_EQ(Json(save).dump(),
              R"({"Id":"Location.Forest","IsAvailable":true,"LootCollectedPercentage":0.0,"LootTotal":1,)"
              R"("TargetTimestamp":0,"TimerTarget":0,"IncidentId":{"_value":""},"IsRecalculatedLootTotal":false})");
}

TEST(TruncateTimestamp, TruncatesTowardZeroAndSaturatesOutOfRange) {
    using Limits = std::numeric_limits<std::int64_t>;
    // Converting a double that does not fit into a 64-bit integer is undefined behaviour in C++,
    // so such input has to be caught before the cast. The last row is the tight one: 2^63 is one
    // above the largest integer, and that largest integer itself rounds to 2^63 as a double, so a
    // plain "greater than" test would let it through.
    const struct {
        double in;
        std::int64_t out;
    } cases[] = {
        {10.9, 10},
        {-10.9, -10},
        {0.0, 0},
        {1'767'000'000.75, 1'767'000'000},
        {std::nan(""), 0},
        {std::numeric_limits<double>::infinity(), Limits::max()},
        {-std::numeric_limits<double>::infinity(), Limits::min()},
        {1e19, Limits::max()},
        {-1e19, Limits::min()},
        {9223372036854775808.0, Limits::max()},
    };
    for (const auto& c : cases) EXPECT_EQ(Saves::TruncateTimestamp(c.in), c.out) << c.in;
}

// ---- The world map's save pass and the location's own save processor.

struct WorldMapPass : ::testing::Test, MapWorld {
    Saves::Location::LocationSaveProcessor locationSave{map};
    Saves::LocationMapSaveDataProvider provider{data, sharedProvider};
    // Built last, since it takes the provider and the address of the processor above. The
    // processor in the list is what copies the state of an entity into its record.
    Saves::LocationMapSaveDataProcessor pass{{provider, map, {&locationSave}, data}, facade};

    // Reads from the data service and not through the provider, whose cache could hide what was
    // really written.
    LocationMapSave Stored(const std::string& id) {
        return data.GetObject<LocationMapSave>(LocationMapSave::ConvertToMapLocation(id));
    }
};

TEST_F(WorldMapPass, CopiesEachLocationsStateIntoItsRecordAndLeavesTheLootAsStored) {
    EXPECT_EQ(pass.Order(), 500);
    MapEntity& forest = Location("Location.Forest");
    forest.isAvailable(false);
    forest.isRecalculateLootTotal(false);
    forest.AddTimerTimestamp(10.9);
    forest.AddTimerTarget(ELocationTimerTarget::Unlock);
    forest.AddIncident(Ecs::Incidents::IncidentId("Incident.Nest"));
    MapEntity& house = Location("Location.House");
    // The stored record contradicts the entity: Record leaves IsAvailable false and an incident is
    // set, while the new entity is available and has no incident. After the pass the entity must
    // have won on both, but the two loot values must be those stored here, because this pass
    // counts no loot.
    LocationMapSave stored = Record("Location.House");
    stored.LootTotal = 9;
    stored.LootCollectedPercentage = 0.5f;
    stored.IncidentId = Ecs::Incidents::IncidentId("Incident.Old");
    provider.Save(stored);
    (void)house;

    pass.Save();

    const LocationMapSave f = Stored("Location.Forest");
    EXPECT_FALSE(f.IsAvailable);
    EXPECT_FALSE(f.IsRecalculatedLootTotal);
    EXPECT_EQ(f.TargetTimestamp, 10) << "whole seconds";
    EXPECT_EQ(f.TimerTarget, ELocationTimerTarget::Unlock);
    EXPECT_EQ(f.IncidentId.Value(), "Incident.Nest");
    EXPECT_EQ(f.LootTotal, 0);
    const LocationMapSave h = Stored("Location.House");
    EXPECT_TRUE(h.IsAvailable) << "a new record starts available";
    EXPECT_TRUE(h.IsRecalculatedLootTotal);
    EXPECT_EQ(h.IncidentId.Value(), "") << "an incident that ended leaves the record";
    EXPECT_EQ(h.LootTotal, 9);
    EXPECT_EQ(h.LootCollectedPercentage, 0.5f);
}

TEST_F(WorldMapPass, ANewRecordIsAvailableAndARecordOfAnUnknownLocationIsLeftAlone) {
    // Neither an entity nor a record exists for this id, so what comes back was made on the spot.
    const LocationMapSave fresh = pass.CreateOrGetSavedMap("Location.Nowhere");
    EXPECT_EQ(fresh.Id, "Location.Nowhere");
    EXPECT_TRUE(fresh.IsAvailable);
    EXPECT_EQ(fresh.LootTotal, 0);

    LocationMapSave save = Record("Location.Nowhere");
    save.LootTotal = 3;
    save.IncidentId = Ecs::Incidents::IncidentId("Incident.Nest");
    // Without an entity there is no state to copy. The processor must leave the record as it came,
    // including the false that Record put into IsAvailable; clearing the incident here would lose
    // data for a location that is merely unknown.
    locationSave.Process(save);
    EXPECT_FALSE(save.IsAvailable);
    EXPECT_EQ(save.IncidentId.Value(), "Incident.Nest");
}

TEST_F(WorldMapPass, ADamagedRecordIsKeptUnderBakAndANewOneTakesItsPlace) {
    Location("Location.Forest");
    data.SetString("Location.Forest.Map", Damaged);
    Platform::LogCapture capture;
    // The damaged text is met while the pass fetches the record to refresh. It has to be copied to
    // the ".bak" key before the new record is written, as both use the same original key and the
    // text would otherwise be lost.
    pass.Save();
    EXPECT_TRUE(Logged(capture, Platform::ELogLevel::Error, "Location.Forest.Map"));
    EXPECT_EQ(data.GetString("Location.Forest.Map.bak"), Damaged);
    EXPECT_TRUE(Stored("Location.Forest").IsAvailable);
}

TEST_F(WorldMapPass, TheProviderCachesItsFirstReadAndClearForgetsAllButTheBase) {
    // GetSave takes no id: it answers for the location the player is in, so the player has to be
    // placed first.
    Player("Location.Forest");
    LocationMapSave save = Record("Location.Forest");
    save.LootTotal = 4;
    provider.Save(save);
    // This first read fills the cache with a total of 4. The later Save writes 5 to the data
    // service, and GetSave still answers 4.
    ASSERT_NE(provider.GetSave(), nullptr);
    save.LootTotal = 5;
    provider.Save(save);
    EXPECT_EQ(provider.GetSave()->LootTotal, 4) << "saving leaves the cache";

    provider.Save(Record("Location.Base"));
    // Refused for the base, and the refusal covers the cache too: neither the stored record nor
    // the cached one of the forest may be touched.
    provider.Clear("Location.Base");
    EXPECT_TRUE(data.Has("Location.Base.Map"));
    EXPECT_EQ(provider.GetSave()->LootTotal, 4);

    provider.Clear("Location.Forest");
    EXPECT_FALSE(data.Has("Location.Forest.Map"));
    // Null proves that the cache went together with the record. Had Clear removed the record
    // alone, the cached total of 4 would still be returned.
    EXPECT_EQ(provider.GetSave(), nullptr);
}

// ---- The loot count of a gameplay scene.

// The loot still in the location, and the share taken against the cached record's total.
class Loot final : public Saves::ILocationLootCounter {
public:
    explicit Loot(Saves::LocationSaveDataProvider& provider) : _provider(provider) {}
    // Counts its own calls, which lets the tests tell a real count from a total taken out of a
    // record.
    std::int32_t CountLocationLoot() override {
        ++counts;
        return left;
    }
    // The share is one minus what is left over the total, held between 0 and 1. With a total of
    // 40, 10 left gives 0.75, and 50 left would give -0.25 and is raised to 0.
    float CollectedPercentage() override {
        const LocationMapSave* save = _provider.GetSavedMap();
        // A total below one means that no count has been made yet. Returning early also avoids a
        // division by zero.
        if (save == nullptr || save->LootTotal < 1) return 0.0f;
        return std::clamp(1.0f - static_cast<float>(left) / static_cast<float>(save->LootTotal), 0.0f, 1.0f);
    }
    std::int32_t left = 0;
    int counts = 0;

private:
    Saves::LocationSaveDataProvider& _provider;
};

struct LootCount : ::testing::Test, MapWorld {
    // The providers answer for the player's location, so the player must be somewhere before a
    // test uses them.
    LootCount() { Player("Location.Forest"); }

    Saves::LocationMapSaveDataProvider mapProvider{data, sharedProvider};
    // Each member from here on is built from the ones above it: this provider takes the map
    // provider, the loot counter takes this provider, and the processor takes both. Reordering
    // them would hand out references to objects not yet built.
    Saves::LocationSaveDataProvider provider{{data, sharedProvider, mapProvider}, map};
    Loot loot{provider};
    Saves::CountLootLocationSaveProcessor count{provider, loot, map};
};

TEST_F(LootCount, TheFirstSaveOfAFirstVisitCountsAtLeastOne) {
    // An empty location gives a total of 1, not 0, because a total below one reads as "not counted
    // yet". Nothing is stored between the two passes, so the second is a first visit as well.
    for (const std::int32_t left : {0, 7}) {
        loot.left = left;
        LocationMapSave save = Record("Location.Forest");
        // These two values are set to the opposite of what is expected, so the checks below prove
        // that Process wrote them.
        save.IsAvailable = false;
        save.LootCollectedPercentage = 0.3f;
        count.Process(save);
        EXPECT_TRUE(save.IsAvailable);
        EXPECT_EQ(save.LootCollectedPercentage, 0.0f);
        EXPECT_EQ(save.LootTotal, std::max(left, 1));
    }
}

TEST_F(LootCount, ALaterSaveOfTheFirstVisitKeepsTheFirstCountAsTheTotal) {
    MapEntity& forest = Location("Location.Forest");
    loot.left = 10;
    LocationMapSave first = Record("Location.Forest");
    count.Process(first);
    EXPECT_EQ(first.LootTotal, 10);
    EXPECT_FALSE(forest.isRecalculateLootTotal()) << "the first count answers the map's recount";
    // Process fills the record it is given and the test stores it. That makes the visit known: the
    // next Process finds the total of 10 here.
    mapProvider.Save(first);

    loot.left = 4;
    LocationMapSave later = Record("Location.Forest");
    count.Process(later);
    // The record passed in started with a total of 0, so the 10 was taken from the stored one.
    // With 4 left the share is 1 - 4/10 = 0.6, and the counter was not asked again.
    EXPECT_EQ(later.LootTotal, 10);
    EXPECT_FLOAT_EQ(later.LootCollectedPercentage, 0.6f);
    EXPECT_EQ(loot.counts, 1);
}

TEST_F(LootCount, ARecountIsDoneOnceAfterItIsAskedForAndTheShareReachesTheEntity) {
    // A new entity starts with its recount flag raised. That is why the stored total of 10 does
    // not survive the first Process below, although the location was visited before.
    MapEntity& forest = Location("Location.Forest");
    LocationMapSave stored = Record("Location.Forest");
    stored.IsAvailable = true;
    stored.LootTotal = 10;
    mapProvider.Save(stored);

    loot.left = 40;
    LocationMapSave save = Record("Location.Forest");
    count.Process(save);
    EXPECT_EQ(loot.counts, 1);
    EXPECT_EQ(save.LootTotal, 40);
    EXPECT_EQ(save.LootCollectedPercentage, 0.0f);
    EXPECT_FALSE(forest.isRecalculateLootTotal());

    const struct {
        std::int32_t left;
        float share;
    } cases[] = {{10, 0.75f}, {50, 0.0f}, {0, 1.0f}};
    // The test stores nothing after the recount, so the 40 has to come from the cached record,
    // which the recount must have updated. Measured against the old total of 10, the first case
    // with 10 left would give a share of 0 instead of 0.75.
    for (const auto& c : cases) {
        loot.left = c.left;
        LocationMapSave next = Record("Location.Forest");
        count.Process(next);
        EXPECT_EQ(next.LootTotal, 40) << "no second recount";
        EXPECT_FLOAT_EQ(next.LootCollectedPercentage, c.share) << c.left;
        // The share goes to the entity as well as into the record, so the map shows the same
        // number without reading the record again.
        EXPECT_FLOAT_EQ(forest.collected().Current, c.share);
        EXPECT_EQ(forest.collected().Limit, 40.0f) << "the limit is the preset's";
    }
    EXPECT_EQ(loot.counts, 1);
}

TEST_F(LootCount, ACachedRecordOfAnUnknownLocationSkipsTheRecountAndTheEntity) {
    LocationMapSave stored = Record("Location.Forest");
    // The recount flag lives on the entity, and this location has none in the map. The stored
    // total of 20 therefore stands, and with 5 left the share is 1 - 5/20 = 0.75.
    stored.LootTotal = 20;
    stored.IsAvailable = false;
    mapProvider.Save(stored);
    loot.left = 5;
    LocationMapSave save = Record("Location.Forest");
    count.Process(save);
    EXPECT_EQ(save.LootTotal, 20);
    EXPECT_FALSE(save.IsAvailable);
    EXPECT_FLOAT_EQ(save.LootCollectedPercentage, 0.75f);
}

TEST_F(LootCount, TheBuildingVersionOfTheCurrentLocationComesFromItsRecord) {
    MapEntity& forest = Location("Location.Forest");
    // The 3 is there to be overwritten. With no scene record to read, Initialize must put the
    // version back to -1 and not leave the old value standing.
    forest.ReplaceBuildingVersionPreset(3);
    Saves::MapBuildingLoadVersionProcessor version{map, sharedProvider, provider};
    version.Initialize();
    EXPECT_EQ(forest.buildingVersionPreset().Value, -1);

    Saves::LocationSave save;
    save.Id = "Location.Forest";
    save.BuildingVersionPreset = -1; // kept in one byte
    data.SetBinaryObject("Location.Forest", save);
    forest.ReplaceBuildingVersionPreset(3);
    // New providers, so that nothing read before the record existed can answer for it.
    Saves::LocationMapSaveDataProvider freshMap{data, sharedProvider};
    Saves::LocationSaveDataProvider fresh{{data, sharedProvider, freshMap}, map};
    Saves::MapBuildingLoadVersionProcessor stored{map, sharedProvider, fresh};
    stored.Initialize();
    // The -1 went through a single unsigned byte and returns as 255. Code that looks for an
    // untouched version has to expect both: -1 without a record, 255 with one.
    EXPECT_EQ(forest.buildingVersionPreset().Value, 255);
}

// ---- The project's reader and writer of the map records.

struct ProjectRecords : ::testing::Test, MapWorld {
    Ecs::Maps::MapLocationSaveProcessor saves{{data}};
};

TEST_F(ProjectRecords, LoadAppliesTheRecordAndGivesALockedLocationWithoutTimerAReset) {
    // A locked location without a timer would have nothing to open it again, so loading gives it a
    // Reset timer. An available one without a timer gets neither timer component. A stored timer
    // is taken over as it is, whether the location is locked or open, and an empty incident id
    // means no incident component at all.
    const struct {
        const char* name;
        bool available;
        std::int64_t target;
        ELocationTimerTarget timer;
        const char* incident;
        bool timed;
        double timestamp;
        ELocationTimerTarget expected;
    } cases[] = {
        {"locked without timer", false, 0, ELocationTimerTarget::None, "", true, 600.0, ELocationTimerTarget::Reset},
        {"available without timer", true, 0, ELocationTimerTarget::None, "", false, 0, ELocationTimerTarget::None},
        {"timed unlock", false, 1'800'000'000, ELocationTimerTarget::Unlock, "Incident.Nest", true, 1'800'000'000.0,
         ELocationTimerTarget::Unlock},
        {"timed lock", true, 1, ELocationTimerTarget::Lock, "", true, 1.0, ELocationTimerTarget::Lock},
    };
    for (const auto& c : cases) {
        // Each case has a location of its own, so components added for one cannot leak into the
        // next.
        const std::string name = std::string("Location.") + c.name;
        MapEntity& location = Location(name);
        LocationMapSave save = Record(name);
        save.IsAvailable = c.available;
        save.LootCollectedPercentage = 0.25f;
        save.TargetTimestamp = c.target;
        save.TimerTarget = c.timer;
        save.IncidentId = Ecs::Incidents::IncidentId(c.incident);
        save.IsRecalculatedLootTotal = false;
        data.SetObject(LocationMapSave::ConvertToMapLocation(name), save);

        saves.Load(location);

        EXPECT_EQ(location.isAvailable(), c.available) << c.name;
        EXPECT_EQ(location.collected().Current, 0.25f) << c.name;
        EXPECT_EQ(location.collected().Limit, 40.0f) << c.name;
        EXPECT_FALSE(location.isRecalculateLootTotal()) << c.name;
        EXPECT_EQ(location.hasIncident(), c.incident[0] != '\0') << c.name;
        // An ASSERT, because the timestamp and target are read further down and exist only on a
        // timed location; the untimed cases leave the loop before that.
        ASSERT_EQ(location.hasTimerTimestamp(), c.timed) << c.name;
        EXPECT_EQ(location.hasTimerTarget(), c.timed) << c.name;
        if (!c.timed) continue;
        EXPECT_EQ(location.timerTimestamp().Timestamp, c.timestamp) << c.name;
        EXPECT_EQ(location.timerTarget().Target, c.expected) << c.name;
    }
}

TEST_F(ProjectRecords, LoadTakesTheBuildingVersionFromTheSceneRecordAndNothingWithoutRecords) {
    MapEntity& forest = Location("Location.Forest");
    saves.Load(forest);
    EXPECT_EQ(forest.buildingVersionPreset().Value, -1);
    EXPECT_TRUE(forest.isAvailable());
    EXPECT_TRUE(forest.isRecalculateLootTotal());
    EXPECT_FALSE(forest.hasTimerTimestamp());

    Saves::LocationSave save;
    save.Id = "Location.Forest";
    // Only the scene record exists in this half. Its building version is applied on its own, and
    // 255 is passed on as stored, without being turned back into -1.
    save.BuildingVersionPreset = 255;
    data.SetBinaryObject("Location.Forest", save);
    saves.Load(forest);
    EXPECT_EQ(forest.buildingVersionPreset().Value, 255);
    EXPECT_TRUE(forest.isAvailable()) << "no map record, nothing more";
}

TEST_F(ProjectRecords, SaveRefreshesAnExistingRecordOnlyAndDeleteForgetsBoth) {
    MapEntity& forest = Location("Location.Forest");
    forest.isAvailable(false);
    forest.ReplaceCollected(0.5f, 40.0f);
    forest.AddTimerTimestamp(1234.9);
    forest.AddTimerTarget(ELocationTimerTarget::Unlock);
    saves.Save(forest);
    EXPECT_FALSE(data.Has("Location.Forest.Map")) << "a location never saved gets no record";

    LocationMapSave stored = Record("Location.Forest");
    // Record and entity disagree on purpose, to show which side wins. Availability, share and
    // timer come from the entity, with 1234.9 cut to 1234. The loot total and the incident stay as
    // stored, although the entity has no incident; the save pass of the world map would have
    // cleared it.
    stored.IsAvailable = true;
    stored.LootTotal = 12;
    stored.IncidentId = Ecs::Incidents::IncidentId("Incident.Nest");
    stored.IsRecalculatedLootTotal = true;
    data.SetObject("Location.Forest.Map", stored);
    saves.Save(forest);
    const auto saved = data.GetObject<LocationMapSave>("Location.Forest.Map");
    EXPECT_FALSE(saved.IsAvailable);
    EXPECT_EQ(saved.LootCollectedPercentage, 0.5f);
    EXPECT_EQ(saved.TargetTimestamp, 1234);
    EXPECT_EQ(saved.TimerTarget, ELocationTimerTarget::Unlock);
    EXPECT_EQ(saved.LootTotal, 12);
    EXPECT_EQ(saved.IncidentId.Value(), "Incident.Nest");
    EXPECT_TRUE(saved.IsRecalculatedLootTotal);

    // Adds the second record, so that Delete has both the binary one and the map one to forget.
    Saves::LocationSave sceneRecord;
    sceneRecord.Id = "Location.Forest";
    data.SetBinaryObject("Location.Forest", sceneRecord);
    forest.isRecalculateLootTotal(false);
    // Delete also puts the entity back to its starting state: available, nothing collected, no
    // timer, and the recount flag, lowered just above, raised again. Removing the records alone
    // would leave the old state on the map, and a later save could write it back.
    saves.Delete(forest);
    EXPECT_FALSE(data.Has("Location.Forest"));
    EXPECT_FALSE(data.Has("Location.Forest.Map"));
    EXPECT_TRUE(forest.isAvailable());
    EXPECT_EQ(forest.collected().Current, 0.0f);
    EXPECT_TRUE(forest.isRecalculateLootTotal());
    EXPECT_FALSE(forest.hasTimerTarget());

    // A reload after the delete finds nothing and leaves the location fresh.
    saves.Load(forest);
    EXPECT_TRUE(forest.isAvailable());
    EXPECT_FALSE(forest.hasTimerTarget());
}

TEST_F(ProjectRecords, ADamagedRecordIsKeptUnderBakAndTheOtherLocationsStillLoad) {
    MapEntity& forest = Location("Location.Forest");
    MapEntity& house = Location("Location.House");
    data.SetString("Location.Forest.Map", Damaged);
    // An ordinary record whose IsAvailable is false by default. It shows that the damaged
    // neighbour did not stop the loading: the house ends up locked, as its record says.
    LocationMapSave locked = Record("Location.House");
    data.SetObject("Location.House.Map", locked);
    Platform::LogCapture capture;

    saves.Load(forest);
    saves.Load(house);
    // Saving needs a readable record to refresh and finds the damaged text again. It must leave
    // the key alone, unlike the save pass of the world map, which puts a new record there.
    saves.Save(forest);

    EXPECT_TRUE(Logged(capture, Platform::ELogLevel::Error, "Location.Forest.Map"));
    EXPECT_EQ(data.GetString("Location.Forest.Map.bak"), Damaged);
    EXPECT_EQ(data.GetString("Location.Forest.Map"), Damaged) << "Save writes no record over it";
    EXPECT_TRUE(forest.isAvailable());
    EXPECT_FALSE(house.isAvailable()) << "the next location loads as usual";
}

// ---- Trips under way.

class Listener final : public Ecs::Maps::IRunPathControllerListener {
public:
    bool Accepts(Ecs::Maps::EMapPointPathType) const override { return true; }
    // Turns a replayed trip into one line of text. The cast drops the fraction of the start time,
    // so a start at 1700000000.5 appears as "Location.Base>Location.Forest 120 1700000000".
    void SetPath(const Plan::LocationId& departure, const Plan::LocationId& destination, std::int32_t duration,
                 bool boost, const Ecs::Maps::PathRef&, double departureTimestamp, const std::string&) override {
        trips.push_back(departure.Value() + ">" + destination.Value() + " " + std::to_string(duration) +
                        (boost ? " boosted " : " ") + std::to_string(static_cast<long long>(departureTimestamp)));
    }
    std::vector<std::string> trips;
};

struct Movements : ::testing::Test, MapWorld {
    Listener listener;
    // Holds the address of the listener above and is itself taken by the processor below, so the
    // three must stay in this order.
    Ecs::Maps::RunPathControllerFacade facadeOfPaths{{{&listener}}};
    Saves::Processors::MapMovementSaveProcessor movement{{scene, data, facadeOfPaths}, facade};

    MapEntity& Path(Ecs::Maps::EMapPointPathType type, const char* from, const char* to, double started,
                    std::int32_t duration, bool boosted) {
        MapEntity* path = scene.CreateEntity();
        // The path itself may be null: the saved record holds the type, both ends, the start, the
        // duration and the boost, and nothing that refers to the path.
        path->AddMapPath(nullptr);
        path->AddMapPathType(type);
        path->AddDeparture(Plan::LocationId(from));
        path->AddDestination(Plan::LocationId(to));
        path->AddDepartureTimestamp(started);
        path->AddMapPathDuration(duration);
        path->isBoosted(boosted);
        return *path;
    }
};

TEST_F(Movements, EveryPathIsSavedInOrderAndReplayedWhenTheMapIsReady) {
    EXPECT_EQ(movement.Order(), 1000);
    Path(Ecs::Maps::EMapPointPathType::Player, "Location.Base", "Location.Forest", 1'700'000'000.5, 120, false);
    Path(Ecs::Maps::EMapPointPathType::MutantAttack, "Location.Forest", "Location.Base", 1'700'000'100.0, 30, true);
    movement.Save();
    // The start keeps its half second here, while the timers in the map records are cut to whole
    // seconds. The entries follow the order in which the paths were created.
    EXPECT_EQ(data.GetString("Player.Movement"),
              R"({"List":[{"Type":0,"Destination":{"_value":"Location.Forest"},"Departure":{"_value":"Location.Base"},)"
              R"("StartedAt":1700000000.5,"Duration":120,"Boosted":false},)"
              R"({"Type":1,"Destination":{"_value":"Location.Base"},"Departure":{"_value":"Location.Forest"},)"
              R"("StartedAt":1700000100.0,"Duration":30,"Boosted":true}]})");

    // The next start reads them and hands them on once the map is initialized, not before.
    Saves::Processors::MapMovementSaveProcessor restarted{{scene, data, facadeOfPaths}, facade};
    // Stands for the next start of the game: a second processor over the same data. Initialize
    // reads the record and joins the save pass, but holds the trips back until the map reports
    // that it is ready.
    restarted.Initialize();
    EXPECT_EQ(facade.registered.back(), &restarted);
    EXPECT_TRUE(listener.trips.empty());
    restarted.OnMapInitialized();
    EXPECT_EQ(listener.trips, (std::vector<std::string>{"Location.Base>Location.Forest 120 1700000000",
                                                        "Location.Forest>Location.Base 30 boosted 1700000100"}));
}

TEST_F(Movements, WithoutAPathThereIsNoRecordAndNothingToReplay) {
    // A list left by an earlier save. With no path under way Save removes the key and does not
    // write an empty list, and the second Save must cope with the key being gone.
    data.SetString("Player.Movement", R"({"List":[]})");
    movement.Save();
    EXPECT_FALSE(data.Has("Player.Movement"));
    movement.Save();
    EXPECT_FALSE(data.Has("Player.Movement"));
    movement.Initialize();
    movement.OnMapInitialized();
    EXPECT_TRUE(listener.trips.empty());
}

TEST_F(Movements, ADamagedRecordIsKeptUnderBakAndReadAsNoTrips) {
    // This is valid JSON with a text where a number belongs, so reading fails on the type and not
    // on the syntax. It must be treated like any other damage: log an error, keep the text under
    // ".bak" and go on without trips.
    data.SetString("Player.Movement", R"({"List":[{"Duration":"long"}]})");
    Platform::LogCapture capture;
    movement.Initialize();
    movement.OnMapInitialized();
    EXPECT_TRUE(Logged(capture, Platform::ELogLevel::Error, "Player.Movement"));
    EXPECT_EQ(data.GetString("Player.Movement.bak"), R"({"List":[{"Duration":"long"}]})");
    EXPECT_TRUE(listener.trips.empty());
    EXPECT_EQ(facade.registered.size(), 1u) << "it still joins the save pass";
}

// ---- Presets.

struct Presets : ::testing::Test, MapWorld {
    Saves::MapPresetSaveProcessor save{{map, data}, facade};
    // Loading also takes the table of locations, which it needs to check whether a stored preset
    // name still exists in the content.
    Saves::MapPresetLoadProcessor load{data, map, locations};
};

TEST_F(Presets, LocationsAndPointsAreListedAndAnEmptyListIsStillWritten) {
    EXPECT_EQ(save.Order(), 20000);
    // Unlike the record of the trips, this one is written even when the map has no locations.
    save.Save();
    EXPECT_EQ(data.GetString("MapPreset"), R"({"List":[]})");

    Location("Location.Forest").ReplaceNextPreset("Location.Forest.B");
    // The raid and the path are created to be left out: the list below holds the ordinary location
    // and the point. The camp was given no next preset, so its next one equals its current one.
    Location("Location.Raid", EMapPointType::Raid);
    Location("Location.Path", EMapPointType::Path);
    Location("Location.Camp", EMapPointType::Point);
    save.Save();
    EXPECT_EQ(data.GetString("MapPreset"),
              R"({"List":[{"Location":"Location.Forest","CurrentPreset":"Location.Forest.A",)"
              R"("NextPreset":"Location.Forest.B"},)"
              R"({"Location":"Location.Camp","CurrentPreset":"Location.Camp.A","NextPreset":"Location.Camp.A"}]})");
}

TEST_F(Presets, LoadGivesTheKnownLocationsTheirPresetsBack) {
    MapEntity& forest = Location("Location.Forest");
    // The unknown location comes first on purpose. It has to be skipped without ending the loop,
    // or the forest after it would not get its presets.
    data.SetString("MapPreset", R"({"List":[{"Location":"Location.Gone","CurrentPreset":"X","NextPreset":"Y"},)"
                                R"({"Location":"Location.Forest","CurrentPreset":"F.1","NextPreset":"F.2"}]})");
    load.Initialize();
    EXPECT_EQ(forest.preset().Name, "F.1");
    EXPECT_EQ(forest.nextPreset().Name, "F.2");

    // A record without the list and one with an empty list mean the same: the presets set by the
    // earlier load stay as they are.
    for (const char* text : {"{}", R"({"List":[]})"}) {
        data.SetString("MapPreset", text);
        load.Initialize();
        EXPECT_EQ(forest.preset().Name, "F.1") << text;
    }
}

// A save written before the content dropped a preset: that name goes back to the location's first
// preset with a warning naming it, every other name is kept, and nothing is refused.
TEST_F(Presets, APresetTheContentNoLongerHasIsResetToTheFirstWithAWarning) {
    struct Case {
        const char* name;
        const char* current;
        const char* next;
        const char* expectedCurrent;
        const char* expectedNext;
        // The start of each expected warning, one for every name that was replaced. Their number
        // is compared with the number of logged warnings, so an extra one fails the test too.
        std::vector<std::string> warned;
    };
    // The two names are judged separately: losing the current preset does not disturb a valid next
    // one, and the other way round. An empty name counts as unknown like any other.
    const Case cases[] = {
        {"both known", "F.1", "F.2", "F.1", "F.2", {}},
        {"the current one gone", "Forest.Gone", "F.2", "Location.Forest.A", "F.2", {"current preset [Forest.Gone]"}},
        {"the next one gone", "F.1", "Forest.Gone", "F.1", "Location.Forest.A", {"next preset [Forest.Gone]"}},
        {"both gone",
         "Old.1",
         "Old.2",
         "Location.Forest.A",
         "Location.Forest.A",
         {"current preset [Old.1]", "next preset [Old.2]"}},
        {"an empty name", "", "F.2", "Location.Forest.A", "F.2", {"current preset []"}},
    };
    MapEntity& forest = Location("Location.Forest");
    // A second location whose names are all valid. It must come through every case unchanged,
    // without a warning of its own.
    MapEntity& camp = Location("Location.Camp", Ecs::Maps::EMapPointType::Point);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both presets are stored anew for each case, so the outcome does not depend on what the
        // previous case left on the entity.
        Saves::MapPresetSave record;
        record.List.push_back({"Location.Forest", c.current, c.next});
        record.List.push_back({"Location.Camp", "Location.Camp.A", "Location.Camp.A"});
        data.SetObject(Saves::MapPresetSave::Key, record);
        Platform::LogCapture capture;
        load.Initialize();
        EXPECT_EQ(forest.preset().Name, c.expectedCurrent);
        EXPECT_EQ(forest.nextPreset().Name, c.expectedNext);
        EXPECT_EQ(camp.preset().Name, "Location.Camp.A");
        EXPECT_EQ(capture.Count(Platform::ELogLevel::Warning), c.warned.size());
        EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 0u);
        for (const std::string& warned : c.warned)
            EXPECT_TRUE(Logged(capture, Platform::ELogLevel::Warning, warned + " of [Location.Forest]")) << warned;
        // What the location's data is then read by finds both.
        const Plan::LocationData& row = *locations.GetLocation("Location.Forest");
        // GetPreset throws on an unknown name, as the end of this test confirms. A stale name left
        // on the entity would therefore fail later, when the data of the location is read.
        EXPECT_NO_THROW((void)row.GetPreset(forest.preset().Name));
        EXPECT_NO_THROW((void)row.GetPreset(forest.nextPreset().Name));
    }
    // The table itself still refuses a name it does not have.
    EXPECT_THROW((void)locations.GetLocation("Location.Forest")->GetPreset("Forest.Gone"), Platform::Exception);
    // HasPreset answers the same question without throwing, which suits a check made before a
    // stored name is used.
    EXPECT_FALSE(locations.GetLocation("Location.Forest")->HasPreset("Forest.Gone"));
}

TEST_F(Presets, ADamagedRecordIsKeptUnderBakAndChangesNothing) {
    MapEntity& forest = Location("Location.Forest");
    // Valid JSON again, but the list is an object instead of an array.
    data.SetString("MapPreset", R"({"List":{"Location":"Location.Forest"}})");
    Platform::LogCapture capture;
    load.Initialize();
    EXPECT_TRUE(Logged(capture, Platform::ELogLevel::Error, "MapPreset"));
    EXPECT_EQ(data.GetString("MapPreset.bak"), R"({"List":{"Location":"Location.Forest"}})");
    // Still the preset from the fixture: nothing out of the damaged record was applied.
    EXPECT_EQ(forest.preset().Name, "Location.Forest.A");
}

} // namespace
} // namespace MapSavesTests
