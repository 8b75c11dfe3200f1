#pragma once

#include "ai/fsm/keys/Scenario/AScenarioFsmStateBlueprint.h"
#include "ai/fsm/keys/Scenario/IScenarioFsmState.h"
#include "ecs/ScenarioFsmState/ScenarioFsmStateEntity.h"
#include "platform/core/Exception.h"
#include "platform/di/Injection.h"

#include <string>

namespace Ecs::Scenario {

// The state entity's settings as its kind's class; a state without them, or with another kind's,
// is a build fault.
template <typename TSettings>
const TSettings& SettingsOf(const ScenarioFsmStateEntity& state) {
    const auto* settings = state.hasScenarioFsmStateBlueprint()
                               ? dynamic_cast<const TSettings*>(state.scenarioFsmStateBlueprint().Reference.get())
                               : nullptr;
    if (settings == nullptr)
        throw Platform::Exception("[ScenarioFsmState] The state '" +
                                  (state.hasStateName() ? state.stateName().Value : std::string()) +
                                  "' has no settings of its kind");
    return *settings;
}

// A state kind's object with the three operations doing nothing unless it says otherwise.
template <EScenarioFsmState TKind>
class AScenarioState : public IScenarioFsmState {
public:
    using Injection = Platform::Di::Interfaces<IScenarioFsmState>;

    EScenarioFsmState StateId() const override { return TKind; }
    void Enter(ScenarioFsmEntity&, ScenarioFsmStateEntity&) override {}
    void Update(ScenarioFsmEntity&, ScenarioFsmStateEntity&) override {}
    void Exit(ScenarioFsmEntity&, ScenarioFsmStateEntity&) override {}
};

} // namespace Ecs::Scenario
