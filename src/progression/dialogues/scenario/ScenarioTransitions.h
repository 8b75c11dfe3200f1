#pragma once

#include "ai/fsm/keys/FsmBlueprint.h"
#include "ai/fsm/keys/Scenario/IScenarioFsmTransition.h"

#include <memory>
#include <vector>

namespace Ecs::Scenario {

// A transition with its three values fixed when the brain is built.
class ScenarioConditionTransition final : public IScenarioFsmTransition {
public:
    ScenarioConditionTransition(::InstanceId destination,
                                std::shared_ptr<const IScenarioFsmTransitionCondition> condition, bool isAny);

    bool IsAny() const override { return _isAny; }
    ::InstanceId Destination() const override { return _destination; }
    const IScenarioFsmTransitionCondition& Condition() const override { return *_condition; }

private:
    ::InstanceId _destination;
    std::shared_ptr<const IScenarioFsmTransitionCondition> _condition;
    bool _isAny;
};

// The condition of one blueprint arrow: its conditions in order, up to the first that does not hold;
// an empty list holds. Every entry must be a scenario condition (the blueprints table refuses others).
class ScenarioFsmBlueprintTransitionCondition final : public IScenarioFsmTransitionCondition {
public:
    explicit ScenarioFsmBlueprintTransitionCondition(const std::vector<Fsm::FsmConditionAssetRef>& conditions);

    bool Check(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current,
               ScenarioFsmStateEntity* destination) const override;

    const std::vector<std::shared_ptr<const ScenarioFsmTransitionCondition>>& Conditions() const { return _conditions; }

private:
    std::vector<std::shared_ptr<const ScenarioFsmTransitionCondition>> _conditions;
};

} // namespace Ecs::Scenario
