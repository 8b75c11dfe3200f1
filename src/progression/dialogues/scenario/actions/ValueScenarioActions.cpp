/*
 * Each action works out one number and writes it to the brain it is given, two of them into a
 * variable as a double and the third under a blackboard key.
 */
#include "progression/dialogues/scenario/actions/ValueScenarioActions.h"

#include "platform/math/Vector3.h"
#include "progression/dialogues/scenario/ScenarioFsmContextExtensions.h"

namespace Ecs::Scenario {

void MeasureDistanceBetweeEntitiesValueAction::Execute(ScenarioFsmEntity& brain) const {
    const Platform::Vector3 a = PositionOf(brain, A);
    const Platform::Vector3 b = PositionOf(brain, B);
    const float distance = (a - b).Magnitude();
    ScenarioFsmContextExtensions::SetVariable(brain, SaveTo.Variable, static_cast<double>(distance));
}

void SetDoubleValueAction::Execute(ScenarioFsmEntity& brain) const {
    // With Add the target is read before it is overwritten: 2.0 held and a Value of 0.5 store 2.5.
    // Without Add the old value is never read.
    const double value =
        Add ? ScenarioFsmContextExtensions::GetVariable<double>(brain, Target.Variable) + Value : Value;
    ScenarioFsmContextExtensions::SetVariable(brain, Target.Variable, value);
}

void RememberTimeScenarioAction::Execute(ScenarioFsmEntity& brain) const {
    ScenarioFsmContextExtensions::SetBlackboardValue(brain, _variable, Now());
}

} // namespace Ecs::Scenario
