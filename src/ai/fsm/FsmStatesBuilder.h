#pragma once

#include "ai/fsm/AStatesBuilder.h"
#include "ai/fsm/FsmImplementationsDatabase.h"
#include "ai/fsm/keys/FsmBlueprint.h"
#include "ecs/Fsm/FsmFwd.h"
#include "ecs/FsmState/FsmStateFwd.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Ecs::Fsm {

// What FsmStatesBuilder keeps.
struct FsmStatesBuilderNeeds {
    FsmContext& _fsmContext;
    FsmStateContext& _stateContext;
    FsmImplementationsDatabase& _implementations;
};

class FsmStatesBuilder;

// A creature brain's entities and transitions, for the states builder.
struct FsmBuildKinds {
    using Brain = FsmEntity;
    using State = FsmStateEntity;
    using StateContext = FsmStateContext;
    using Condition = std::shared_ptr<const IFsmTransitionCondition>;
    using Transition = FsmTransitionRef;
    static constexpr const char* Owner = "[FsmStatesBuilder]";
    static Transition MakeTransition(::InstanceId destination, Condition condition, bool isAny);
    static auto& Transitions(State& state);
    static auto& Triggers(State& state);
};

extern template class AStatesBuilder<FsmStatesBuilder, FsmBuildKinds>;

// Builds one brain at a time for the factory: its states by node id, then their transitions.
class FsmStatesBuilder : public AStatesBuilder<FsmStatesBuilder, FsmBuildKinds>,
                         private Platform::Di::Keeps<FsmStatesBuilderNeeds> {
public:
    using Keeps::Keeps;

    // Starts a brain; throws "Current data != null" while another is under construction.
    FsmStatesBuilder& Create();
    FsmStateEntity& CreateState(std::uint32_t id, const std::string& name, EFsmState type);
};

} // namespace Ecs::Fsm
