/*
 * Gives a creature its head state machine if its row uses one. FsmNpcBuilder takes the brain from
 * the first builder that accepts the agent, makes the agent its owner and enters the root state.
 * NpcAgentFsmBuilder makes that brain from the blueprint the row names.
 */
#include "ai/npc/builders/FsmNpcBuilder.h"

#include "ecs/Fsm/FsmContext.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"

namespace Ecs::Npc {

void FsmNpcBuilder::Build(const NpcEntry& entry, const NpcParameters&, GameEntity& agent, UmpireEntity&) {
    if (!entry.UseStateMachine) return;
    agent.isFsmBrain(true);
    for (IFsmBuilder* builder : _builders) {
        if (!builder->Accepts(agent)) continue;
        FsmEntity& brain = builder->Build(agent);
        brain.AddOwner(agent.id().Value);
        // The current state is looked up right after Build, so a builder must return a brain whose
        // root state already exists.
        FsmStateEntity* state = GetEntityWithId(_states, brain.currentState().Value);
        if (state == nullptr)
            throw Platform::Exception("[FsmNpcBuilder] The root state of " + brain.id().Value.ToString() + " is gone");
        // Set before Enter, so code run on entry finds the time in place.
        state->ReplaceTransitionChangedAt(static_cast<float>(_time.RealtimeSinceStartup()));
        _strategy.Enter(brain, *state, agent);
        return;
    }
    // Reached when no builder accepts, an empty list included. NpcBuilder::Create catches the
    // throw and discards the agent.
    const std::string type = agent.hasObsoleteAiType() ? ToString(agent.obsoleteAiType().Type) : "None";
    throw Platform::Exception("States getter for type '" + type + "' not found!");
}

FsmEntity& NpcAgentFsmBuilder::Build(GameEntity& agent) {
    // Needs the agent's Npc component, which NpcBuilder::Fill adds before the chain runs.
    const NpcEntry& entry = _database.GetNpc(agent.npc().Id);
    const ::Ecs::Fsm::FsmBlueprintRef blueprint = _blueprints.Find(entry.StateMachineName);
    if (!blueprint)
        throw Platform::Exception("[NpcAgentFsmBuilder] NPC \"" + entry.Id.ToString() + "\" names state machine \"" +
                                  entry.StateMachineName + "\", which no blueprint has");
    FsmEntity& brain = _factory.Create(blueprint);
    brain.isHeadFsm(true);
    brain.AddFsmStartTime(static_cast<float>(_time.RealtimeSinceStartup()));
    brain.isActive(true);
    return brain;
}

} // namespace Ecs::Npc
