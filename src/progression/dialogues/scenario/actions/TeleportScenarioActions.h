#pragma once

// The actions that put creatures at a place and facing at once.

#include "platform/math/Vector3.h"
#include "progression/dialogues/scenario/actions/AScenarioSceneAction.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Scenario {

// The target at the vector variable's place, facing the angle variable.
class TeleportGameEntityScenarioAction final : public AScenarioSceneAction {
public:
    explicit TeleportGameEntityScenarioAction(Fsm::FsmDependencies& dependencies)
        : AScenarioSceneAction("TeleportGameEntityScenarioAction", dependencies) {}
    void Execute(ScenarioFsmEntity& brain) const override;

    Fsm::BlackboardReference _target;
    Fsm::BlackboardReference _position;
    Fsm::BlackboardReference _rotation;
};

// The target at the structure's place and facing.
class TeleportGameEntityToStructureEntityScenarioAction final : public AScenarioSceneAction {
public:
    explicit TeleportGameEntityToStructureEntityScenarioAction(Fsm::FsmDependencies& dependencies)
        : AScenarioSceneAction("TeleportGameEntityToStructureEntityScenarioAction", dependencies) {}
    void Execute(ScenarioFsmEntity& brain) const override;

    Fsm::BlackboardReference _target;
    Fsm::BlackboardReference _destination;
};

// The player at the settings' place and facing.
class TeleportPlayerScenarioAction final : public AScenarioSceneAction {
public:
    explicit TeleportPlayerScenarioAction(Fsm::FsmDependencies& dependencies)
        : AScenarioSceneAction("TeleportPlayerScenarioAction", dependencies) {}
    void Execute(ScenarioFsmEntity& brain) const override;

    Platform::Vector3 _position;
    float _rotation = 0.0f;
};

// Places the NPCs of a spawn group, a spawn point or both, in the order the location's index yields
// them: NPC i takes entry i of each list of places, every list cycling by its own length. A list
// left empty while there is an NPC to place is an out-of-range error naming the action, found
// before any NPC moves; with no NPC chosen nothing happens.
class ATeleportNpcBySpawnGroupOrPointToScenarioAction : public AScenarioSceneAction {
public:
    enum class ESearchBy : std::int32_t { SpawnGroupAndPoint = 0, SpawnGroup = 1, SpawnPoint = 2 };

    void Execute(ScenarioFsmEntity& brain) const final;

    ESearchBy _searchBy = ESearchBy::SpawnGroupAndPoint;
    std::string _spawnGroup;
    std::string _spawnPoint;

protected:
    using AScenarioSceneAction::AScenarioSceneAction;

    // The chosen NPCs; an unknown search is an argument-out-of-range error.
    std::vector<GameEntity*> GetNpcs() const;
    // Refuses an empty list of places before any NPC moves.
    virtual void CheckPlaces() const = 0;
    // Puts the NPC of that place in the order.
    virtual void Place(GameEntity& npc, std::size_t index) const = 0;

    // The entry index mod the list's length, the empty list being the named setting's error.
    std::size_t Cycle(std::size_t index, std::size_t count, std::string_view setting) const;
    void RefuseEmpty(std::size_t count, std::string_view setting) const;
};

class TeleportNpcBySpawnGroupOrPointToPositionScenarioAction final
    : public ATeleportNpcBySpawnGroupOrPointToScenarioAction {
public:
    explicit TeleportNpcBySpawnGroupOrPointToPositionScenarioAction(Fsm::FsmDependencies& dependencies)
        : ATeleportNpcBySpawnGroupOrPointToScenarioAction("TeleportNpcBySpawnGroupOrPointToPositionScenarioAction",
                                                          dependencies) {}

    std::vector<Platform::Vector3> _position;
    std::vector<float> _rotation;

private:
    void CheckPlaces() const override;
    void Place(GameEntity& npc, std::size_t index) const override;
};

class TeleportNpcBySpawnGroupOrPointToStructureScenarioAction final
    : public ATeleportNpcBySpawnGroupOrPointToScenarioAction {
public:
    explicit TeleportNpcBySpawnGroupOrPointToStructureScenarioAction(Fsm::FsmDependencies& dependencies)
        : ATeleportNpcBySpawnGroupOrPointToScenarioAction("TeleportNpcBySpawnGroupOrPointToStructureScenarioAction",
                                                          dependencies) {}

    std::vector<std::string> _structure;

private:
    void CheckPlaces() const override;
    void Place(GameEntity& npc, std::size_t index) const override;
};

} // namespace Ecs::Scenario
