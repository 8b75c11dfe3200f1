#pragma once

// Conditions on the world around the creature: its spawn point, its named character's record, the
// arena, incidents, quests and the player's location.

#include "ai/npc/conditions/ConditionBase.h"
#include "ai/npc/keys/EPetStateDuringMutantAttack.h"
#include "progression/incidents/keys/EIncidentType.h"
#include "progression/quests/keys/QuestId.h"
#include "startup/scenes/keys/LocationId.h"

#include <utility>

namespace Ecs::Fsm {

// The structure the agent was spawned at sleeps.
class SpawnPointSleepingCondition final : public ASceneCondition {
public:
    using ASceneCondition::ASceneCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

// The spawn point does not sleep (a missing one sleeps not), or the agent has woken up.
class NotSleepingOrWokeUpCondition final : public ASceneCondition {
public:
    using ASceneCondition::ASceneCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

// The agent's named character is in that state while mutants attack the base (a record without the
// state is in Default); a creature without a record fails.
class PetStateDuringMutantAttackCondition final : public ASceneCondition {
public:
    PetStateDuringMutantAttackCondition(FsmDependencies& dependencies, bool invert,
                                        Npc::EPetStateDuringMutantAttack state)
        : ASceneCondition(dependencies, invert), _state(state) {}

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;

private:
    Npc::EPetStateDuringMutantAttack _state;
};

// The arena's battle runs (and, when asked, the agent is hostile to the player).
class ArenaCondition final : public ASceneCondition {
public:
    ArenaCondition(FsmDependencies& dependencies, bool invert, bool onlyHostileToPlayer)
        : ASceneCondition(dependencies, invert), _onlyHostileToPlayer(onlyHostileToPlayer) {}

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;

private:
    bool _onlyHostileToPlayer;
};

// An incident of that kind is in progress; a scene without incidents has none.
class IncidentActiveCondition final : public ASceneCondition {
public:
    IncidentActiveCondition(FsmDependencies& dependencies, bool invert, Incidents::EIncidentType type)
        : ASceneCondition(dependencies, invert), _type(type) {}

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity&) const override;

private:
    Incidents::EIncidentType _type;
};

// The quest exists, is active and is not complete.
class QuestActiveCondition final : public ASceneCondition {
public:
    QuestActiveCondition(FsmDependencies& dependencies, bool invert, Quests::QuestId questId)
        : ASceneCondition(dependencies, invert), _questId(std::move(questId)) {}

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity&) const override;

private:
    Quests::QuestId _questId;
};

// The quest exists and waits to be handed in.
class QuestReadyToCompleteCondition final : public ASceneCondition {
public:
    QuestReadyToCompleteCondition(FsmDependencies& dependencies, bool invert, Quests::QuestId questId)
        : ASceneCondition(dependencies, invert), _questId(std::move(questId)) {}

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity&) const override;

private:
    Quests::QuestId _questId;
};

// The world-map location of the player's current location is that one; false when the map has no
// entity for it.
class CheckCurrentLocationCondition final : public ASceneCondition {
public:
    CheckCurrentLocationCondition(FsmDependencies& dependencies, bool invert, Plan::LocationId locationId)
        : ASceneCondition(dependencies, invert), _locationId(std::move(locationId)) {}

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity&) const override;

private:
    Plan::LocationId _locationId;
};

// The agent's named character is at the base; false without a record or whereabouts.
class IsNpcOnBaseCondition final : public ASceneCondition {
public:
    static constexpr const char* BaseLocation = "Location.Base";

    using ASceneCondition::ASceneCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

} // namespace Ecs::Fsm
