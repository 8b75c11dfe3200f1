#pragma once

// The structures creatures appear at: spawn points (with their alarm, raid and old enemy kinds), the
// player's starting positions and the arena's closed spawner gates.

#include "ai/npc/keys/Behaviours/WaypointPointEntry.h"
#include "ai/npc/keys/NpcId.h"
#include "ai/npc/waypoints/AreaBehaviour.h"
#include "combat/keys/Umpire/ETeam.h"
#include "ecs/Structure/StructureListeners.h"
#include "ecs/views/AEcsBehaviour.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "world/structures/creatures/Doors.h"
#include "world/structures/keys/ESpawnMode.h"
#include "world/structures/keys/PointEntry.h"
#include "world/structures/plan/StructureBehaviours.h"

#include <string>
#include <utility>
#include <vector>

namespace Zelk::Waypoints {

// A patrol path: its points in the local space of its object, each with the pause there.
class WaypointBehaviour final : public Platform::Engine::ABehaviour {
public:
    std::vector<Ecs::Npc::Behaviours::WaypointPointEntry> Path;

    // New entries in world space, taken through the object's placement as it is now; the pause
    // times as authored.
    std::vector<Ecs::Npc::Behaviours::WaypointPointEntry> GetPath() const;
};

} // namespace Zelk::Waypoints

namespace Ecs::Structures {

// A world point and heading per transform: its world position and the turn of its world rotation
// about the up axis. Transforms the scene destroyed since are skipped.
std::vector<PointEntry> WorldPoints(const std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>>& points);
PointEntry WorldPoint(const Platform::Engine::SceneObject& object);
// Authored local points through the object's local-to-world matrix, their angles as authored; with
// none, the object's own world point.
std::vector<PointEntry> LocalPointsToWorld(const Platform::Engine::SceneObject& object,
                                           const std::vector<PointEntry>& points);

// A place where the population puts a creature: who may appear there, where exactly, and how it
// moves afterwards.
class SpawnPointBehaviour : public AEcsBehaviour, public IStructureBehaviour, public IPersistentStructure {
public:
    explicit SpawnPointBehaviour(std::vector<StructureChildRef> children = {}, bool isPersistent = true)
        : _children(std::move(children)), _isPersistent(isPersistent) {}

    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::NpcPosition; }
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;
    // The plain structure's record: a spawn point keeps nothing of its own.
    void Save(Saves::LocationSave& save) override;
    void Load(const Saves::LocationSave& save) override;

    StructureEntity* Entity() const { return _entity.Get(); }

    bool Unique = false;
    std::string Group;
    ::Ecs::Npc::NpcId Npc;
    bool IsWaypoint = true;
    Platform::Engine::Ref<Zelk::Waypoints::WaypointBehaviour> Waypoint;
    Platform::Engine::Ref<::Ecs::Npc::Behaviours::AreaBehaviour> Area;
    Umpire::ETeam Team = Umpire::ETeam::Alpha;
    ESpawnMode SpawnMode = ESpawnMode::Random;
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> Points;

protected:
    void Unlink() override;
    // Ties the behaviour to its entity, as every kind of spawn point does first.
    void Attach(StructureEntity& entity);
    // Admission, positions and movement.
    void LinkSpawnPoint(StructureEntity& entity);

private:
    std::vector<StructureChildRef> _children;
    bool _isPersistent;
    Platform::Ecs::EntityRef<StructureEntity> _entity{"SpawnPointBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

// Raised by an alarm: locked from its link on.
class AlarmSpawnPointBehaviour final : public SpawnPointBehaviour {
public:
    using SpawnPointBehaviour::Link;
    using SpawnPointBehaviour::SpawnPointBehaviour;
    void Link(StructureEntity& entity) override;
};

// Filled from the raid preset; one the preset leaves alone stays blocked.
class RaidSpawnPointBehaviour final : public SpawnPointBehaviour {
public:
    using SpawnPointBehaviour::Link;
    using SpawnPointBehaviour::SpawnPointBehaviour;
    void Link(StructureEntity& entity) override;
    // Linked again once the raid preset filled it: unblocked, with its spawn components.
    void Relink(StructureEntity& entity) {
        entity.isBlocked(!IsInitialized);
        if (IsInitialized) LinkSpawnPoint(entity);
    }

    bool IsInitialized = false;
    // The marker only the editor shows.
    Platform::Engine::Ref<Platform::Engine::SceneObject> Mesh;
};

// The enemy positions of older scenes: a spawn point like any other.
class ObsoleteEnemyPositionBehaviour final : public SpawnPointBehaviour {
public:
    using SpawnPointBehaviour::SpawnPointBehaviour;
};

// Where the player may start; the player's placement reads the structure itself.
class StartingPositionBehaviour final : public Platform::Engine::ABehaviour, public IStructureBehaviour {
public:
    explicit StartingPositionBehaviour(std::vector<StructureChildRef> children = {}) : _children(std::move(children)) {}

    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::StartingPosition; }
    void Link(StructureEntity&) override {}
    void Unlink() { UnlinkChildren(_children); }

private:
    std::vector<StructureChildRef> _children;
};

// An arena gate creatures come out of: it opens while its signal is on.
class ClosedSpawnerBehaviour final : public AEcsBehaviour, public IStructureBehaviour, public IOnSignalChangedListener {
public:
    explicit ClosedSpawnerBehaviour(std::vector<StructureChildRef> children = {}) : _children(std::move(children)) {}

    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::ClosedSpawner; }
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;
    void OnSignalChanged(StructureEntity& entity) override;

    Platform::Engine::Ref<DoorAnimationBehaviour> _animation;
    Platform::Vector3 _size;

protected:
    void Unlink() override;

private:
    std::vector<StructureChildRef> _children;
    Platform::Ecs::EntityRef<StructureEntity> _entity{"ClosedSpawnerBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

} // namespace Ecs::Structures
