#pragma once

// The actions over creatures and NPCs: alarming, activating, sending, speaking, spawning and
// moving an NPC's whereabouts.

#include "ai/npc/keys/NpcId.h"
#include "combat/keys/Umpire/ETeam.h"
#include "creatures/keys/EMessageType.h"
#include "progression/dialogues/scenario/actions/AScenarioSceneAction.h"
#include "startup/scenes/keys/LocationId.h"

#include <cstdint>
#include <string>

namespace Ecs::Scenario {

// Alarms the agent about every living target: each one heard at full significance where it stands
// now, and the agent's hearing wariness of it at the top. The hearing list grows by one entry per
// living target on every run, also for targets it holds already.
class AttackScenarioAction final : public AScenarioSceneAction {
public:
    static constexpr float Alarm = 1000.0f;

    explicit AttackScenarioAction(Fsm::FsmDependencies& dependencies)
        : AScenarioSceneAction("AttackScenarioAction", dependencies) {}
    void Execute(ScenarioFsmEntity& brain) const override;

    Fsm::BlackboardReference Agent;
    Fsm::BlackboardReference Targets;
};

// Shows or hides the scene object of the entity's behaviour by the bool variable.
class EntitySetActiveScenarioAction final : public AScenarioSceneAction {
public:
    explicit EntitySetActiveScenarioAction(Fsm::FsmDependencies& dependencies)
        : AScenarioSceneAction("EntitySetActiveScenarioAction", dependencies) {}
    void Execute(ScenarioFsmEntity& brain) const override;

    Fsm::BlackboardReference _target;
    Fsm::BlackboardReference _value;
};

// Asks the target to go to the structure's place and facing; the command systems carry it out.
class GotoStructureScenarioAction final : public AScenarioSceneAction {
public:
    explicit GotoStructureScenarioAction(Fsm::FsmDependencies& dependencies)
        : AScenarioSceneAction("GotoStructureScenarioAction", dependencies) {}
    void Execute(ScenarioFsmEntity& brain) const override;

    Fsm::BlackboardReference Target;
    Fsm::BlackboardReference Destination;
};

// Gives the NPC of that id a new location and point to be found at.
class ReplaceNpcWhereaboutsScenarioAction final : public AScenarioSceneAction {
public:
    explicit ReplaceNpcWhereaboutsScenarioAction(Fsm::FsmDependencies& dependencies)
        : AScenarioSceneAction("ReplaceNpcWhereaboutsScenarioAction", dependencies) {}
    void Execute(ScenarioFsmEntity& brain) const override;

    Npc::NpcId NpcId;
    ::Plan::LocationId LocationId;
    std::string Point;
};

// Asks the location for Count NPCs of the kind and team in the spawn group, unique or not.
class SpawnNpcScenarioAction final : public AScenarioSceneAction {
public:
    explicit SpawnNpcScenarioAction(Fsm::FsmDependencies& dependencies)
        : AScenarioSceneAction("SpawnNpcScenarioAction", dependencies) {}
    void Execute(ScenarioFsmEntity& brain) const override;

    std::string SpawnGroup;
    Npc::NpcId NpcId;
    Umpire::ETeam Team{};
    std::int32_t Count = 1;
    bool IsUnique = false;
};

// A speech message over the target creature.
class SpeakScenarioAction final : public AScenarioSceneAction {
public:
    explicit SpeakScenarioAction(Fsm::FsmDependencies& dependencies)
        : AScenarioSceneAction("SpeakScenarioAction", dependencies) {}
    void Execute(ScenarioFsmEntity& brain) const override;

    Fsm::BlackboardReference Target;
    Games::EMessageType MessageType{};
    std::string Message;
    bool IsLocalized = false;
    float Duration = 0.0f;
};

} // namespace Ecs::Scenario
