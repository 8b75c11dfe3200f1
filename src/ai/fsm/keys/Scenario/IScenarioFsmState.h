#pragma once

// Least stand-in: the ScenarioFsmState components need this type now; the scenario machine
// completes it with the enter, update and exit of its state kinds.

namespace Ecs::Scenario {

// The stateless object of one scenario state kind, shared by every state entity of that kind.
class IScenarioFsmState {
public:
    virtual ~IScenarioFsmState() = default;
};

// State objects belong to the scene container, which outlives the scene's entities: components
// only point at them.
using ScenarioFsmStateRef = IScenarioFsmState*;

} // namespace Ecs::Scenario
