/*
 * Assembles the fixture that the building tests run on. The constructor defines the layers, sets
 * up the entity indices, puts a main camera in the persistent scene, gives the mode entity its
 * octree and fills the prefab list with templates. A template is a function that dresses an empty
 * root object when it is run, and the catalogue is read from JSON built in memory. The rows and
 * the templates meet by building id, so an id must be spelled alike in both.
 */
#include "BuildingWorld.h"

#include "platform/camera/Camera.h"
#include "platform/render/Renderers.h"
#include "world/building/placement/OctreeExtensions.h"

#include <nlohmann/json.hpp>

namespace Support::Building {

// The directives stay in the bodies: at namespace scope they would reach the building tests compiled
// with this file.
Platform::Di::ObjectTemplate PieceTemplate(bool visualRoot, bool free) {
    using namespace Ecs::Building;
    // Both flags are captured by value, so the returned template stays valid after this call has
    // ended.
    return [visualRoot, free](Platform::Engine::SceneObject& root) {
        auto& prefab = root.AddBehaviour<BuildingPrefabBehaviour>();
        // Centre and half extents: with the centre one unit up and a half height of one, the body
        // spans y from 0 to 2 and stands on the root's origin.
        prefab._body.Bounds = {{0.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 0.1f}};
        prefab._body.Mask = EGroundMask::Wall;
        prefab._surfaceOffset = 0.1f;
        prefab._horizontalGrid = free ? EGridSize::Normal : EGridSize::Wall;
        prefab._verticalGrid = free ? EGridSize::Normal : EGridSize::Large;
        prefab._raycastOffset = !free;
        prefab._atlas = EBuildingAtlas::Stations;
        prefab._mask->push_back(BoundsMaskExpressionNode{false, true, {BoundsMask{{}, EGroundMask::Platform, {}}}});
        Platform::Engine::SceneObject& visual = root.CreateChild("Visual");
        auto& renderer = visual.AddBehaviour<Platform::Render::MeshRenderer>();
        prefab._meshes.push_back(visual.GetBehaviourRefTo<Platform::Render::Renderer>(renderer));
        if (visualRoot) prefab._visualRoot = visual.GetRef();
        root.CreateChild("Kept").Layer(KeptLayer);
    };
}

std::shared_ptr<Ecs::Building::BuildingsDatabaseAsset> Catalogue() {
    using namespace Ecs::Building;
    const nlohmann::json document = {
        {"Buildings",
         {{{"Id", "Wall"},
           {"Type", "Structure"},
           {"IsMovable", true},
           {"IsRotatable", true},
           {"Amount", 2},
           {"Upgrade", "Wall.Stone"},
           {"RemoveType", "ReturnResources"},
           {"ConstructionType", "Wall"}},
          {{"Id", "Floor"}, {"Type", "Structure"}, {"Amount", 100}, {"ConstructionType", "Platform"}},
          {{"Id", "Door"}, {"Type", "Structure"}, {"Amount", 100}, {"ConstructionType", "Door"}},
          {{"Id", "Forge"}, {"Type", "Station"}, {"Amount", 1}, {"RemoveType", "PutInInventory"}},
          {{"Id", "Ghost"}, {"Type", "Structure"}, {"Amount", 1}}}},
        {"BuildingSettings", {{"Tabs", {"Structure", "Station"}}}}};
    return BuildingsDatabaseAsset::Read(document, "buildings.json");
}

BuildingWorld::BuildingWorld() {
    using namespace Ecs::Building;
    layers.Define(BuildingsLayer, "Buildings");
    layers.Define(KeptLayer, "IgnoreNavmeshNotIgnoreVisible");
    // The indices of both contexts are set up before the first entity is created below.
    game.InitializeEntityIndices();
    building.InitializeEntityIndices();
    // The main camera ten units over the origin, looking straight down, kept out of the main scene:
    // the screen's centre is the origin on the ground.
    Platform::Engine::SceneObject& lens = host.PersistentScene().CreateObject("MainCamera");
    lens.LocalPosition({0.0f, 10.0f, 0.0f});
    lens.LocalRotation(Platform::Quaternion::AngleAxis(90.0f, Platform::Vector3::Right()));
    lens.AddBehaviour<Platform::Cameras::Camera>().IsMain = true;
    camera.Initialize();
    BuildingEntity& mode = *building.CreateEntity();
    OctreeExtensions::AddOctree(mode, std::make_shared<BuildingOctree>(1.0f, Platform::Vector3{}, 1.0f, 1.0f));
    for (const char* id : {"Wall", "Door"}) prefabs.Prefabs.push_back({BuildingId(id), PieceTemplate()});
    for (const char* id : {"Floor", "Forge"}) prefabs.Prefabs.push_back({BuildingId(id), PieceTemplate(true, true)});
}

// The body of a destructor runs before the members are destroyed, so the entities go while the
// scene host, the factories and the camera model still exist.
BuildingWorld::~BuildingWorld() { building.DestroyAllEntities(); }

} // namespace Support::Building
