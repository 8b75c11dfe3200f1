#pragma once

// A headless world for base building: the Building context with its ground, a small catalogue of a
// wall, a floor, a door and a station with their templates, the map's camera model and a factory.

#include "camera/CameraModel.h"
#include "core/scene/SceneObjectExtensions.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Game/GameContext.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/physics/LayerTable.h"
#include "ui/controls/TouchController.h"
#include "world/building/placement/BuildingFactory.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/building/placement/IBuildingResourcesChecker.h"
#include "world/building/views/BuildingPrefabBehaviour.h"
#include "world/building/views/DynamicMeshBuildingFactory.h"
#include "world/map/camera/BuildingCameraModel.h"
#include "world/map/camera/MapConfig.h"

#include <memory>
#include <string>

namespace Support::Building {

constexpr int BuildingsLayer = 8;
constexpr int KeptLayer = 9;

// A template: a root with the prefab behaviour over a 1 x 2 x 0.2 body, a "Visual" child that is
// its visual root (unless told otherwise) with a mesh renderer, and a "Kept" child on the layer
// that the factory leaves alone. By default it snaps to the wall lattice and drops onto what is
// below; a free piece snaps to whole units and keeps its height.
Platform::Di::ObjectTemplate PieceTemplate(bool visualRoot = true, bool free = false);

// The catalogue: "Wall" (Structure, Wall, Amount 2, upgrades to "Wall.Stone"), "Floor"
// (Structure, Platform), "Door" (Structure, Door), "Forge" (Station) and "Ghost", a row without a
// template. The floor and the forge have free templates.
std::shared_ptr<Ecs::Building::BuildingsDatabaseAsset> Catalogue();

// A checker that pays every new piece from resources and gives no verdict.
struct ResourcesFromStock final : Ecs::Building::IBuildingResourcesChecker {
    Ecs::Building::EBuildingFailingReason CanUpgrade(const Ecs::Building::BuildingId&) override {
        return Ecs::Building::EBuildingFailingReason::FailedDueNotCheckedYet;
    }
    Ecs::Building::EBuildingFailingReason Check(const Ecs::Building::BuildingId&) override {
        return Ecs::Building::EBuildingFailingReason::FailedDueNotCheckedYet;
    }
    Ecs::Building::EBuildingSource GetSource(const Ecs::Building::BuildingId&) override {
        return Ecs::Building::EBuildingSource::Resources;
    }
};

// The building world has its placement octree on a mode entity, as the scene's start gives it; the
// world's pieces are all taken apart at the end.
struct BuildingWorld {
    BuildingWorld();
    ~BuildingWorld();

    Platform::Engine::SceneHost host;
    Platform::Engine::Scene& main = host.AddScene("Main");
    ::Zelk::Extensions::SceneObjectExtensions scenes{{host}};
    Platform::Physics::LayerTable layers;
    Behaviours::HeadlessInput input;
    Platform::Engine::EngineTime time;
    GameContext game;
    BuildingContext building;
    Ecs::Maps::MapConfig config;
    Behaviours::CameraModel cameras{{host, time, input}};
    Ecs::Building::Ui::BuildingCameraClampPosition clamp{building};
    ::Ui::Controls::TouchController touches{input};
    Ecs::Building::Ui::BuildingCameraModel camera{{game, cameras, clamp, config, touches, time, input}};
    std::shared_ptr<Ecs::Building::BuildingsDatabaseAsset> database = Catalogue();
    Ecs::Building::BuildingPrefabsDatabase prefabs;
    ResourcesFromStock resources;
    Ecs::Building::DynamicMeshBuildingFactory meshes{{building, *database}};
    Ecs::Building::BuildingFactory factory{
        {building, prefabs, *database, resources, camera, meshes, host, scenes, layers}};
};

} // namespace Support::Building
