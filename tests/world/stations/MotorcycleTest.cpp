// The owned motorcycle: stations built at level 1 once it is bought or when made while owned, and
// its placing at an outlying location's spot, which the base, the city and a location without the
// spot skip, and which stops with the location.

#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"
#include "platform/tasks/Scheduler.h"
#include "support/core/ManualTime.h"
#include "world/stations/keys/EStationType.h"
#include "world/stations/motorcycle/MotorcycleSystems.h"
#include "world/structures/plan/StructureBuilder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace StationsTest {
namespace {

using Stations::EStationType;

// Makes the requested structure once the test lets it, a frame after the request.
class WaitingBuilder final : public Ecs::Structures::IStructureBuilder {
public:
    WaitingBuilder(StructureContext& structures, Platform::Tasks::MainThreadScheduler& scheduler)
        : _structures(structures), _scheduler(scheduler) {}
    // The tests expect placing to go through Instantiate, so a call that lands here fails the test
    // by throwing.
    StructureEntity& Initialize(InstanceId, Ecs::Structures::IStructureBehaviour&, const std::string&) override {
        throw std::logic_error("not used");
    }
    Platform::Tasks::Task<StructureEntity*> Instantiate(InstanceId parentId, std::string name, std::string templateKey,
                                                        Platform::Vector3 localPosition) override {
        // Recorded before the first suspension, so a test can read the request straight after
        // OnLocationLoaded, without running a frame.
        requests.push_back({parentId, name, templateKey, localPosition});
        // The condition reads release afresh when the scheduler checks it. The string parameters
        // are taken by value and live in the coroutine's frame, so they are still valid when the
        // name is put together after the wait.
        co_await _scheduler.WaitUntil([this] { return release; });
        StructureEntity* built = _structures.CreateEntity();
        // A fixed id the tests look up. It lies clear of the spot's 90 and of the small ids
        // Station counts up from 1.
        built->AddId(InstanceId(500));
        built->AddName(name + "." + templateKey);
        // Starts at zero so that a rotation taken from the spot (135) can be told from one that
        // was left alone.
        built->AddRotation(0.0f);
        built->AddStationType(EStationType::Motorcycle);
        co_return built;
    }
    struct Request {
        InstanceId parent;
        std::string name;
        std::string templateKey;
        Platform::Vector3 position;
    };
    std::vector<Request> requests;
    bool release = false;

private:
    StructureContext& _structures;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

struct MotorcycleScene : ::testing::Test {
    // The systems receive references to the contexts, the provider and the builder, so those
    // members have to be declared above them; the order in this initialiser list does not change
    // the order of construction.
    MotorcycleScene()
        : built({structures}, sharedProvider), created({sharedProvider}, structures),
          spawn(Stations::SpawnMotorcycleSystemNeeds{sharedProvider, structures, builder}) {
        structures.InitializeEntityIndices();
        shared.InitializeEntityIndices();
        SharedEntity& player = *shared.CreateEntity();
        player.isPlayer(true);
        // Forest is an outlying location, so placing is possible by default. Tests that need the
        // base or the city move the player with At.
        player.AddCurrentLocation(Plan::LocationId("Location.Forest"));
    }

    // Runs the two level systems, lets the scheduler resume waiting tasks, then runs the systems
    // again. The second pass is what lets a motorcycle made during Update be built within the same
    // call; without it the tests would need another Frame.
    void Frame() {
        built.Execute();
        created.Execute();
        scheduler.Update();
        built.Execute();
        created.Execute();
    }
    StructureEntity& Station(EStationType type) {
        StructureEntity& station = *structures.CreateEntity();
        station.AddId(InstanceId(++ids));
        station.AddStationType(type);
        return station;
    }
    // Takes its name from the system's own constant, so the two cannot drift apart. The id is
    // fixed, so make one spot per test.
    StructureEntity& Spot() {
        StructureEntity& spot = *structures.CreateEntity();
        spot.AddId(InstanceId(90));
        spot.AddName(Stations::SpawnMotorcycleSystem::MotorcyclePositionName);
        spot.AddPosition(Platform::Vector3{1.0f, 2.0f, 3.0f});
        spot.AddRotation(135.0f);
        return spot;
    }
    void At(const char* location) { shared.playerEntity()->ReplaceCurrentLocation(Plan::LocationId(location)); }
    // Asks hasStationLevel before reading the level, so a station without that component gives
    // false.
    static bool BuiltAtOne(StructureEntity& station) {
        return station.isBuilt() && station.hasStationLevel() && station.stationLevel().Value == 1;
    }

