/*
 * Each state here is driven through Enter, UntilComplete and Exit. The waits are polled:
 * UntilComplete looks again at the player's command, the agent's pause or the named screen
 * element, and returns true once the batch may go on. What Enter sets up for a wait, such as
 * blocked input or a pause, is taken back in Exit, so the two calls belong together. Push force is
 * settled in Enter and hiding in Exit, and neither of them waits.
 */
#include "commands/states/WaitingStates.h"

#include "ai/npc/NpcDatabase.h"
#include "commands/states/HumanStateRules.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/Time.h"
#include "services/logging/D.h"
#include "ui/framework/simpleui/IInputModule.h"

namespace Ecs::Humans::States {

using Enums::EHumanState;
using Enums::EStateStatus;
using Rules = HumanStateRules;

// --- EnemyWaitPlayer ---

void EnemyWaitPlayerHumanState::Enter(GameEntity&, CommandEntity&) {
    // Input goes off before the search, so it is off even when no walk is found; Exit turns it on
    // again.
    _input.IsEnabled(false);
    // Cleared before the early returns, or an id left from an earlier entry would be waited for
    // again.
    _waitFor.reset();
    const GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasId()) return;
    // The first of the player's commands, in the index's order, that walks it through a passage.
    for (const CommandEntity* command : GetEntitiesWithOwner(_commands, player->id().Value)) {
        if (command->hasAction() && command->action().Type == EHumanState::WalkTrough && command->hasId() &&
            Rules::IsRunning(*command)) {
            _waitFor = command->id().Value;
            return;
        }
    }
}

bool EnemyWaitPlayerHumanState::UntilComplete(GameEntity&, CommandEntity&) {
    // No walk was found on entry, so there is nothing to hold the batch for.
    if (!_waitFor) return true;
    const CommandEntity* walk = GetEntityWithId(_commands, *_waitFor);
    // Looked up by id on every call: the wait ends when the command is gone or has lost its
    // action.
    return walk == nullptr || !walk->hasAction();
}

void EnemyWaitPlayerHumanState::Exit(GameEntity&, CommandEntity&) {
    _input.IsEnabled(true);
    _waitFor.reset();
}

// --- SetPushForce ---

void SetPushForceTargetHumanState::Enter(GameEntity&, CommandEntity& command) {
    GameEntity* target = command.hasTarget() ? GetEntityWithId(_game, command.target().Id) : nullptr;
    if (target == nullptr) {
        Rules::Fail(command);
        return;
    }
    // Taking the force away needs no character row, so this comes before the row lookup; a target
    // without a force stays as it is.
    if (!command.boolean().Value) {
        if (target->hasPushForce()) target->RemovePushForce();
        return;
    }
    // A body without a character row (a manned turret) has no force to get back; the batch it
    // ends goes on.
    const Ecs::Npc::NpcEntry* row = target->hasNpc() ? _npcs.FindNpc(target->npc().Id) : nullptr;
    if (row == nullptr) {
        D::Warning("[SetPushForceTargetHumanState] No character row gives a push force to",
                   Ecs::Games::GameContextExtensions::GetAgentId(target));
        return;
    }
    target->ReplacePushForce(row->PushForce);
}

// --- BecomeHidden ---

void BecomeHiddenHumanState::Exit(GameEntity& agent, CommandEntity&) {
    agent.isHiddenForever(true);
    agent.isVisible(false);
    // The loot is gone before the creature is marked dead below.
    if (agent.hasLoot()) agent.RemoveLoot();
    agent.isDead(true);
}

// --- Wait ---

void WaitHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    // The pause is kept on the agent, as this shared state has no field for it.
    Rules::AddPause(agent, command.duration().Value, _time);
}

bool WaitHumanState::UntilComplete(GameEntity& agent, CommandEntity& command) {
    return !Rules::IsRunning(command) || Rules::IsPauseComplete(agent, _time);
}

void WaitHumanState::Exit(GameEntity& agent, CommandEntity&) { Rules::RemovePause(agent); }

// --- WaitRoot ---

bool WaitRootState::UntilComplete(GameEntity&, CommandEntity&) {
    const DuderoEntity* root = GetEntityWithName(_dudero, RootName);
    // A missing element throws, while an inactive one only prolongs the wait.
    if (root == nullptr) throw Platform::Exception("No root!");
    return root->isActive();
}

} // namespace Ecs::Humans::States
