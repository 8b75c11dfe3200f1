// The convoy location's marker on the world map: shown and placed while a convoy runs, else only
// while the player stands at it; a point the map lacks leaves the marker where it is.

#include "progression/incidents/ConvoyMapSystems.h"

#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/LogSink.h"
#include "progression/incidents/IncidentContextExtensions.h"

#include <gtest/gtest.h>

#include <string>

namespace ConvoyMapSystemsTest {
namespace {

using namespace Ecs::Incidents;
using X = IncidentContextExtensions;

constexpr const char* Convoy = "Location.Convoy";

// Members are built in the order they are declared and the constructor body runs last, so the
// marker and the system already exist when the body names and places the marker. The entries
// differ in x, with the marker at 1, the bridge at 10 and the ford at 30, so x alone tells where
// the marker went.
struct MapScene {
    MapScene() {
        SharedEntity& player = *contexts.shared().CreateEntity();
        player.isPlayer(true);
        player.AddCurrentLocation(Plan::LocationId("Location.MapWorld"));
        player.AddLocation(Plan::LocationId("Location.Base"));
        marker.AddName(Convoy);
        marker.AddPosition(Platform::Vector3{1.0f, 0.0f, 1.0f});
        Point("Point.Bridge", {10.0f, 0.0f, 20.0f});
        Point("Point.Ford", {30.0f, 0.0f, 5.0f});
    }

    MapEntity& Point(const std::string& name, Platform::Vector3 position) {
        MapEntity& point = *scene.CreateEntity();
        point.AddName(name);
        point.AddPosition(position);
        return point;
    }

    // The leading true goes with a place given by point id; a false there goes with a whole
    // location, as in the camping test below. The location is the convoy's whatever the incident's
    // type.
    IncidentEntity& Make(const std::string& id, EIncidentType type, const std::string& pointId) {
        IncidentEntity& incident = *contexts.incident().CreateEntity();
        incident.AddIncidentId(IncidentId(id));
        incident.AddIncidentType(type);
        incident.AddIncidentState(EIncidentState::None, EIncidentState::None);
        incident.AddLocations(std::vector<IncidentLocation>{{true, pointId, Plan::LocationId(Convoy)}});
        return incident;
    }

    void PlayerAt(const char* place) {
        contexts.shared().playerEntity()->ReplaceLocation(Plan::LocationId(std::string(place)));
    }
    float MarkerX() const { return marker.position().Vector.x; }

