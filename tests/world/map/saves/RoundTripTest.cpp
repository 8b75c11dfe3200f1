// A location visited, left and the game started again over the same save file: the map finds the
// location as it was left, and the trips under way go on.

#include "MapWorldFixture.h"

#include "core/time/Clock.h"
#include "persistence/saves/location/cycle/LocationSaveCycle.h"
#include "persistence/saves/location/cycle/LocationSaveProvider.h"
#include "persistence/saves/location/cycle/MapSaveProcessors.h"
#include "world/map/MapLocationSaveProcessor.h"
#include "world/map/RunPathController.h"
#include "world/map/saves/LocationMapSaveDataProcessor.h"
#include "world/map/saves/MapMovementSaveProcessor.h"
#include "world/map/saves/MapPresetSave.h"

#include "support/persistence/SaveFileFixture.h"

#include <gtest/gtest.h>

namespace MapSavesTests {
namespace {

using Ecs::Maps::ELocationTimerTarget;

// Plays two sessions over one save file. The first changes a location, passes it through the save
// processors and writes the file; the second builds a new world with the fixture's starting values
// and loads the records into it. The facade's own Save() does nothing but return true, so each
// processor is called by hand, and the order of those calls is part of the test. The clock stands
// still, which keeps elapsed time out of the results.
class Clock final : public Ecs::IClock {
public:
    float Time() const override { return 0; }
    std::int64_t Timestamp() const override { return 1'700'000'000; }
    double RealtimeTimestamp() const override { return 0; }
    std::int64_t GetTimestampWithOffset(float) const override { return 0; }
    std::int32_t GetTimeOffset(std::int64_t) const override { return 0; }
};

// The location's loot as a fixed count left, its share against the cached record.
class Loot final : public Saves::ILocationLootCounter {
public:
    explicit Loot(Saves::LocationSaveDataProvider& provider) : _provider(provider) {}
    std::int32_t CountLocationLoot() override { return left; }
    // With a saved total of 10 and 3 pieces left this gives 1 - 3/10 = 0.7. A missing record or a
    // total below 1 counts as nothing collected, which also keeps the division away from zero.
    float CollectedPercentage() override {
        const Saves::LocationMapSave* save = _provider.GetSavedMap();
        if (save == nullptr || save->LootTotal < 1) return 0.0f;
        return 1.0f - static_cast<float>(left) / static_cast<float>(save->LootTotal);
    }
    // Changed by the test between two saves to stand for loot being taken.
    std::int32_t left = 0;

private:
    Saves::LocationSaveDataProvider& _provider;
};

// Accepts every path type and writes each trip down as destination and duration, such as
// "Location.House 90", so one string comparison covers both.
class Trips final : public Ecs::Maps::IRunPathControllerListener {
public:
    bool Accepts(Ecs::Maps::EMapPointPathType) const override { return true; }
    void SetPath(const Plan::LocationId&, const Plan::LocationId& destination, std::int32_t duration, bool,
                 const Ecs::Maps::PathRef&, double, const std::string&) override {
        trips.push_back(destination.Value() + " " + std::to_string(duration));
    }
    std::vector<std::string> trips;
};

TEST(RoundTrip, AVisitedLocationAndATripUnderWaySurviveARestart) {
    Support::Persistence::SaveFileFixture files;
    {
        // Everything of the first session lives in this block and is gone at its end, so the
        // second can learn of it only through the file.
        auto data = files.Make();
        MapWorld world;
        MapEntity& forest = world.Location("Location.Forest");
        world.Location("Location.House");
        world.Player("Location.Forest");
        world.shared.SetLocationScene(Plan::LocationId("Location.Forest"));

        Clock clock;
        Saves::LocationMapSaveDataProvider mapProvider{*data, world.sharedProvider};
        Saves::LocationSaveDataProvider provider{{*data, world.sharedProvider, mapProvider}, world.map};
        Loot loot{provider};
        Saves::Location::LocationSaveProcessor locationSave{world.map};
        Saves::CountLootLocationSaveProcessor count{provider, loot, world.map};
        Saves::LocationDataProcessor pass{
            {provider, clock, {}, {&locationSave, &count}, *data, world.sharedProvider}, world.facade, world.map};
        Saves::MapPresetSaveProcessor presets{{world.map, *data}, world.facade};

        // The visit: saved once at its start, then again with some loot taken and an incident begun.
        loot.left = 10;
        // This save has to come while 10 pieces are left: that count becomes the total against
        // which the later 3 are measured.
        pass.Save();
        loot.left = 3;
        forest.AddIncident(Ecs::Incidents::IncidentId("Incident.Nest"));
        forest.ReplacePreset("Location.Forest.B");
        pass.Save();
        // The changed preset is stored by its own processor, apart from the location's pass.
        presets.Save();

        // Back on the world map the location is locked until its timer ends, and a trip is under way
        // when the game goes.
        forest.isAvailable(false);
        // The fraction is there on purpose: the value is expected back as 1'700'000'600.0, so it
        // is cut to whole seconds; rounding would give 601.
        forest.AddTimerTimestamp(1'700'000'600.9);
        forest.AddTimerTarget(ELocationTimerTarget::Unlock);
        Saves::LocationMapSaveDataProcessor mapPass{{mapProvider, world.map, {&locationSave}, *data}, world.facade};
        mapPass.Save();
        Trips trips;
        Ecs::Maps::RunPathControllerFacade paths{{{&trips}}};
        Saves::Processors::MapMovementSaveProcessor movement{{world.scene, *data, paths}, world.facade};
        MapEntity& path = *world.scene.CreateEntity();
        // The trip has no path object, so what is restored must come from the destination, type
        // and duration set below.
        path.AddMapPath(nullptr);
        path.AddMapPathType(Ecs::Maps::EMapPointPathType::Player);
        path.AddDestination(Plan::LocationId("Location.House"));
        path.AddMapPathDuration(90);
        movement.Save();
        // Writes the collected records to the file. A failure stops the test here, as the second
        // session would have nothing to read.
        ASSERT_TRUE(data->Save());
    }

    auto data = files.Make();
    data->Load();
    MapWorld world;
    // The fixture starts the forest as available, with preset "Location.Forest.A" and nothing
    // collected, so each value checked below differs from its start and must have been loaded.
    MapEntity& forest = world.Location("Location.Forest");
    MapEntity& house = world.Location("Location.House");
    Ecs::Maps::MapLocationSaveProcessor saves{{*data}};
    saves.Load(forest);
    saves.Load(house);
    Saves::MapPresetLoadProcessor presets{*data, world.map, world.locations};
    // The stored name "Location.Forest.B" is among the forest's rows in the fixture's database,
    // which the preset reader checks names against.
    presets.Initialize();

    EXPECT_FALSE(forest.isAvailable());
    EXPECT_EQ(forest.timerTimestamp().Timestamp, 1'700'000'600.0);
    EXPECT_EQ(forest.timerTarget().Target, ELocationTimerTarget::Unlock);
    EXPECT_EQ(forest.incident().Id.Value(), "Incident.Nest");
    EXPECT_FLOAT_EQ(forest.collected().Current, 0.7f);
    EXPECT_EQ(forest.preset().Name, "Location.Forest.B");
    EXPECT_TRUE(house.isAvailable()) << "a location never visited keeps its start";
    EXPECT_FALSE(house.hasTimerTimestamp());

    // A new recorder, so it can hold only trips started by the second session.
    Trips trips;
    Ecs::Maps::RunPathControllerFacade paths{{{&trips}}};
    Saves::Processors::MapMovementSaveProcessor movement{{world.scene, *data, paths}, world.facade};
    movement.Initialize();
    // Comes after Initialize(), the same order as in a scene, where the map's start follows that
    // of the container.
    movement.OnMapInitialized();
    EXPECT_EQ(trips.trips, (std::vector<std::string>{"Location.House 90"}));
}

} // namespace
} // namespace MapSavesTests
