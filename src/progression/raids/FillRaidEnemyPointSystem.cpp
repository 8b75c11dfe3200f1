#include "progression/raids/FillRaidEnemyPointSystem.h"

#include "ai/npc/waypoints/AreaBehaviour.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/SceneObject.h"
#include "services/logging/D.h"
#include "world/structures/spawn/SpawnPointBehaviours.h"

namespace Ecs::Raids {

namespace {

// The area's corners as triangles; none when they do not make whole triangles.
std::shared_ptr<Platform::Engine::Mesh> AreaMesh(const std::vector<Platform::Vector3>& corners) {
    if (corners.empty() || corners.size() % 3 != 0) return nullptr;
    auto mesh = std::make_shared<Platform::Engine::Mesh>();
    std::vector<std::int32_t> triangles;
    for (const Platform::Vector3& corner : corners) {
        triangles.push_back(static_cast<std::int32_t>(mesh->vertices.size()));
        mesh->vertices.push_back(corner);
    }
    mesh->SetTriangles(triangles, 0);
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace

FillRaidEnemyPointSystem::FillRaidEnemyPointSystem(const FillRaidEnemyPointSystemNeeds& needs,
                                                   StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(StructureMatcher::Structure(), Platform::Ecs::GroupEvent::Added)),
      Keeps(needs) {}

bool FillRaidEnemyPointSystem::Filter(StructureEntity* entity) {
    return entity->hasStructure() && entity->structure().Type == ::Ecs::Structures::EStructureType::NpcPosition;
}

void FillRaidEnemyPointSystem::React(std::vector<StructureEntity*>& entities) {
    const std::shared_ptr<const ::Ecs::Structures::BuildingsPreset> preset = _presets.FindBuildingPreset();
    if (preset == nullptr) return;
    for (StructureEntity* structure : entities) {
        if (!structure->hasName() || !structure->hasBehaviour()) continue;
        const ::Ecs::Structures::EnemyPoint point = preset->FindPoint(structure->name().Value);
        if (point.Name.empty()) continue;
        auto* spawn = dynamic_cast<::Ecs::Structures::RaidSpawnPointBehaviour*>(structure->behaviour().Component.Get());
        if (spawn == nullptr) continue;
        spawn->Group = point.GroupId;
        spawn->IsInitialized = true;
        spawn->Npc = ::Ecs::Npc::NpcId();
        spawn->Unique = false;
        spawn->Team = point.Team;
        Platform::Engine::SceneObject& object = spawn->Owner();
        if (!point.Points.empty()) {
            auto& path = object.AddBehaviour<::Zelk::Waypoints::WaypointBehaviour>();
            path.Path = point.Points;
            spawn->Waypoint = object.GetBehaviourRefTo(path);
        }
        if (!point.Area.empty()) {
            std::shared_ptr<Platform::Engine::Mesh> mesh = AreaMesh(point.Area);
            if (mesh == nullptr) {
                D::Error("[FillRaidEnemyPointSystem]",
                         "The area of [" + point.Name + "] is not a list of triangles: the point keeps its path");
            } else {
                auto* area = object.GetBehaviour<::Ecs::Npc::Behaviours::AreaBehaviour>();
                if (area == nullptr) area = &object.AddBehaviour<::Ecs::Npc::Behaviours::AreaBehaviour>();
                Platform::Engine::SceneObject* shape = area->ShapeCreator.Get();
                if (shape == nullptr) {
                    shape = &object.CreateChild("Shape");
                    area->ShapeCreator = shape->GetRef();
                }
                auto* filter = shape->GetBehaviour<Platform::Engine::MeshFilter>();
                if (filter == nullptr) filter = &shape->AddBehaviour<Platform::Engine::MeshFilter>();
                filter->mesh = std::move(mesh);
                spawn->Area = object.GetBehaviourRefTo(*area);
                spawn->IsWaypoint = false;
            }
        }
        spawn->Relink(*structure);
    }
}

} // namespace Ecs::Raids
