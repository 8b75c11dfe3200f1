/*
 * Carries out an action aimed at a creature, either by opening a dialogue window or by running the
 * NPC actions bound to the provider. Open goes from the action to the creature and on to its NPC
 * record, whose state chooses between the two. A missing link on the way ends the call before
 * anything is opened.
 */
#include "commands/listeners/ActionOpeners.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"
#include "services/logging/D.h"

#include <string>

namespace Ecs::Handlers {

using Npc::ENpcState;

// Does not stop at the first match: if two of three actions accept the NPC, both run, and if none
// does, nothing happens.
void NpcActionProvider::Run(GameEntity& agent, NpcEntity& npc) {
    for (INpcAction* action : _actions) {
        if (action->Accepts(npc)) action->Run(agent, npc);
    }
}

bool GameActionOpener::Accepts(ActionsEntity& action) {
    return action.hasOwnerType() && action.ownerType().Type == Structures::EOwnerType::Game;
}

void GameActionOpener::Open(ActionsEntity& action) {
    GameEntity* creature = action.hasActionTarget() ? GetEntityWithId(_game, action.actionTarget().Id) : nullptr;
    if (creature == nullptr) {
        D::Error("[GameActionOpener] The creature of the action is gone");
        return;
    }
    if (!creature->hasNpc()) {
        const ::Plan::EActionType type = action.action().Type;
        if (type != ::Plan::EActionType::Dialogue && type != ::Plan::EActionType::Quest &&
            type != ::Plan::EActionType::Task) {
            // For the other action types a creature without an NPC record is no error, so the call
            // ends quietly.
            return;
        }
        // A dialogue is opened for an NPC id, which this creature lacks.
        D::Error("[GameActionOpener] " + Games::GameContextExtensions::GetAgentId(creature) +
                 " has no NPC record to talk with");
        return;
    }
    NpcEntity* npc = GetEntityWithNpcId(_npcs, creature->npc().Id);
    // The switch below reads the state, so a record without one is turned away like a missing
    // record.
    if (npc == nullptr || !npc->hasNpcState()) {
        D::Error("[GameActionOpener] No NPC record " + creature->npc().Id.Value());
        return;
    }
    switch (npc->npcState().Value) {
    case ENpcState::QuestAvailable:
    case ENpcState::QuestInProgress:
    case ENpcState::QuestDone:
    case ENpcState::Talk:
        OpenDialogue(*creature);
        return;
    case ENpcState::Other:
    case ENpcState::Injured:
    case ENpcState::Follow:
    case ENpcState::Stay:
        // Without a player entity there is no agent to pass on, so nothing runs and nothing is
        // logged.
        if (GameEntity* player = _game.playerEntity()) _provider.Run(*player, *npc);
        return;
    case ENpcState::None:
        throw Platform::Exception("You can't do that!");
    }
    throw Platform::ArgumentOutOfRangeException(
        "npcState", "[GameActionOpener] NPC state " + std::to_string(static_cast<int>(npc->npcState().Value)));
}

// Reads the npc component unchecked, so the caller must first make sure the creature has one, as
// Open does.
void GameActionOpener::OpenDialogue(GameEntity& creature) {
    creature.isCurrentDialogue(true);
    _windows.OpenWindow<Dialogs::DialogueWindow, std::string>(creature.npc().Id.Value(),
                                                              Tarvesk::Windows::EOpenWindowType::Default);
}

} // namespace Ecs::Handlers
