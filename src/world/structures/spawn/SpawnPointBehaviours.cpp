/*
 * Turns spawn settings held in scene objects into components on a structure entity. On Link a
 * behaviour remembers its entity, which Save, Load and Unlink rely on later, then writes who
 * spawns, where, and along which path or area. Positions are converted from object space to world
 * space at that moment, so the entity receives a snapshot of the poses. The alarm and raid
 * variants reuse the same steps but add a lock or hold the spawn data back, while the closed
 * spawner drives a gate from the entity's signal.
 */
#include "world/structures/spawn/SpawnPointBehaviours.h"

#include "ecs/Structure/StructureEntity.h"
#include "platform/engine/WorldPose.h"
#include "world/structures/plan/PersistentExtensions.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/plan/StructureTransforms.h"

#include <memory>

namespace Zelk::Waypoints {

// Path points are local to the owner, so the matrix is built from its pose on each call; pause
// times pass through unchanged and an empty path gives an empty result.
std::vector<Ecs::Npc::Behaviours::WaypointPointEntry> WaypointBehaviour::GetPath() const {
    const Platform::Matrix4x4 matrix = Ecs::Structures::LocalToWorld(Platform::Engine::PoseOf(Owner()));
    std::vector<Ecs::Npc::Behaviours::WaypointPointEntry> world;
    world.reserve(Path.size());
    for (const auto& point : Path)
        world.push_back({Ecs::Structures::TransformPoint(matrix, point.Position), point.PauseTime});
    return world;
}

} // namespace Zelk::Waypoints

namespace Ecs::Structures {

// Keeps only the yaw of the object's rotation, since a point entry carries a single angle.
PointEntry WorldPoint(const Platform::Engine::SceneObject& object) {
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(object);
    return {pose.position, YawDegrees(pose.rotation)};
}

std::vector<PointEntry> WorldPoints(const std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>>& points) {
    std::vector<PointEntry> world;
    world.reserve(points.size());
    for (const auto& point : points) {
        // Lost references are skipped, so the result can be shorter than the input and its indices
        // need not match.
        if (const Platform::Engine::SceneObject* object = point.Get()) world.push_back(WorldPoint(*object));
    }
    return world;
}

std::vector<PointEntry> LocalPointsToWorld(const Platform::Engine::SceneObject& object,
                                           const std::vector<PointEntry>& points) {
    // With no points given, the object itself serves as the single point, so the result is never
    // empty.
    if (points.empty()) return {WorldPoint(object)};
    const Platform::Matrix4x4 matrix = LocalToWorld(Platform::Engine::PoseOf(object));
    std::vector<PointEntry> world;
    world.reserve(points.size());
    for (const PointEntry& point : points) world.push_back({TransformPoint(matrix, point.Position), point.Angle});
    return world;
}

// Kept apart from LinkSpawnPoint so that a raid point can bind its entity without receiving spawn
// data.
void SpawnPointBehaviour::Attach(StructureEntity& entity) {
    _entity = &entity;
    AEcsBehaviour::Link(entity);
    entity.isPersistent(_isPersistent);
}

void SpawnPointBehaviour::Link(StructureEntity& entity) {
    Attach(entity);
    LinkSpawnPoint(entity);
}

void SpawnPointBehaviour::LinkSpawnPoint(StructureEntity& entity) {
    // A unique point names its creature and gets neither team nor group; otherwise the team is set
    // even when the group is empty.
    if (Unique) {
        entity.AddNpc(Npc);
    } else {
        entity.AddOwnerTeam(Team);
        if (!Group.empty()) entity.AddSpawnGroup(Group);
    }

    // Points the scene lost since read as none, and a spawn point always has somewhere to put a creature.
    std::vector<PointEntry> points = WorldPoints(Points);
    if (points.empty()) points.push_back(WorldPoint(Owner()));
    entity.AddSpawnMode(SpawnMode);
    entity.AddSpawnPoints(std::make_shared<std::vector<PointEntry>>(std::move(points)));
    // Indices into the points start at 0, so -1 refers to none of them.
    entity.ReplaceLastSpawnPoint(-1);

    // Stays None when the kind chosen by IsWaypoint has no source: with IsWaypoint true and only
    // an area present, the area is ignored.
    Games::EPointType pointType = Games::EPointType::None;
    const Zelk::Waypoints::WaypointBehaviour* path = Waypoint.Get();
    const ::Ecs::Npc::Behaviours::AreaBehaviour* area = Area.Get();
    if (IsWaypoint && path != nullptr) {
        entity.AddWaypoint(path->GetPath());
        entity.AddWaypointType(Games::EWaypointType::Loop);
        pointType = Games::EPointType::Waypoints;
    } else if (!IsWaypoint && area != nullptr) {
        if (auto mesh = area->GetMesh()) {
            // A mesh answered means the shape is there: its object is the area's frame.
            entity.AddWaypointArea(std::move(mesh), area->ShapeCreator->Owner().GetRef());
            entity.AddWaypointType(Games::EWaypointType::Loop);
            pointType = Games::EPointType::Area;
        }
    }
    entity.AddPointType(pointType);
}

void SpawnPointBehaviour::Save(Saves::LocationSave& save) {
    // Does nothing before Attach or after Unlink, when no entity is held.
    if (_entity != nullptr) PersistentExtensions::SaveStructure(*_entity, save);
}

void SpawnPointBehaviour::Load(const Saves::LocationSave& save) {
    if (_entity != nullptr) PersistentExtensions::LoadStructure(*_entity, save);
}

void SpawnPointBehaviour::Unlink() {
    _entity = nullptr;
    UnlinkChildren(_children);
}

void AlarmSpawnPointBehaviour::Link(StructureEntity& entity) {
    SpawnPointBehaviour::Link(entity);
    entity.isLocked(true);
}

void RaidSpawnPointBehaviour::Link(StructureEntity& entity) {
    Attach(entity);
    if (Platform::Engine::SceneObject* marker = Mesh.Get()) marker->SetActive(false);
    // Until initialized, the entity is blocked and has no team, points or spawn mode from here;
    // the marker is hidden in both cases.
    entity.isBlocked(!IsInitialized);
    if (IsInitialized) LinkSpawnPoint(entity);
}

void ClosedSpawnerBehaviour::Link(StructureEntity& entity) {
    _entity = &entity;
    AEcsBehaviour::Link(entity);
    // The offset is half the size on each axis: a size of (4, 2, 6) gives (2, 1, 3).
    entity.ReplaceOffset(Platform::Vector3{_size.x * 0.5f, _size.y * 0.5f, _size.z * 0.5f});
    StructureContextExtension::AddSignalListener(entity, *this);
    entity.ReplaceSignal(0.0);
}

void ClosedSpawnerBehaviour::OnSignalChanged(StructureEntity& entity) {
    DoorAnimationBehaviour* gate = _animation.Get();
    // Without a gate or a signal component there is nothing to move, so the change is ignored.
    if (gate == nullptr || !entity.hasSignal()) return;
    if (entity.signal().IsActive()) {
        gate->Open();
    } else {
        gate->Close();
    }
}

void ClosedSpawnerBehaviour::Unlink() {
    // A destroyed entity takes its listeners with it.
    if (_entity != nullptr && _entity->isEnabled()) StructureContextExtension::RemoveSignalListener(*_entity, *this);
    // Cleared only after the listener is removed, which needs the pointer; a repeated Unlink then
    // skips that removal.
    _entity = nullptr;
    UnlinkChildren(_children);
}

} // namespace Ecs::Structures