    ::Contexts contexts;
    // The map scene's own Map context, apart from the project's.
    MapContext& scene = contexts.map();
    Shared::IncidentContextProvider incidents{contexts};
    Shared::SharedContextProvider shared{contexts.shared()};
    // It has no name until the constructor body adds one, so the system has to find the marker
    // after its own construction.
    MapEntity& marker = *scene.CreateEntity();
    ChangeConvoyLocationVisibilitySystem system{scene, incidents, shared};
};

TEST(ConvoyMapSystemsTest, ARunningConvoyShowsTheMarkerAtItsPoint) {
    struct Case {
        EIncidentState state;
        bool running;
    };
    // Success and Failed still count as running here: the marker stays with a finished convoy
    // until its cooldown begins.
    const Case cases[] = {
        {EIncidentState::Started, true}, {EIncidentState::InProgress, true}, {EIncidentState::Dropped, true},
        {EIncidentState::Success, true}, {EIncidentState::Failed, true},     {EIncidentState::Cooldown, false},
        {EIncidentState::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.state));
        // Each state gets a fresh scene, since a marker moved by one case would stay at x 10 and
        // spoil the 1 expected for Cooldown and None.
        MapScene map;
        IncidentEntity& convoy = map.Make("Convoy", EIncidentType::Escort, "Point.Bridge");
        convoy.ReplaceIncidentState(EIncidentState::None, c.state);
        map.system.Execute();
        EXPECT_EQ(map.marker.isVisible(), c.running);
        EXPECT_EQ(map.MarkerX(), c.running ? 10.0f : 1.0f);
    }
}

// A started nest sits at the ford under the convoy's own location, yet it neither shows the marker
// nor moves it to x 30: the incident's type decides, not its location.
TEST(ConvoyMapSystemsTest, WithoutARunningConvoyTheMarkerShowsOnlyWhileThePlayerStandsThere) {
    MapScene map;
    IncidentEntity& nest = map.Make("Nest", EIncidentType::Nest, "Point.Ford");
    X::SetIncidentState(nest, EIncidentState::Started);
    map.system.OnMapInitialized();
    EXPECT_FALSE(map.marker.isVisible());
    EXPECT_EQ(map.MarkerX(), 1.0f);

    map.PlayerAt(Convoy);
    map.system.OnMapInitialized();
    EXPECT_TRUE(map.marker.isVisible());
    EXPECT_EQ(map.MarkerX(), 1.0f);
}

TEST(ConvoyMapSystemsTest, TheOnlyConvoyCoolingDownHidesTheMarkerUnlessThePlayerStandsThere) {
    for (const char* place : {"Location.Base", Convoy}) {
        SCOPED_TRACE(place);
        MapScene map;
        map.PlayerAt(place);
        IncidentEntity& convoy = map.Make("Convoy", EIncidentType::Escort, "Point.Bridge");
        X::SetIncidentState(convoy, EIncidentState::InProgress);
        map.system.Execute();
        // Without this, the hidden marker expected for the base could simply be one that had not
        // been shown yet.
        ASSERT_TRUE(map.marker.isVisible());
        X::SetIncidentState(convoy, EIncidentState::Success);
        X::SetIncidentState(convoy, EIncidentState::Cooldown);
        // With the convoy cooling down, the second run falls back on the player's place: hidden
        // for the base, shown for the convoy's location.
        map.system.Execute();
        EXPECT_EQ(map.marker.isVisible(), std::string(place) == Convoy);
        // The marker stays where the convoy left it.
        EXPECT_EQ(map.MarkerX(), 10.0f);
    }
}

// Old comes first but is cooling down, so it is passed over. First is created before Second yet
// started after it, so x 30, the ford, shows that creation order counts and not starting order;
// Old or Second would have given 10.
TEST(ConvoyMapSystemsTest, TheFirstRunningConvoyInEntityOrderPlacesTheMarker) {
    MapScene map;
    IncidentEntity& over = map.Make("Old", EIncidentType::Escort, "Point.Bridge");
    IncidentEntity& first = map.Make("First", EIncidentType::Escort, "Point.Ford");
    IncidentEntity& second = map.Make("Second", EIncidentType::Escort, "Point.Bridge");
    X::SetIncidentState(over, EIncidentState::Cooldown);
    X::SetIncidentState(second, EIncidentState::Started);
    X::SetIncidentState(first, EIncidentState::Started);
    map.system.Execute();
    EXPECT_TRUE(map.marker.isVisible());
    EXPECT_EQ(map.MarkerX(), 30.0f);
}

TEST(ConvoyMapSystemsTest, AConvoyCampedAtAWholeLocationSitsOnThatLocationsMapEntry) {
    struct Case {
        const char* location;
        float x;
    };
    // The shipped convoy camps at its own location, whose entry is the marker itself.
    const Case cases[] = {{"Location.City", 18.0f}, {Convoy, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        MapScene map;
        map.Point("Location.City", {18.0f, 0.0f, 6.0f});
        IncidentEntity& convoy = map.Make("Convoy", EIncidentType::Escort, "");
        // With false and an empty point, the location's name is looked up among the map entries:
        // Location.City gives x 18. For the convoy's own location the entry found is the marker,
        // so x stays 1.
        convoy.ReplaceLocations(std::vector<IncidentLocation>{{false, "", Plan::LocationId(c.location)}});
        Platform::LogCapture log;
        X::SetIncidentState(convoy, EIncidentState::Started);
        map.system.Execute();
        EXPECT_TRUE(map.marker.isVisible());
        EXPECT_EQ(map.MarkerX(), c.x);
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 0u);
    }
}

// Showing and placing are separate: a running convoy turns the marker on even when its point can't
// be found. An empty point with the leading true is an error and doesn't fall back to the
// location's entry, unlike the empty point with false in the test above.
TEST(ConvoyMapSystemsTest, APointTheMapLacksLeavesTheMarkerWhereItIsWithOneError) {
    struct Case {
        const char* name;
        const char* pointId;
        bool noLocations;
    };
    const Case cases[] = {
        {"a point the map lacks", "Point.Gone", false},
        {"an empty point", "", false},
        {"no locations", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapScene map;
        IncidentEntity& convoy = map.Make("Convoy", EIncidentType::Escort, c.pointId);
        if (c.noLocations) convoy.ReplaceLocations(std::vector<IncidentLocation>{});
        Platform::LogCapture log;
        X::SetIncidentState(convoy, EIncidentState::Started);
        map.system.Execute();
        EXPECT_TRUE(map.marker.isVisible());
        EXPECT_EQ(map.MarkerX(), 1.0f);
        ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        EXPECT_NE(log.Lines()[0].text.find("Convoy"), std::string::npos);
        // Searching for an empty string succeeds in any text, so the check is made only where
        // there is an id to find.
        if (*c.pointId != '\0') {
            EXPECT_NE(log.Lines()[0].text.find(c.pointId), std::string::npos);
        }
    }
}

TEST(ConvoyMapSystemsTest, AMapWithoutTheConvoyLocationIsLeftAlone) {
    MapScene map;
    // The marker reference isn't read again after this. The started convoy gives the system a
    // reason to place a marker, and both of its entry points must cope with finding none, without
    // logging an error.
    map.marker.Destroy();
    IncidentEntity& convoy = map.Make("Convoy", EIncidentType::Escort, "Point.Bridge");
    Platform::LogCapture log;
    X::SetIncidentState(convoy, EIncidentState::Started);
    map.system.Execute();
    map.system.OnMapInitialized();
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 0u);
}

} // namespace

} // namespace ConvoyMapSystemsTest
