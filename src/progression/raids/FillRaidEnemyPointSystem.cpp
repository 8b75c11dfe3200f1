/*
 * Hands the data of the building preset to NPC spawn points as their structures appear. A
 * structure passes the filter by type, is matched to a preset point by its name, and has its spawn
 * behaviour filled in before it is linked again. A structure that fails one of these steps is left
 * as it was.
 */
#include "progression/raids/FillRaidEnemyPointSystem.h"

#include "ai/npc/waypoints/AreaBehaviour.h"
#include "core/scene/ShapeCreator.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/engine/SceneObject.h"
#include "world/structures/spawn/SpawnPointBehaviours.h"

namespace Ecs::Raids {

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
        // An empty Name is taken as no match in the preset.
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
            // An area behaviour already on the object is reused, and so is its shape; a child
            // named Shape is made just when the area refers to none.
            auto& area = ::Zelk::Extensions::AddComponentIfNone<::Ecs::Npc::Behaviours::AreaBehaviour>(object);
            ::Zelk::Shapes::ShapeCreator* shape = area.ShapeCreator.Get();
            if (shape == nullptr) {
                shape = &object.CreateChild("Shape").AddBehaviour<::Zelk::Shapes::ShapeCreator>();
                area.ShapeCreator = shape->Owner().GetBehaviourRefTo(*shape);
            }
            shape->InitializeShapeFilter();
            shape->Points = point.Area;
            // A shape taken as it was may already show another outline: it shows this one now.
            shape->UpdateMeshDisplay();
            spawn->Area = object.GetBehaviourRefTo(area);
            // Turns the waypoint flag off even when a path was set above; the Waypoint reference
            // stays.
            spawn->IsWaypoint = false;
        }
        // Comes last so that linking runs on the group, team and patrol set above.
        spawn->Relink(*structure);
    }
}

} // namespace Ecs::Raids
