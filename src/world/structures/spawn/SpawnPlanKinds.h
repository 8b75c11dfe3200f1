#pragma once

// Spawn points, starting positions, closed spawners and the spawn child behaviours as a location's
// plan gives them. The plan is read with these kinds (PlanContent::Load).
//
//   an NpcPosition object's "Settings" (without them it is a plain structure):
//     {"Behaviour"?: "SpawnPoint" (the default), "AlarmSpawnPoint", "RaidSpawnPoint" or
//                    "ObsoleteEnemyPosition",
//      "Unique"? (false), "Group"? (""), "Npc"? (""), "IsWaypoint"? (true), "Team"?: [team names] (Alpha),
//      "SpawnMode"? ("Random", "Queue", "RandomQueue" or "Exact"), "Points"?: [point],
//      "Waypoint"?: [{"Position": [x, y, z], "PauseTime"? (0)}], "Outline"? or "Area"?: [[x, y, z], ...],
//      "IsInitialized"? (false, a raid spawn point's)}
//   a ClosedSpawner object's "Settings": {"Size"?: [x, y, z]}; a StartingPosition takes none.
//   point: {"Position": [x, y, z], "Angle"? (0)}, local to the object.
//   An area is local to the spawn point: an "Outline" of at least 3 points, which its shape
//   triangulates, or an "Area" mesh given as its triangles, three corners each; not both.
//
//   children, by name or as {"Kind": name, ...}:
//     "SpawnPoint", "SleepingNpcSpawnPoint", "Stage", "IgnoreCameraFrustumVisibility" (no settings),
//     "SpawnPoints" {"SpawnMode"?, "Points"?: [point]}, "SpawnGroup" {"Group"?, "Team"?: [team names]},
//     "Npc" {"Id"}, "Team" {"Team": [team names]}, "NpcStartLongAnimation" {"Animation", "IsLooped"? (false)},
//     "SpawnNpcMoveToPoint" {"Points"?: [point]}, "Waypoints" {"Path": [{"Position", "PauseTime"?}]},
//     "AreaPoints" {"Outline"? or "Area"?: [[x, y, z], ...]},
//     "SpawnNpcFromStructure" {"NpcList": [ids], "SpawnEveryTime"? (1), "NpcCount"? (1),
//                              "LoopCount"? (1, -1 for no limit), "IsAngry"? (false)},
//     "LockSpawnNpc" {"Type"? ("Operate" or "Signal"), "Operate"?: [operate bits], "IsLock"? (true),
//                     "Signal"? (1)}
//
// A structure takes the group or the named creature, not both, and its positions from its own
// settings or a SpawnPoints child, not both.

#include "world/structures/plan/PlanContent.h"

namespace Ecs::Structures {

class SpawnPlanKinds final : public IPlanKinds {
public:
    // They hold nothing, so one serves every plan.
    static const SpawnPlanKinds& Instance();

    bool MakesStructure(EStructureType kind) const override;
    bool MakesChild(std::string_view kind) const override;
    Platform::Result<> Check(const PlanObjectContent& object) const override;
    bool AddStructure(Platform::Engine::SceneObject& object, const PlanObjectContent& content,
                      std::vector<StructureChildRef>& children, const PlanObjectServices& services) const override;
    StructureChildRef AddChild(Platform::Engine::SceneObject& object, const PlanObjectContent& content,
                               std::size_t slot, const PlanObjectServices& services) const override;

private:
    static bool Add(Platform::Engine::SceneObject& object, const PlanObjectContent& content,
                    std::vector<StructureChildRef>& children);
};

} // namespace Ecs::Structures
