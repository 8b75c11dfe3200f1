// The map chapter's trips that no step list holds yet: the Base's point until the Base has been
// visited, the House's quest wait, the House's point with the camera brought to the House, the run
// and arrival steps of the House and the Base, and the check that the dog has been healed. Every
// trip step but the Base's point passes at once once the dog has been healed.

#include "progression/tutorial/chapters/map/MapTutorialSteps.h"

#include "MapChapterWorld.h"

#include "camera/CameraModel.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "ui/controls/TouchController.h"
#include "world/map/camera/BuildingCameraModel.h"
#include "world/map/camera/MapConfig.h"

#include <gtest/gtest.h>

#include <string>

namespace Tests::TutorialMap::MapTripStepsTest {
namespace {

using namespace Ecs::Tutorial::MapWorld;
using Ecs::Building::Ui::BuildingCameraModel;
using Platform::Vector3;

inline const std::string BasePoint = "Root.Map.Location.Base";
inline const std::string HousePoint = "Root.Map.Location.House";

// The map's building camera over the world's Game and Building contexts, its target kept inside
// the square of side 10 about the origin.
struct MapCamera {
    explicit MapCamera(MapChapterWorld& world) : game(world.game), building(world.contexts.building()) {
        host.AddScene("MapWorld");
        building.CreateEntity()->AddBuildingSettings(false, Platform::Vector2Int{0, 0},
                                                     Ecs::Building::CameraLimit{{-5.0f, -5.0f}, {5.0f, 5.0f}});
        time.BeginFrame(0.1);
    }
    GameEntity* Target() { return ::GetEntityWithName(game, BuildingCameraModel::Target); }

    GameContext& game;
    BuildingContext& building;
    Platform::Engine::SceneHost host;
    Behaviours::HeadlessInput input;
    Platform::Engine::EngineTime time;
    Ecs::Maps::MapConfig config;
    Behaviours::CameraModel cameras{{host, time, input}};
    Ecs::Building::Ui::MapCameraClampPosition clamp{building};
    Ui::Controls::TouchController touches{input};
    BuildingCameraModel model{{game, cameras, clamp, config, touches, time, input}};
};

class MapTripStepsTest : public MapChapterWorld, public ::testing::Test {
protected:
    void HealDog() { statistics.IncrementValue("DogHealing", 1.0); }
    MapEntity& House(const Vector3& at) {
        MapEntity& house = *map.CreateEntity();
        house.AddName(MapPlaces::House);
        house.AddPosition(at);
        return house;
    }

