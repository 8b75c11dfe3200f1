#pragma once

#include "ai/fsm/keys/IFsmState.h"
#include "platform/di/Injection.h"

#include <string_view>

namespace Ecs::Fsm {

// Writes one log line on entry, on every update and on exit: a debugging node of blueprints.
class LogState final : public IFsmState {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    EFsmState StateId() const override { return EFsmState::Log; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Exit(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;

private:
    static void Write(FsmStateEntity& state, std::string_view prefix);
};

} // namespace Ecs::Fsm
