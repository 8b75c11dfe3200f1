#pragma once

// What a spawn structure's child behaviours add when it links: spawn positions, admission, what a
// creature placed there gets, and the structure spawner with its lock.

#include "ai/npc/keys/Behaviours/WaypointPointEntry.h"
#include "ai/npc/keys/NpcId.h"
#include "combat/keys/Umpire/ETeam.h"
#include "commands/keys/Ecs/Humans/Enums/EHumanAnimatorLongAction.h"
#include "core/scene/ShapeCreator.h"
#include "core/strategies/OperateFlags.h"
#include "ecs/Structure/StructureListeners.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"
#include "world/structures/keys/ESpawnMode.h"
#include "world/structures/keys/PointEntry.h"
#include "world/structures/plan/StructureBehaviours.h"
#include "world/structures/view/ELockSpawnNpcType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {
class IRandom;
}

namespace Ecs::Structures {

// Marks a structure as a spawn structure; it adds nothing.
class SpawnPointStructureBehaviour final : public AStructureChildBehaviour {
public:
    void Link(StructureEntity&, StructureContext&) override {}
};

// Spawn positions authored in the object's local space. A list in RandomQueue mode is shuffled once
// here, with the random source the scene gives.
class SpawnPointsBehaviour final : public AStructureChildBehaviour {
public:
    explicit SpawnPointsBehaviour(Platform::IRandom* random = nullptr) : _random(random) {}
    void Link(StructureEntity& entity, StructureContext& context) override;

    ESpawnMode _spawnMode = ESpawnMode::Random;
    std::vector<PointEntry> _points;

private:
    Platform::IRandom* _random;
};

// The group a spawn structure serves and the teams it admits.
class SpawnGroupStructureBehaviour final : public AStructureChildBehaviour {
public:
    void Link(StructureEntity& entity, StructureContext& context) override;

    std::string Group;
    Umpire::ETeam Team = Umpire::ETeam::Any;
};

// The one named creature placed here.
class NpcStructureBehaviour final : public AStructureChildBehaviour {
public:
    void Link(StructureEntity& entity, StructureContext& context) override;

    ::Ecs::Npc::NpcId Id;
};

// The team a creature placed here joins.
class TeamStructureBehaviour final : public AStructureChildBehaviour {
public:
    void Link(StructureEntity& entity, StructureContext& context) override;

    Umpire::ETeam _team = Umpire::ETeam::Any;
};

// A creature placed here starts asleep.
class SleepingNpcSpawnPointStructureBehaviour final : public AStructureChildBehaviour {
public:
    void Link(StructureEntity& entity, StructureContext& context) override;
};

// An NPC position the population may spawn at even while the camera sees it: a gate the player
// stands in view of, where an attack must still come in.
class IgnoreCameraFrustumVisibilityStructureBehaviour final : public AStructureChildBehaviour {
public:
    void Link(StructureEntity& entity, StructureContext& context) override;
};

// The long animation a creature placed here starts with.
class NpcStartLongAnimationStructureBehaviour final : public AStructureChildBehaviour {
public:
    void Link(StructureEntity& entity, StructureContext& context) override;

    Humans::Enums::EHumanAnimatorLongAction _sleepingAnimationType = Humans::Enums::EHumanAnimatorLongAction::None;
    bool _isLooped = false;
};

// Points a creature placed here walks to, in the object's local space.
class SpawnNpcMoveToPointBehaviour final : public AStructureChildBehaviour {
public:
    void Link(StructureEntity& entity, StructureContext& context) override;

    std::vector<PointEntry> Points;
};

// A patrol path in the object's local space.
class WaypointsStructureBehaviour final : public AStructureChildBehaviour {
public:
    void Link(StructureEntity& entity, StructureContext& context) override;

    std::vector<::Ecs::Npc::Behaviours::WaypointPointEntry> Path;
};

// A patrol area: the shape's mesh, when it yields one.
class AreaPointsStructureBehaviour final : public AStructureChildBehaviour {
public:
    void Link(StructureEntity& entity, StructureContext& context) override;

    Platform::Engine::Ref<Zelk::Shapes::ShapeCreator> ShapeCreator;
};

// The chest stations' stage, here always the default one.
class StageStructureBehaviour final : public AStructureChildBehaviour {
public:
    void Link(StructureEntity& entity, StructureContext& context) override;
};

// A structure that adds spawn orders to the location on a timer, for a number of rounds; the rounds
// done are kept with the location.
class SpawnNpcFromStructureBehaviour final : public AStructureChildBehaviour, public IPersistentStructure {
public:
    void Link(StructureEntity& entity, StructureContext& context) override;
    void Unlink() override { _entity = nullptr; }
    void Save(Saves::LocationSave& save) override;
    void Load(const Saves::LocationSave& save) override;

    std::vector<::Ecs::Npc::NpcId> _npcList;
    float _spawnEveryTime = 1.0f;
    std::int32_t _npcCount = 1;
    // -1: no limit.
    std::int32_t _loopCount = 1;
    bool _isAngry = false;

private:
    Platform::Ecs::EntityRef<StructureEntity> _entity{"SpawnNpcFromStructureBehaviour",
                                                      Platform::Ecs::EOnDestroyed::LetGo};
};

// Holds a spawner back by the structure's operate bits or its signal; locked until the first news.
class LockSpawnNpcBehaviour final : public AStructureChildBehaviour,
                                    public IOnOperateChangedListener,
                                    public IOnSignalChangedListener {
public:
    void Link(StructureEntity& entity, StructureContext& context) override;
    void Unlink() override;
    void OnOperateChanged(StructureEntity& entity) override;
    void OnSignalChanged(StructureEntity& entity) override;

    ELockSpawnNpcType _type = ELockSpawnNpcType::Operate;
    EStructureOperate _operate = EStructureOperate::None;
    bool _isLock = true;
    std::int32_t _signal = 1;

private:
    void SetLock(StructureEntity& entity, bool lock) const;

    Platform::Ecs::EntityRef<StructureEntity> _entity{"LockSpawnNpcBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

} // namespace Ecs::Structures
