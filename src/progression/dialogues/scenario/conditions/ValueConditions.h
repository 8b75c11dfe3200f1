#pragma once

// The scenario conditions on the brain's own state, its blackboard and variables, the timelines'
// notifications and the statistics.

#include "ai/fsm/keys/EFsmState.h"
#include "progression/dialogues/scenario/conditions/ScenarioConditionBase.h"

#include <string>

namespace Ecs::Scenario {

class AlwaysCondition final : public ScenarioFsmTransitionCondition {};

class ActiveStateCondition final : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

// A timeline sent the brain the marker of this name; the brain's list is then emptied unless
// ClearAfterSuccess is off. A brain that never linked a receiver has received nothing.
class TimelineNotificationsRecievedCondition final : public AScenarioCondition {
public:
    using AScenarioCondition::AScenarioCondition;
    bool Check(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current,
               ScenarioFsmStateEntity* destination) const override;

    std::string Name;
    bool ClearAfterSuccess = true;
};

// Compares two double variables of the brain.
class CompareDoubleValueCondition final : public AScenarioCondition {
public:
    // The nearness that counts as equal: the single-precision 0.001, widened.
    static constexpr double Tolerance = static_cast<double>(0.001f);

    using AScenarioCondition::AScenarioCondition;
    bool Check(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current,
               ScenarioFsmStateEntity* destination) const override;

    // Throws a range error naming "type" for a value outside the enumeration.
    static bool Compare(ECompareType type, double a, double b);

    std::string Value;
    std::string Other;
    ECompareType CompareType = ECompareType::Equal;
};

// A statistic's total against a number.
class CheckStatisticsCondition final : public AScenarioCondition {
public:
    using AScenarioCondition::AScenarioCondition;
    bool Check(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current,
               ScenarioFsmStateEntity* destination) const override;

    std::string StatisticsKey;
    Fsm::ECondition Condition = Fsm::ECondition::Equal;
    float ComparedValue = 0.0f;
};

// A statistic's total grew past what the blackboard keeps under its key (0 when nothing is kept).
class StatisticsIncreasedCondition final : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;
    std::string StatisticsKey;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

namespace Scene {

// More real time than Duration has passed since the time the blackboard keeps under the variable;
// a missing key throws.
class PauseCondition final : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;
    std::string StartAtVariable;
    float Duration = 0.0f;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

} // namespace Scene

} // namespace Ecs::Scenario
