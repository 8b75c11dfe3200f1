#pragma once

// What the check, bookkeeping, sound and animation states share: the action a command works on
// and the structure or creature that action belongs to.

#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Structure/StructureFwd.h"

namespace Ecs::Humans::States {

struct ActionStateSupport {
    ActionStateSupport() = delete;

    // The action of the command's Target; null when the command names none or the action is gone.
    static ActionsEntity* ActionOf(ActionsContext& actions, const CommandEntity& command);
    // The structure the command's action belongs to; null when either is gone.
    static StructureEntity* StructureOf(ActionsContext& actions, StructureContext& structures,
                                        const CommandEntity& command);
    // The creature the command's action belongs to (not the agent); null when either is gone.
    static GameEntity* CreatureOf(ActionsContext& actions, GameContext& game, const CommandEntity& command);
};

} // namespace Ecs::Humans::States
