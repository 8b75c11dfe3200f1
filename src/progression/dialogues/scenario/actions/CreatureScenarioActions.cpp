/*
 * Carries out the scenario steps that act on creatures and NPCs: alerting an agent, switching a
 * scene object, ordering a walk, moving an NPC's whereabouts, spawning and speaking. Inputs come
 * from the action's settings, either as blackboard variable names or as direct ids, and a failed
 * lookup throws. Results go to entities, commands and contexts, never into the action.
 */
#include "progression/dialogues/scenario/actions/CreatureScenarioActions.h"

#include "ai/npc/keys/LastKnown.h"
#include "commands/CommandContextExtensions.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/SceneObject.h"
#include "progression/dialogues/scenario/ScenarioFsmContextExtensions.h"

#include <vector>

namespace Ecs::Scenario {

// Orders no attack itself: it makes the agent hear each living target at that target's position,
// with the Alarm value and one shared time.
void AttackScenarioAction::Execute(ScenarioFsmEntity& brain) const {
    GameEntity& agent = GameEntityOf(brain, Agent);
    const auto targets = ScenarioFsmContextExtensions::GetVariable<std::vector<GameEntity*>>(brain, Targets.Variable);
    const float now = Now();
    bool taken = false;
    for (GameEntity* target : targets) {
        if (target == nullptr || target->isDead()) continue;
        // Asked only once a living target turns up, so an agent that cannot hear is no error when
        // the list is empty or all its targets are dead.
        if (!agent.hasHearingList() || !agent.hasHearingWariness())
            Fail("The agent " + Games::GameContextExtensions::GetAgentId(&agent) + " can't hear");
        if (!target->hasId() || !target->hasPosition())
            Fail("The target " + Games::GameContextExtensions::GetAgentId(target) + " has no id or position");
        const ::InstanceId id = target->id().Value;
        // Both change in place; only the replace below tells the wariness' listeners.
        agent.hearingList().List.push_back(Games::LastKnown(id, Alarm, now, target->position().Vector));
        agent.hearingWariness().List.Set(id, Alarm);
        taken = true;
    }
    // Without a living target nothing was changed, so the listeners stay quiet. With one null, one
    // dead and two living targets, two entries are added but the replacement happens once.
    if (!taken) return;
    agent.ReplaceHearingWariness(Alarm, agent.hearingWariness().List);
}

void EntitySetActiveScenarioAction::Execute(ScenarioFsmEntity& brain) const {
    Platform::Engine::ABehaviour& behaviour = BehaviourOf(brain, _target);
    const bool value = ScenarioFsmContextExtensions::GetVariable<bool>(brain, _value.Variable);
    // Switches only the scene object that owns the behaviour; the entity and its components are
    // not touched here.
    behaviour.Owner().SetActive(value);
}

void GotoStructureScenarioAction::Execute(ScenarioFsmEntity& brain) const {
    GameEntity& target = GameEntityOf(brain, Target);
    StructureEntity& destination = StructureOf(brain, Destination);
    if (!target.hasId()) Fail("The target of the variable '" + Target.Variable + "' has no id");
    // Read before the command exists, so a destination without a place leaves no half command.
    if (!destination.hasPosition() || !destination.hasRotation())
        Fail("The destination of the variable '" + Destination.Variable + "' has no position or rotation");
    // The place is taken now, so a structure that moves later does not redirect a command already
    // given.
    const Platform::Vector3 position = destination.position().Vector;
    const float rotation = destination.rotation().Angle;
    CommandEntity& command =
        Handlers::CommandContextExtensions::CreateCommand(Command(), target.id().Value, ::Plan::EActionType::Goto);
    command.AddPosition(position);
    command.AddRotation(rotation);
}

// The brain is not used: the NPC comes from the action's own NpcId, so whichever brain runs this
// action moves the same NPC.
void ReplaceNpcWhereaboutsScenarioAction::Execute(ScenarioFsmEntity&) const {
    NpcEntity* npc = GetEntityWithNpcId(Npc(), NpcId);
    if (npc == nullptr) Fail("No NPC has the id '" + NpcId.Value() + "'");
    npc->ReplaceWhereabouts(LocationId, Point);
}

void SpawnNpcScenarioAction::Execute(ScenarioFsmEntity&) const {
    GameContext& game = Game();
    // Spawn hands back a copy of the entry; the flag goes on the one the location keeps.
    (void)Games::GameContextExtensions::Spawn(game, NpcId, Count, SpawnGroup, Team);
    // Relies on Spawn having added its entry at the end of the list. An entry put elsewhere would
    // leave the flag on another one, and back() needs a list that is not empty.
    game.locationCreatures().List.back().Unique = IsUnique;
}

void SpeakScenarioAction::Execute(ScenarioFsmEntity& brain) const {
    // The target is resolved before Speak is entered, so a variable without an entity throws and
    // nothing is said.
    Games::GameContextExtensions::Speak(GameEntityOf(brain, Target), MessageType, Message, IsLocalized, Duration);
}

} // namespace Ecs::Scenario
