#pragma once

#include "ecs/Fsm/FsmFwd.h"
#include "ecs/FsmState/FsmStateFwd.h"
#include "ecs/Game/GameFwd.h"

namespace Ecs::Fsm {

// Runs a state entity's operations through its shared state object.
class FsmStateStrategy {
public:
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent);
    void Update(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent);
    void Exit(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent);
};

} // namespace Ecs::Fsm
