#pragma once

// The actions over the brain's own variables and blackboard.

#include "progression/dialogues/scenario/actions/AScenarioSceneAction.h"

#include <string>

namespace Ecs::Scenario {

// Writes the distance between the positions of A and B, taken in single precision, into SaveTo.
class MeasureDistanceBetweeEntitiesValueAction final : public AScenarioSceneAction {
public:
    explicit MeasureDistanceBetweeEntitiesValueAction(Fsm::FsmDependencies& dependencies)
        : AScenarioSceneAction("MeasureDistanceBetweeEntitiesValueAction", dependencies) {}
    void Execute(ScenarioFsmEntity& brain) const override;

    Fsm::BlackboardReference SaveTo;
    Fsm::BlackboardReference A;
    Fsm::BlackboardReference B;
};

// Writes Value into Target, or adds it to what Target holds when Add is set.
class SetDoubleValueAction final : public AScenarioSceneAction {
public:
    explicit SetDoubleValueAction(Fsm::FsmDependencies& dependencies)
        : AScenarioSceneAction("SetDoubleValueAction", dependencies) {}
    void Execute(ScenarioFsmEntity& brain) const override;

    Fsm::BlackboardReference Target;
    double Value = 0.0;
    bool Add = false;
};

// Stores the real time since the application started, as a float of seconds, under the key.
class RememberTimeScenarioAction final : public AScenarioSceneAction {
public:
    explicit RememberTimeScenarioAction(Fsm::FsmDependencies& dependencies)
        : AScenarioSceneAction("RememberTimeScenarioAction", dependencies) {}
    void Execute(ScenarioFsmEntity& brain) const override;

    std::string _variable;
};

} // namespace Ecs::Scenario
