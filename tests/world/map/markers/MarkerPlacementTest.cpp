// Where the markers stand on the screen after a camera update, what an icon view hears of leaving
// the screen, and which of the scene's places is the player's.

#include "MarkerWorld.h"

#include "camera/CameraModel.h"
#include "ecs/Map/MapMatcher.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "world/map/markers/MapIconRefreshPositionSystem.h"
#include "world/map/markers/MarkLocationSelectedSystem.h"
#include "world/map/markers/OutOfScreenIconsSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Ecs::Maps::MapIconRefreshPositionSystem;

// The cases come in pairs a hundredth apart, and the limit itself counts as hidden. x and y give
// the middle of the marker: at y = -20 one 40 high has its upper edge exactly at 0, and at H - 50
// = 750 its lower edge stands at 730.
TEST(MarkerPlacement, AMarkerIsVisibleWhileAnyPartOfItIsBelowTheTopBand) {
    constexpr float W = 1000.0f;
    constexpr float H = 800.0f;
    const struct {
        float x, y, w, h;
        bool visible;
    } cases[] = {
        // 40 units high: visible while y is below H - 50, hidden from there on.
        {500.0f, H - 50.01f, 30.0f, 40.0f, true},
        {500.0f, H - 50.0f, 30.0f, 40.0f, false},
        {500.0f, -19.99f, 30.0f, 40.0f, true},
        {500.0f, -20.0f, 30.0f, 40.0f, false},
        // 30 units wide: visible while x is above -15, and below W + 15.
        {-14.99f, 400.0f, 30.0f, 40.0f, true},
        {-15.0f, 400.0f, 30.0f, 40.0f, false},
        {W + 14.99f, 400.0f, 30.0f, 40.0f, true},
        {W + 15.0f, 400.0f, 30.0f, 40.0f, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MapIconRefreshPositionSystem::IsVisibleRect(c.x, c.y, c.w, c.h, W, H), c.visible)
            << "(" << c.x << ", " << c.y << ")";
    }
}

