#pragma once

#include "ai/fsm/FsmImplementationsDatabase.h"
#include "ai/fsm/keys/FsmBlueprint.h"
#include "ecs/Fsm/FsmFwd.h"
#include "ecs/FsmState/FsmStateFwd.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Ecs::Fsm {

// What FsmStatesBuilder keeps.
struct FsmStatesBuilderNeeds {
    FsmContext& _fsmContext;
    FsmStateContext& _stateContext;
    FsmImplementationsDatabase& _implementations;
};

// Builds one brain at a time for the factory: its states by node id, then their transitions.
class FsmStatesBuilder : private Platform::Di::Keeps<FsmStatesBuilderNeeds> {
public:
    using Keeps::Keeps;

    // Starts a brain; throws "Current data != null" while another is under construction.
    FsmStatesBuilder& Create();
    FsmStateEntity& CreateState(std::uint32_t id, const std::string& name, EFsmState type);

    using Condition = std::shared_ptr<const IFsmTransitionCondition>;
    FsmStatesBuilder& AddTransition(std::uint32_t from, std::uint32_t to, Condition condition);
    FsmStatesBuilder& AddTransition(std::uint32_t from, FsmTransitionRef transition);
    FsmStatesBuilder& AddTriggerTransition(std::uint32_t from, std::uint32_t to, const std::string& trigger,
                                           Condition condition);
    // For every recorded state but the destination.
    FsmStatesBuilder& AddTransitionFromAny(std::uint32_t to, const Condition& condition);
    FsmStatesBuilder& AddTriggerTransitionFromAny(std::uint32_t to, const std::string& trigger,
                                                  const Condition& condition);
    FsmStatesBuilder& SetStartState(std::uint32_t id);

    // Hands the brain over and forgets it.
    FsmEntity& Flush();
    // Destroys the brain under construction and the states made so far, and is idle again.
    void Abandon();

    bool IsBuilding() const { return _fsm != nullptr; }

private:
    FsmEntity& Current() const;
    FsmStateEntity& Recorded(std::uint32_t id) const;

    FsmEntity* _fsm = nullptr;
    std::unordered_map<std::uint32_t, FsmStateEntity*> _states;
    // Creation order, so a build that fails is undone completely.
    std::vector<FsmStateEntity*> _created;
};

} // namespace Ecs::Fsm
