#pragma once

#include "ai/fsm/keys/FsmBlueprint.h"
#include "ai/fsm/keys/IFsmTransition.h"

#include <memory>
#include <string>
#include <vector>

namespace Ecs::Fsm {

// A transition with its three values fixed when the brain is built.
class ConditionTransition final : public IFsmTransition {
public:
    ConditionTransition(::InstanceId destination, std::shared_ptr<const IFsmTransitionCondition> condition, bool isAny);

    bool IsAny() const override { return _isAny; }
    ::InstanceId Destination() const override { return _destination; }
    const IFsmTransitionCondition& Condition() const override { return *_condition; }

private:
    ::InstanceId _destination;
    std::shared_ptr<const IFsmTransitionCondition> _condition;
    bool _isAny;
};

// The condition of one blueprint arrow: every condition of its list, in order, up to the first
// that fails; an empty list holds. The list is checked when the arrow is built, so the update never
// meets an empty entry or a scenario condition.
class FsmBlueprintTransitionCondition final : public IFsmTransitionCondition {
public:
    explicit FsmBlueprintTransitionCondition(const std::vector<FsmConditionAssetRef>& conditions);

    bool Check(FsmEntity& fsm, FsmStateEntity& current, FsmStateEntity* destination, GameEntity& agent) const override;

    const std::vector<std::shared_ptr<const FsmTransitionCondition>>& Conditions() const { return _conditions; }

    // Debugging aids for brains that an inspection tool observes.
    static void AssertNullCondition(const FsmTransitionCondition* condition, FsmStateEntity& current,
                                    FsmStateEntity* destination);
    static bool Log(const FsmTransitionCondition& condition, FsmEntity& fsm, FsmStateEntity& current,
                    FsmStateEntity* destination, GameEntity& agent);
    static void LogSuccess(FsmStateEntity& current, FsmStateEntity* destination);
    static void ClearDebugInformation(FsmStateEntity& current);
    static void Debug(FsmStateEntity& current, const FsmTransitionCondition& condition, bool result);

private:
    std::vector<std::shared_ptr<const FsmTransitionCondition>> _conditions;
};

} // namespace Ecs::Fsm
