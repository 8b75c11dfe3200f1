#pragma once

#include "ai/fsm/FsmFactory.h"
#include "ai/fsm/keys/IFsmState.h"
#include "ecs/Fsm/FsmFwd.h"
#include "ecs/FsmState/FsmStateFwd.h"
#include "platform/di/Injection.h"
#include "platform/engine/Time.h"

#include <string>

namespace Ecs::Fsm {

// What RunFsmState keeps.
struct RunFsmStateNeeds {
    FsmFactory& _factory;
    FsmContext& _fsm;
    FsmStateContext& _states;
    Platform::Engine::ITime& _time;
};

// Runs a whole inner state machine while the node is current. The inner brain is built on the
// first entry and kept on the state entity for every later one; it is active only while the node is.
class RunFsmState final : public IFsmState, private Platform::Di::Keeps<RunFsmStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    using Keeps::Keeps;

    EFsmState StateId() const override { return EFsmState::RunFsm; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Exit(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;

private:
    // Activates the inner brain and enters its state of that name (empty: its current state),
    // without leaving the one it was in.
    void Begin(FsmEntity& inner, const std::string& stateName, GameEntity& agent);
    FsmEntity& Inner(FsmStateEntity& state) const;
};

} // namespace Ecs::Fsm
