#pragma once

// The calm states: standing where it is, until the blueprint's conditions say otherwise.

#include "ai/fsm/keys/IFsmState.h"
#include "ai/npc/states/NpcStateSettings.h"
#include "platform/di/Injection.h"

namespace Ecs::Fsm {

// Standing: the creature does nothing of its own; its senses and the blueprint's arrows go on.
class IdleState final : public IFsmState {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    EFsmState StateId() const override { return EFsmState::Idle; }
    void Enter(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Update(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Exit(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
};

} // namespace Ecs::Fsm