    MapCamera camera{*this};
};

TEST_F(MapTripStepsTest, TheBasesPointFollowsTheMapWindowUntilTheBaseHasBeenVisited) {
    MapPressBaseTutorialStep step{{dudero, statistics}};
    Element(BasePoint);
    DuderoEntity& mapWindow = Element(MapWindow, false);
    step.Enter();
    EXPECT_TRUE(PointedAt(BasePoint));
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_FALSE(PointedAt(BasePoint)) << "the map window hidden";
    mapWindow.isActive(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_TRUE(PointedAt(BasePoint));
    // A visit is a total of at least 1, not a count.
    statistics.IncrementValue("Location.Visited.Base", 0.5);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    statistics.IncrementValue("Location.Visited.Base", 0.5);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    // The dog healed is no short-cut here.
    statistics.entries.clear();
    HealDog();
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    step.Exit();
    EXPECT_FALSE(PointedAt(BasePoint));
}

TEST_F(MapTripStepsTest, TheHousesQuestWaitGoesBackOnlyInTheHouse) {
    MapWaitCompleteQuest4TutorialStep step{{statistics}, sharedProvider};
    EXPECT_EQ(step.QuestId().Value(), "Quest.4");
    struct Case {
        const char* location;
        bool handedIn;
        bool dogHealed;
        EPathProcessResult result;
    };
    const Case cases[] = {
        {nullptr, false, false, EPathProcessResult::InProgress},
        {"Location.MapWorld", false, false, EPathProcessResult::InProgress},
        {"Location.Base", false, false, EPathProcessResult::InProgress},
        {"Location.House", false, false, EPathProcessResult::Failed},
        {"Location.House", true, false, EPathProcessResult::Success},
        {"Location.House", false, true, EPathProcessResult::Success},
        {"Location.Base", false, true, EPathProcessResult::Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.location != nullptr ? c.location : "no location") +
                     (c.handedIn ? ", handed in" : "") + (c.dogHealed ? ", dog healed" : ""));
        statistics.entries.clear();
        if (c.location != nullptr) PlayerAt(c.location);
        if (c.handedIn) HandIn("Quest.4");
        if (c.dogHealed) HealDog();
        EXPECT_EQ(Play(step), c.result);
    }
}

TEST_F(MapTripStepsTest, TheHousesPointBringsTheCameraToTheHouseClamped) {
    MapPressHouseTutorialStep step{{dudero}, statistics, game, map, camera.model};
    Element(HousePoint);
    camera.model.Initialize();
    ASSERT_NE(camera.Target(), nullptr);
    House({9.0f, 0.0f, 2.0f});
    step.Enter();
    EXPECT_TRUE(PointedAt(HousePoint));
    // Moved to the House and refreshed at once: the refresh clamps it to the camera's limit.
    EXPECT_EQ(camera.Target()->position().Vector, (Vector3{5.0f, 0.0f, 2.0f}));
    step.Exit();
    EXPECT_FALSE(PointedAt(HousePoint));
}

TEST_F(MapTripStepsTest, WithoutTheHouseOrTheCameraTargetTheHousesPointMovesNothing) {
    MapPressHouseTutorialStep step{{dudero}, statistics, game, map, camera.model};
    camera.model.Initialize();
    camera.Target()->ReplacePosition({1.0f, 0.0f, 1.0f});
    step.Enter();
    EXPECT_EQ(camera.Target()->position().Vector, (Vector3{1.0f, 0.0f, 1.0f})) << "no House on the map";
    step.Exit();

    MapEntity& house = *map.CreateEntity();
    house.AddName(MapPlaces::House);
    step.Enter();
    EXPECT_EQ(camera.Target()->position().Vector, (Vector3{1.0f, 0.0f, 1.0f})) << "a House without a place";
    step.Exit();

    house.AddPosition(Vector3{2.0f, 0.0f, 2.0f});
    camera.Target()->Destroy();
    step.Enter();
    EXPECT_EQ(camera.Target(), nullptr);
    step.Exit();
}

TEST_F(MapTripStepsTest, TheDogHealedPassesEveryTripStepOnItsFirstFrame) {
    MapPressHouseTutorialStep pressHouse{{dudero}, statistics, game, map, camera.model};
    MapHousePressRunTutorialStep houseRun{{dudero, map, window.Panel(), sharedProvider}, statistics};
    MapPressEnterHouseTutorialStep enterHouse{{dudero, map, sharedProvider}, statistics};
    MapCheckHouseTutorialStep checkHouse{{statistics}};
    MapBasePressRunTutorialStep baseRun{{dudero, map, window.Panel(), sharedProvider}, statistics};
    MapPressEnterBaseTutorialStep enterBase{{dudero, map, sharedProvider}, statistics};
    // The map shown without a location panel.
    Element(HousePoint);
    Element(MapWindow);
    Element(PanelElement, false);
    struct Case {
        ITutorialStep* step;
        EPathProcessResult alone;
    };
    const Case cases[] = {{&pressHouse, EPathProcessResult::InProgress}, {&houseRun, EPathProcessResult::Failed},
                          {&enterHouse, EPathProcessResult::InProgress}, {&checkHouse, EPathProcessResult::Failed},
                          {&baseRun, EPathProcessResult::Failed},        {&enterBase, EPathProcessResult::InProgress}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step->Id());
        statistics.entries.clear();
        // The quests do not stand in for the dog.
        HandIn("Quest.4");
        HandIn("Quest.7");
        EXPECT_EQ(Play(*c.step), c.alone);
        HealDog();
        EXPECT_EQ(Play(*c.step), EPathProcessResult::Success);
    }
}

} // namespace
} // namespace Tests::TutorialMap::MapTripStepsTest
