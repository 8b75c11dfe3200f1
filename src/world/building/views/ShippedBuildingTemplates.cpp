#include "world/building/views/ShippedBuildingTemplates.h"

#include "platform/math/Quaternion.h"
#include "platform/physics/LayerTable.h"
#include "platform/render/Renderers.h"
#include "world/building/views/BuildingNavigationSystems.h"
#include "world/stations/plan/StationPlanKinds.h"
#include "world/structures/plan/PlanContent.h"

#include <string>
#include <string_view>
#include <utility>

namespace Ecs::Building {

namespace {

struct PieceShape {
    Platform::Bounds body;
    EGroundMask offers;
    EGroundMask restsOn;
    EMountType mount;
    EGridSize horizontal;
    EGridSize vertical;
    EBuildingAtlas atlas;
};

// A root with the template behaviour, a "Visual" child that is lifted while the piece is edited
// and holds its mesh, and one rule: the body's foot must stand on the kind it rests on.
BuildingPrefabBehaviour& BuildPiece(Platform::Engine::SceneObject& root, const PieceShape& shape) {
    auto& prefab = root.AddBehaviour<BuildingPrefabBehaviour>();
    prefab._body = {shape.body, shape.offers, {}};
    prefab._mountType = shape.mount;
    prefab._horizontalGrid = shape.horizontal;
    prefab._verticalGrid = shape.vertical;
    prefab._atlas = shape.atlas;
    const Platform::Vector3 foot{shape.body.center.x, shape.body.Min().y, shape.body.center.z};
    prefab._mask->push_back(
        {false, true, {BoundsMask{{foot, {shape.body.extents.x, 0.05f, shape.body.extents.z}}, shape.restsOn, {}}}});
    Platform::Engine::SceneObject& visual = root.CreateChild("Visual");
    auto& mesh = visual.AddBehaviour<Platform::Render::MeshRenderer>();
    prefab._meshes.push_back(visual.GetBehaviourRefTo<Platform::Render::Renderer>(mesh));
    prefab._visualRoot = visual.GetRef();
    return prefab;
}

Platform::Di::ObjectTemplate Piece(PieceShape shape) {
    return [shape](Platform::Engine::SceneObject& root) { BuildPiece(root, shape); };
}

// A wall and a door stand alike: on a platform, a wall cell wide.
const PieceShape WallShape{{{0.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 0.1f}},
                           EGroundMask::Wall,
                           EGroundMask::Platform,
                           EMountType::Platform,
                           EGridSize::Wall,
                           EGridSize::Normal,
                           EBuildingAtlas::Default};

// A door: the wall's shape with a leaf hinged at its -x end, lying along the wall when closed.
Platform::Di::ObjectTemplate Door() {
    return [](Platform::Engine::SceneObject& root) {
        BuildingPrefabBehaviour& prefab = BuildPiece(root, WallShape);
        Platform::Engine::SceneObject& pivot = root.CreateChild("Pivot");
        pivot.LocalPosition({-0.5f, 0.0f, 0.0f});
        pivot.LocalRotation(Platform::Quaternion::AngleAxis(90.0f, {0.0f, 1.0f, 0.0f}));
        Platform::Engine::SceneObject& hinge = pivot.CreateChild("Leaf");
        auto& leaf = hinge.AddBehaviour<DoorColliderBehaviour>();
        leaf._door = hinge.GetRef();
        prefab._additionalSettings.push_back(hinge.GetBehaviourRefTo<AEcsBuildingBehaviour>(leaf));
    };
}

// A station piece: the piece's shape, and on its root the structure of a station as a location's
// plan gives one (its "Station" child and the action the player opens it by), written as a plan
// object (see PlanContent.h); built, the piece becomes that station. The text is read here, once,
// so a fault in it stops the start.
Platform::Di::ObjectTemplate StationPiece(PieceShape shape, std::string_view id, std::string_view object) {
    const std::string fileName = "building template " + std::string(id);
    auto plan = std::make_shared<const ::Ecs::Structures::PlanContent>(::Ecs::Structures::PlanContent::Parse(
        R"({"Outdoor": {"Objects": [)" + std::string(object) + "]}}", fileName, Platform::Physics::LayerTable(),
        {&::Stations::StationPlanKinds::Instance()}));
    return [shape, plan, fileName](Platform::Engine::SceneObject& root) {
        Piece(shape)(root);
        plan->BuildObject(root, plan->OutdoorObjects.front(), fileName);
    };
}

// The placed stations stand on the ground, half a unit across, as the base's other stations do.
const PieceShape GroundStationShape{{{0.0f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.5f}},
                                    EGroundMask::Station,
                                    EGroundMask::Ground,
                                    EMountType::Platform,
                                    EGridSize::Small,
                                    EGridSize::Normal,
                                    EBuildingAtlas::Stations};

} // namespace

std::shared_ptr<BuildingPrefabsDatabase> ShippedBuildingTemplates() {
    auto database = std::make_shared<BuildingPrefabsDatabase>();
    database->Prefabs = {
        {BuildingId("Platform.Wood"), Piece({{{0.0f, 0.1f, 0.0f}, {0.5f, 0.1f, 0.5f}},
                                             EGroundMask::Platform,
                                             EGroundMask::Ground,
                                             EMountType::Platform,
                                             EGridSize::Normal,
                                             EGridSize::Small,
                                             EBuildingAtlas::Platform})},
        {BuildingId("Wall.Wood"), Piece(WallShape)},
        {BuildingId("Door.Wood"), Door()},
        // A workbench the player builds is a station of its own beside the plan's, on the ground as
        // the base's other stations: the base's yard is bare ground.
        {BuildingId("Station.Workbench"), StationPiece({{{0.0f, 0.5f, 0.0f}, {0.75f, 0.5f, 0.5f}},
                                                        EGroundMask::Station,
                                                        EGroundMask::Ground,
                                                        EMountType::Platform,
                                                        EGridSize::Small,
                                                        EGridSize::Normal,
                                                        EBuildingAtlas::Stations},
                                                       "Station.Workbench",
                                                       R"({"Kind": "Station", "Name": "Workbench",
                          "Children": [{"Kind": "Station", "Id": "Station.Workbench", "Slots": 2}],
                          "Action": {"Id": "Action.Station", "Offset": [0, 0, 1], "ActionRadius": 1.5}})")},
        {BuildingId("Station.Campfire"), StationPiece(GroundStationShape, "Station.Campfire",
                                                      R"({"Kind": "Station", "Name": "Campfire",
                          "Children": [{"Kind": "Station", "Id": "Station.Campfire", "Slots": 1}],
                          "Action": {"Id": "Action.Station", "Offset": [0, 0, 1], "ActionRadius": 1.5}})")},
        {BuildingId("Station.Chest"), StationPiece(GroundStationShape, "Station.Chest",
                                                   R"({"Kind": "Station", "Name": "Chest",
                          "Children": [{"Kind": "Station", "Id": "Station.Chest", "Slots": 1}],
                          "Action": {"Id": "Action.Chest", "Offset": [0, 0, 1], "ActionRadius": 1.5}})")},
        {BuildingId("Station.WaterFiller"), StationPiece(GroundStationShape, "Station.WaterFiller",
                                                         R"({"Kind": "Station", "Name": "WaterFiller",
                          "Children": [{"Kind": "Station", "Id": "Station.WaterFiller", "Slots": 1}],
                          "Action": {"Id": "Action.Station", "Offset": [0, 0, 1], "ActionRadius": 1.5}})")},
        {BuildingId("Station.DogHouse"), StationPiece(GroundStationShape, "Station.DogHouse",
                                                      R"({"Kind": "Station", "Name": "DogHouse",
                          "Children": [{"Kind": "Station", "Id": "Station.DogHouse", "Slots": 1,
                                        "IsReadyToUse": false}],
                          "Action": {"Id": "Action.Station", "Offset": [0, 0, 1], "ActionRadius": 1.5}})")},
    };
    return database;
}

std::shared_ptr<Ui::SelectBuildingBehaviour> ShippedSelectionFrame() {
    auto frame = std::make_shared<Ui::SelectBuildingBehaviour>();
    frame->_indent = 0.25f;
    frame->_testBounds = {{0.0f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.5f}};
    return frame;
}

} // namespace Ecs::Building
