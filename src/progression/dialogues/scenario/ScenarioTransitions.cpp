/*
 * Turns a blueprint arrow into what the brain step reads: a destination id and a condition that is
 * never null. Condition assets are cast once, at construction, so Check only has to ask them in
 * order.
 */
#include "progression/dialogues/scenario/ScenarioTransitions.h"

#include "platform/core/Exception.h"

#include <utility>

namespace Ecs::Scenario {

ScenarioConditionTransition::ScenarioConditionTransition(
    ::InstanceId destination, std::shared_ptr<const IScenarioFsmTransitionCondition> condition, bool isAny)
    : _destination(destination), _condition(std::move(condition)), _isAny(isAny) {
    // Condition() dereferences the pointer without a test, so null has to be refused here.
    if (!_condition) throw Platform::Exception("[ScenarioConditionTransition] A transition needs its condition");
}

ScenarioFsmBlueprintTransitionCondition::ScenarioFsmBlueprintTransitionCondition(
    const std::vector<Fsm::FsmConditionAssetRef>& conditions) {
    _conditions.reserve(conditions.size());
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        // The cast gives null both for a null entry and for an asset of another kind, so one test
        // covers both; the message adds a name only when there is an entry to take it from.
        auto scenario = std::dynamic_pointer_cast<const ScenarioFsmTransitionCondition>(conditions[i]);
        if (!scenario)
            throw Platform::Exception("[ScenarioFsmBlueprintTransitionCondition] Condition [" + std::to_string(i) +
                                      "] " + (conditions[i] ? "'" + conditions[i]->Name + "' " : std::string()) +
                                      "is no scenario condition");
        _conditions.push_back(std::move(scenario));
    }
}

bool ScenarioFsmBlueprintTransitionCondition::Check(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current,
                                                    ScenarioFsmStateEntity* destination) const {
    for (const auto& condition : _conditions) {
        if (!condition->Check(brain, current, destination)) return false;
    }
    return true;
}

} // namespace Ecs::Scenario
