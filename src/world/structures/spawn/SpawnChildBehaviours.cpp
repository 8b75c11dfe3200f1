#include "world/structures/spawn/SpawnChildBehaviours.h"

#include "core/collections/ListExtensions.h"
#include "ecs/Structure/StructureEntity.h"
#include "persistence/saves/location/LocationSave.h"
#include "platform/core/Exception.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/WorldPose.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/plan/StructureTransforms.h"
#include "world/structures/spawn/SpawnPointBehaviours.h"

#include <memory>

namespace Ecs::Structures {

void SpawnPointsBehaviour::Link(StructureEntity& entity, StructureContext&) {
    std::vector<PointEntry> points = LocalPointsToWorld(Owner(), _points);
    entity.AddSpawnMode(_spawnMode);
    if (_spawnMode == ESpawnMode::RandomQueue) {
        if (_random == nullptr) {
            throw Platform::Exception("[SpawnPointsBehaviour] " + Owner().Name() +
                                      " shuffles its points but the scene gives no random source");
        }
        Zelk::Extensions::ListExtensions::Shuffle(points, *_random);
    }
    entity.AddSpawnPoints(std::make_shared<std::vector<PointEntry>>(std::move(points)));
    entity.ReplaceLastSpawnPoint(-1);
}

void SpawnGroupStructureBehaviour::Link(StructureEntity& entity, StructureContext&) {
    entity.AddOwnerTeam(Team);
    if (!Group.empty()) entity.AddSpawnGroup(Group);
}

void NpcStructureBehaviour::Link(StructureEntity& entity, StructureContext&) { entity.AddNpc(Id); }

void TeamStructureBehaviour::Link(StructureEntity& entity, StructureContext&) { entity.AddTeam(_team); }

void SleepingNpcSpawnPointStructureBehaviour::Link(StructureEntity& entity, StructureContext&) {
    entity.isSleeping(true);
}

void IgnoreCameraFrustumVisibilityStructureBehaviour::Link(StructureEntity& entity, StructureContext&) {
    entity.isIgnoreCameraFrustumVisibility(true);
}

void NpcStartLongAnimationStructureBehaviour::Link(StructureEntity& entity, StructureContext&) {
    entity.AddStartLongAnimationOnSpawn(_sleepingAnimationType, _isLooped);
}

void SpawnNpcMoveToPointBehaviour::Link(StructureEntity& entity, StructureContext&) {
    entity.AddNpcMoveToPoints(std::make_shared<std::vector<PointEntry>>(LocalPointsToWorld(Owner(), Points)));
}

// Movement written by a child replaces what the spawn point's own link gave: the last one authored wins.
void WaypointsStructureBehaviour::Link(StructureEntity& entity, StructureContext&) {
    const Platform::Matrix4x4 matrix = LocalToWorld(Platform::Engine::PoseOf(Owner()));
    std::vector<::Ecs::Npc::Behaviours::WaypointPointEntry> world;
    world.reserve(Path.size());
    for (const auto& point : Path) world.push_back({TransformPoint(matrix, point.Position), point.PauseTime});
    entity.ReplaceWaypoint(std::move(world));
    entity.ReplaceWaypointType(Games::EWaypointType::Loop);
    entity.ReplacePointType(Games::EPointType::Waypoints);
}

void AreaPointsStructureBehaviour::Link(StructureEntity& entity, StructureContext&) {
    Zelk::Shapes::ShapeCreator* shape = ShapeCreator.Get();
    if (shape == nullptr) return;
    std::shared_ptr<const Platform::Engine::Mesh> mesh = shape->GetMesh();
    if (!mesh) return;
    entity.ReplaceWaypointArea(std::move(mesh), shape->Owner().GetRef());
    entity.ReplaceWaypointType(Games::EWaypointType::Loop);
    entity.ReplacePointType(Games::EPointType::Area);
}

void StageStructureBehaviour::Link(StructureEntity& entity, StructureContext&) {
    entity.AddStage(EStructureStage::Default);
}

void SpawnNpcFromStructureBehaviour::Link(StructureEntity& entity, StructureContext&) {
    _entity = &entity;
    entity.AddSpawnNpcList(std::make_shared<std::vector<::Ecs::Npc::NpcId>>(_npcList));
    entity.AddSpawnEveryTime(_spawnEveryTime);
    entity.ReplaceSpawnLastTime(0.0f);
    entity.AddSpawnNpcCount(_npcCount);
    entity.AddSpawnLoopCount(_loopCount);
    entity.ReplaceSpawnLoopIndex(0);
    entity.isSpawnAngryNpc(_isAngry);
}

void SpawnNpcFromStructureBehaviour::Save(Saves::LocationSave& save) {
    if (_entity == nullptr || !_entity->hasName()) return;
    save.SpawnPoints.Set(_entity->name().Value, Saves::SpawnPointSave(*_entity));
}

void SpawnNpcFromStructureBehaviour::Load(const Saves::LocationSave& save) {
    if (_entity == nullptr || !_entity->hasName()) return;
    if (const Saves::SpawnPointSave* record = save.GetSpawnPoint(_entity->name().Value)) record->Restore(*_entity);
}

void LockSpawnNpcBehaviour::Link(StructureEntity& entity, StructureContext&) {
    _entity = &entity;
    StructureContextExtension::AddOperateListener(entity, *this);
    StructureContextExtension::AddSignalListener(entity, *this);
    if (!entity.hasSignal()) entity.AddSignal(0.0);
    entity.isLockSpawnNpc(true);
}

void LockSpawnNpcBehaviour::Unlink() {
    if (_entity != nullptr && _entity->isEnabled()) {
        StructureContextExtension::RemoveOperateListener(*_entity, *this);
        StructureContextExtension::RemoveSignalListener(*_entity, *this);
    }
    _entity = nullptr;
}

void LockSpawnNpcBehaviour::OnOperateChanged(StructureEntity& entity) {
    if (_type != ELockSpawnNpcType::Operate) return;
    SetLock(entity, entity.hasOperate() && entity.operate().Type != _operate);
}

void LockSpawnNpcBehaviour::OnSignalChanged(StructureEntity& entity) {
    if (_type != ELockSpawnNpcType::Signal) return;
    // A structure without a signal reads as one at rest.
    const double value = entity.hasSignal() ? entity.signal().Value : 0.0;
    SetLock(entity, value < static_cast<double>(_signal));
}

void LockSpawnNpcBehaviour::SetLock(StructureEntity& entity, bool lock) const {
    entity.isLockSpawnNpc(_isLock ? lock : !lock);
}

} // namespace Ecs::Structures
