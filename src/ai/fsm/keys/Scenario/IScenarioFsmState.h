#pragma once

#include "ai/fsm/keys/Scenario/EScenarioFsmState.h"

class ScenarioFsmEntity;
class ScenarioFsmStateEntity;

namespace Ecs::Scenario {

// The stateless object of one scenario state kind, shared by every state entity of that kind: its
// parameters are the state entity's settings, and what lasts per brain lives in components or in the
// blackboard. Each operation gets the brain and the state entity.
class IScenarioFsmState {
public:
    virtual ~IScenarioFsmState() = default;

    virtual EScenarioFsmState StateId() const = 0;
    virtual void Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) = 0;
    virtual void Update(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) = 0;
    virtual void Exit(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) = 0;
};

// State objects belong to the scene container, which outlives the scene's entities: components
// only point at them.
using ScenarioFsmStateRef = IScenarioFsmState*;

} // namespace Ecs::Scenario
