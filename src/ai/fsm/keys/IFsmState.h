#pragma once

#include "ai/fsm/keys/EFsmState.h"

class FsmEntity;
class FsmStateEntity;
class GameEntity;

namespace Ecs::Fsm {

// The stateless object of one state kind, shared by every state entity of that kind: everything
// that differs per creature lives in components. Each operation gets the brain, the state entity
// and the creature (the brain's owner).
class IFsmState {
public:
    virtual ~IFsmState() = default;

    virtual EFsmState StateId() const = 0;
    virtual void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) = 0;
    virtual void Update(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) = 0;
    virtual void Exit(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) = 0;
};

// State objects belong to the scene container, which outlives the scene's entities: components
// only point at them.
using FsmStateRef = IFsmState*;

} // namespace Ecs::Fsm