// The position is clamped to 0..W across and 0..H - 90 = 710 upwards, and the angle gives the
// direction from the clamped point to the place. Down is 0 and right is 90: from (0, 0) to (-100,
// -100) is left and down in equal parts, hence -45.
TEST(MarkerPlacement, AMarkerThatStaysIsHeldAtTheEdgeAndTurnedTowardsItsPlace) {
    constexpr float W = 1000.0f;
    constexpr float H = 800.0f;
    const struct {
        const char* name;
        float x, y;
        float cx, cy, angle;
    } cases[] = {
        {"inside", 300.0f, 200.0f, 300.0f, 200.0f, 0.0f},
        {"off the left edge", -100.0f, 400.0f, 0.0f, 400.0f, -90.0f},
        {"off the right edge", 1200.0f, 400.0f, W, 400.0f, 90.0f},
        {"in the top band", 500.0f, 750.0f, 500.0f, H - 90.0f, -180.0f},
        {"below the bottom", 500.0f, -50.0f, 500.0f, 0.0f, 0.0f},
        {"off a corner", -100.0f, -100.0f, 0.0f, 0.0f, -45.0f},
        {"within a hundredth of the edge", -0.005f, 400.0f, 0.0f, 400.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto placement = MapIconRefreshPositionSystem::GetNonHideablePositionAndRotation(c.x, c.y, W, H);
        EXPECT_FLOAT_EQ(placement.Position.x, c.cx);
        EXPECT_FLOAT_EQ(placement.Position.y, c.cy);
        // The last case is clamped but not turned, where a larger shift to the left gives -90. The
        // sign counts too: straight up is expected as -180, and 180 would fail although it is the
        // same turn.
        EXPECT_NEAR(placement.Angle, c.angle, 1e-3f);
    }
}

// Hears leaving and entering the screen.
class EdgeIcon final : public Platform::Engine::ABehaviour, public Ecs::Maps::IOutOfScreenIcon {
public:
    void OnOutScreen() override { calls.push_back("Out"); }
    void OnInScreen() override { calls.push_back("In"); }
    std::vector<std::string> calls;
};

// No listener systems run in this fixture, so an object is shown or hidden by the camera update or
// by the test itself.
class PlacedMarkers : public ::testing::Test {
protected:
    PlacedMarkers() {
        // The camera keeps the pose it is created with. From there (0, 0, 10) falls on the middle
        // of the canvas, (500, 400), and (100, 0, 10) beyond its right edge.
        Platform::Engine::SceneObject& lens = world.host.CreateObject("Camera");
        lens.AddBehaviour<Platform::Cameras::Camera>().IsMain = true;
    }

    // A marker entity with a 30 × 40 icon whose anchor is at the world point.
    MapEntity& Icon(const std::string& name, const Platform::Vector3& anchor, bool withAnchor = true) {
        Platform::Engine::SceneObject& object = world.host.CreateObject(name);
        auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
        rect.SizeDelta({30.0f, 40.0f});
        auto& icon = object.AddBehaviour<EdgeIcon>();
        MapEntity& entity = world.SceneEntity(name);
        entity.isVisible(true);
        entity.AddIconBehaviour(object.GetBehaviourRefTo(icon), object.GetBehaviourRefTo(rect));
        // Without an anchor the entity lacks the component altogether, which is not the same as an
        // anchor at the origin.
        if (withAnchor) entity.AddActionIconPosition(anchor);
        return entity;
    }
    static Platform::Engine::SceneObject& ObjectOf(MapEntity& entity) {
        return entity.iconBehaviour().Component->Owner();
    }
    static Platform::Vector2 Anchored(MapEntity& entity) {
        return entity.iconBehaviour().Transform.Get()->AnchoredPosition();
    }

    MarkerTests::MarkerWorld world;
    Platform::Engine::EngineTime time;
    Behaviours::HeadlessInput input;
    // Made from world, time and input, and itself needed by placement, so this order of members
    // has to stay.
    Behaviours::CameraModel camera{{world.host, time, input}};
    MapIconRefreshPositionSystem placement{{world.scene, camera}};
    const Platform::Rect canvas{0.0f, 0.0f, 1000.0f, 800.0f};
};

TEST_F(PlacedMarkers, MarkersOnScreenAreShownAtTheirPlaceAndTheOthersHidden) {
    MapEntity& ahead = Icon("Ahead", {0.0f, 0.0f, 10.0f});
    MapEntity& aside = Icon("Aside", {100.0f, 0.0f, 10.0f});
    MapEntity& unplaced = Icon("Unplaced", {}, false);
    // Switched off beforehand, so that finding it active afterwards is the work of the camera
    // update.
    ObjectOf(ahead).SetActive(false);
    placement.CameraUpdate(canvas);

    EXPECT_TRUE(ObjectOf(ahead).ActiveSelf());
    EXPECT_FALSE(ahead.isOutScreen());
    EXPECT_NEAR(Anchored(ahead).x, 500.0f, 1e-3f);
    EXPECT_NEAR(Anchored(ahead).y, 400.0f, 1e-3f);
    EXPECT_FALSE(ObjectOf(aside).ActiveSelf());
    EXPECT_TRUE(aside.isOutScreen());
    EXPECT_TRUE(ObjectOf(unplaced).ActiveSelf()) << "a marker without its anchor is not placed";
    EXPECT_FALSE(unplaced.isOutScreen());

    // An invisible location's marker is placed but not shown.
    ahead.isVisible(false);
    // Switched off by hand, since nothing here reacts to the cleared flag. A placement that went
    // by the screen position alone would switch it on again.
    ObjectOf(ahead).SetActive(false);
    placement.CameraUpdate(canvas);
    EXPECT_FALSE(ObjectOf(ahead).ActiveSelf());
}

TEST_F(PlacedMarkers, AMarkerThatMustNotHideStaysAtTheEdge) {
    MapEntity& aside = Icon("Aside", {100.0f, 0.0f, 10.0f});
    aside.isNonHide(true);
    MapEntity& turned = Icon("Turned", {100.0f, 0.0f, 10.0f});
    turned.isNonHide(true);
    turned.isRotateIfOutScreen(true);
    Ecs::Maps::OutOfScreenIconsSystem edges{world.scene};
    placement.CameraUpdate(canvas);

    for (MapEntity* entity : {&aside, &turned}) {
        // Being held at the edge does not count as being on the screen: the flag is true because
        // the place itself lies outside.
        EXPECT_TRUE(entity->isOutScreen());
        EXPECT_TRUE(ObjectOf(*entity).ActiveSelf());
        EXPECT_FLOAT_EQ(Anchored(*entity).x, 1000.0f);
        EXPECT_NEAR(Anchored(*entity).y, 400.0f, 1e-3f);
    }
    EXPECT_EQ(ObjectOf(aside).LocalRotation(), Platform::Quaternion::Identity());
    // The right edge gives 90 degrees, here about the z axis, so z and w are both about 0.7071.
    const Platform::Quaternion expected = Platform::Quaternion::AngleAxis(90.0f, {0.0f, 0.0f, 1.0f});
    EXPECT_NEAR(ObjectOf(turned).LocalRotation().z, expected.z, 1e-5f);
    EXPECT_NEAR(ObjectOf(turned).LocalRotation().w, expected.w, 1e-5f);

    // The icon view hears of leaving and coming back.
    edges.Execute();
    auto& icon = dynamic_cast<EdgeIcon&>(*turned.iconBehaviour().Component.Get());
    EXPECT_EQ(icon.calls, std::vector<std::string>{"Out"});
    turned.ReplaceActionIconPosition({0.0f, 0.0f, 10.0f});
    // The order matters: the camera update clears the flag, and the edge system then passes the
    // change on to the view.
    placement.CameraUpdate(canvas);
    edges.Execute();
    EXPECT_EQ(icon.calls, (std::vector<std::string>{"Out", "In"}));
}

TEST_F(PlacedMarkers, OnlyMarkersThatStayTellTheirViewOfTheEdge) {
    MapEntity& aside = Icon("Aside", {100.0f, 0.0f, 10.0f});
    Ecs::Maps::OutOfScreenIconsSystem edges{world.scene};
    placement.CameraUpdate(canvas);
    edges.Execute();
    EXPECT_TRUE(dynamic_cast<EdgeIcon&>(*aside.iconBehaviour().Component.Get()).calls.empty());
}

class CurrentPlace : public ::testing::Test {
protected:
    CurrentPlace() {
        for (const char* id : {"Location.Base", "Location.Forest"}) world.SceneEntity(id);
        // The names of all four places begin alike, so it is the type set here that tells the
        // point and the raid from the others.
        MapEntity& camp = world.SceneEntity("Location.Camp");
        camp.ReplaceMapPointType(Ecs::Maps::EMapPointType::Point);
        MapEntity& raid = world.SceneEntity("Location.Raid");
        raid.ReplaceMapPointType(Ecs::Maps::EMapPointType::Raid);
    }
    SharedEntity& Player() { return *world.shared.playerEntity(); }
    // Returns the whole group, so a mark left on the previous place would show up as a second
    // name.
    std::vector<std::string> Current() {
        std::vector<std::string> names;
        for (MapEntity* entity : world.scene.GetGroup(MapMatcher::CurrentLocation()))
            names.push_back(entity->name().Value);
        return names;
    }

    MarkerTests::MarkerWorld world;
    Ecs::Maps::MarkLocationSelectedSystem system{{world.scene}, world.sharedProvider};
};

TEST_F(CurrentPlace, ThePlayersLocationOrPointIsTheCurrentOne) {
    Player().ReplaceLocation(Plan::LocationId("Location.Forest"));
    system.Execute();
    EXPECT_EQ(Current(), std::vector<std::string>{"Location.Forest"});
    Player().ReplaceLocation(Plan::LocationId("Location.Camp"));
    system.Execute();
    EXPECT_EQ(Current(), std::vector<std::string>{"Location.Camp"});
    // A raid place is never marked.
    Player().ReplaceLocation(Plan::LocationId("Location.Raid"));
    system.Execute();
    EXPECT_TRUE(Current().empty());
}

TEST_F(CurrentPlace, OnTheRoadNoPlaceIsCurrent) {
    Player().ReplaceLocation(Plan::LocationId("Location.Forest"));
    system.Execute();
    MapEntity& traveller = *world.scene.CreateEntity();
    // An entity of this name in the scene is enough to put the player on the road. The location
    // set next names a real place, yet Base gets no mark and Forest loses its own.
    traveller.AddName("PlayerPoint");
    Player().ReplaceLocation(Plan::LocationId("Location.Base"));
    system.Execute();
    EXPECT_TRUE(Current().empty());
    // Another Shared entity's location is not the player's.
    traveller.Destroy();
    // The player's own location is Base by now and the traveller is gone, so marking again at this
    // point would mark Base. The empty list shows that the other entity's location did not set it
    // off.
    SharedEntity& other = *world.shared.CreateEntity();
    other.AddLocation(Plan::LocationId("Location.Base"));
    system.Execute();
    EXPECT_TRUE(Current().empty());
}

} // namespace
