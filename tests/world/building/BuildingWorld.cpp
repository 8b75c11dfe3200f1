#include "BuildingWorld.h"

#include "platform/render/Renderers.h"

#include <nlohmann/json.hpp>

namespace Support::Building {

using namespace Ecs::Building;

Platform::Di::ObjectTemplate PieceTemplate(bool visualRoot) {
    return [visualRoot](Platform::Engine::SceneObject& root) {
        auto& prefab = root.AddBehaviour<BuildingPrefabBehaviour>();
        prefab._body.Bounds = {{0.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 0.1f}};
        prefab._body.Mask = EGroundMask::Wall;
        prefab._surfaceOffset = 0.1f;
        prefab._horizontalGrid = EGridSize::Wall;
        prefab._verticalGrid = EGridSize::Large;
        prefab._atlas = EBuildingAtlas::Stations;
        prefab._mask->push_back(BoundsMaskExpressionNode{false, true, {BoundsMask{{}, EGroundMask::Platform, {}}}});
        Platform::Engine::SceneObject& visual = root.CreateChild("Visual");
        auto& renderer = visual.AddBehaviour<Platform::Render::MeshRenderer>();
        prefab._meshes.push_back(visual.GetBehaviourRefTo<Platform::Render::Renderer>(renderer));
        if (visualRoot) prefab._visualRoot = visual.GetRef();
        root.CreateChild("Kept").Layer(KeptLayer);
    };
}

std::shared_ptr<BuildingsDatabaseAsset> Catalogue() {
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
    layers.Define(BuildingsLayer, "Buildings");
    layers.Define(KeptLayer, "IgnoreNavmeshNotIgnoreVisible");
    game.InitializeEntityIndices();
    building.InitializeEntityIndices();
    camera.Initialize();
    for (const char* id : {"Wall", "Floor", "Door", "Forge"})
        prefabs.Prefabs.push_back({BuildingId(id), PieceTemplate()});
}

} // namespace Support::Building