    StructureContext structures;
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    CoreTests::ManualTime time;
    Platform::Tasks::MainThreadScheduler scheduler{time};
    WaitingBuilder builder{structures, scheduler};
    Stations::SetMotorcycleBuiltSystem built;
    Stations::MotorcycleCreatedSetLevelSystem created;
    Stations::SpawnMotorcycleSystem spawn;
    int ids = 0;
};

// The first Frame runs with no ownership value set at all, which has to count as not owned. The
// bed shows that the station type limits what a purchase builds.
TEST_F(MotorcycleScene, BuyingItBuildsEveryMotorcycleStationAtLevelOneAtOnce) {
    StructureEntity& motorcycle = Station(EStationType::Motorcycle);
    StructureEntity& bed = Station(EStationType::Bed);
    Frame();
    EXPECT_FALSE(motorcycle.isBuilt());

    shared.ReplaceMotorcycle(true);
    Frame();
    EXPECT_TRUE(BuiltAtOne(motorcycle));
    EXPECT_FALSE(bed.isBuilt());
}

// Covers both routes to a built station. The first exists before ownership turns true; the second
// is made afterwards, when ownership no longer changes, so its creation has to trigger the build.
TEST_F(MotorcycleScene, OneMadeUnownedStaysUnbuiltUntilBoughtAndOneMadeOwnedIsBuilt) {
    shared.ReplaceMotorcycle(false);
    StructureEntity& first = Station(EStationType::Motorcycle);
    Frame();
    EXPECT_FALSE(first.isBuilt());
    EXPECT_FALSE(first.hasStationLevel());

    shared.ReplaceMotorcycle(true);
    Frame();
    EXPECT_TRUE(BuiltAtOne(first));
    StructureEntity& second = Station(EStationType::Motorcycle);
    Frame();
    EXPECT_TRUE(BuiltAtOne(second));
}

TEST_F(MotorcycleScene, AnOutlyingLocationGetsTheMotorcycleAtItsSpotWithTheSpotsRotation) {
    shared.ReplaceMotorcycle(true);
    Spot();
    spawn.OnLocationLoaded();
    ASSERT_EQ(builder.requests.size(), 1u);
    EXPECT_EQ(builder.requests[0].parent, InstanceId(90));
    EXPECT_EQ(builder.requests[0].name, "Station.Motorcycle");
    EXPECT_EQ(builder.requests[0].templateKey, "Station.Motorcycle");
    EXPECT_EQ(builder.requests[0].position, (Platform::Vector3{1.0f, 2.0f, 3.0f}));

    // One Frame covers the rest: Update resumes the builder, the task copies the spot's 135
    // degrees onto the new entity, and the second pass of the systems builds it at level 1.
    builder.release = true;
    Frame();
    ASSERT_TRUE(spawn.Current().IsDone());
    StructureEntity* motorcycle = GetEntityWithId(structures, InstanceId(500));
    ASSERT_NE(motorcycle, nullptr);
    EXPECT_FLOAT_EQ(motorcycle->rotation().Angle, 135.0f);
    EXPECT_TRUE(BuiltAtOne(*motorcycle));
}

// Placing needs ownership, an outlying location and a spot. Each case takes away one of the three
// and keeps the other two, so a failure points at a single condition.
struct SkipCase {
    const char* name;
    const char* location;
    bool owned;
    bool spot;
};

class SkippedPlacing : public MotorcycleScene, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkippedPlacing, PlacesNone) {
    const SkipCase& c = GetParam();
    shared.ReplaceMotorcycle(c.owned);
    At(c.location);
    if (c.spot) Spot();
    spawn.OnLocationLoaded();
    EXPECT_TRUE(builder.requests.empty());
    // No frame has run and release is still false, so the task must have ended without asking the
    // builder for anything.
    EXPECT_TRUE(spawn.Current().IsDone());
}

INSTANTIATE_TEST_SUITE_P(Cases, SkippedPlacing,
                         ::testing::Values(SkipCase{"Base", "Location.Base", true, true},
                                           SkipCase{"City", "Location.City", true, true},
                                           SkipCase{"NoSpot", "Location.Forest", true, false},
                                           SkipCase{"NotOwned", "Location.Forest", false, true}),
                         [](const auto& param) { return std::string(param.param.name); });

// The request is already with the builder when Dispose comes. Releasing it afterwards shows that
// the waiting coroutine is not resumed: otherwise entity 500 would exist.
TEST_F(MotorcycleScene, ThePlacingStopsWhenTheLocationGoes) {
    shared.ReplaceMotorcycle(true);
    Spot();
    spawn.OnLocationLoaded();
    spawn.Dispose();
    builder.release = true;
    Frame();
    EXPECT_EQ(GetEntityWithId(structures, InstanceId(500)), nullptr);
}

// The spot is needed twice, for the request and again for the rotation once the motorcycle exists.
// Losing it in between must not lose the motorcycle: it keeps the builder's angle of 0 and one
// error is logged.
TEST_F(MotorcycleScene, ASpotGoneWhileTheMotorcycleIsMadeLeavesItsRotationWithALog) {
    shared.ReplaceMotorcycle(true);
    StructureEntity& spot = Spot();
    spawn.OnLocationLoaded();
    spot.Destroy();
    builder.release = true;
    // Opened right before the Frame, so the count covers what is logged while the motorcycle is
    // finished.
    Platform::LogCapture capture;
    Frame();
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    StructureEntity* motorcycle = GetEntityWithId(structures, InstanceId(500));
    ASSERT_NE(motorcycle, nullptr);
    EXPECT_FLOAT_EQ(motorcycle->rotation().Angle, 0.0f);
}

} // namespace
} // namespace StationsTest
