/*
 * Holds a creature brain's transitions and the conditions that guard them. A blueprint arrow's
 * condition list is cast once, at construction, to the creature condition type, so Check can walk
 * it on each update without testing entries. Check stops at the first condition that fails. The
 * static helpers stand apart from Check: they write to the log or to a debug component on the
 * current state, and nothing in Check calls them.
 */
#include "ai/fsm/ConditionTransition.h"

#include "ecs/FsmState/FsmStateEntity.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace Ecs::Fsm {

namespace {

// Returns a view rather than a copy, so the result is good only while the state keeps its name. A
// null state and a state without a name both read as "Null".
std::string_view NameOf(FsmStateEntity* state) {
    return state != nullptr && state->hasStateName() ? std::string_view(state->stateName().Value)
                                                     : std::string_view("Null");
}

std::string Format(std::string_view pattern, std::string_view from, std::string_view to) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A placeholder is exactly three characters, and the bounds test keeps a '{' near the end
        // of the pattern as plain text. "[{0} -> {1}]" with "Idle" and "Null" gives "[Idle ->
        // Null]".
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}') {
            text += pattern[i + 1] == '0' ? from : to;
            // Together with the loop's own increment this passes all three characters of the
            // placeholder.
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace

ConditionTransition::ConditionTransition(::InstanceId destination,
                                         std::shared_ptr<const IFsmTransitionCondition> condition, bool isAny)
    : _destination(destination), _condition(std::move(condition)), _isAny(isAny) {
    // Tests the member, since the parameter has been moved from by now. Condition() dereferences
    // it without a test of its own.
    if (!_condition) throw Platform::Exception("[ConditionTransition] A transition needs a condition");
}

FsmBlueprintTransitionCondition::FsmBlueprintTransitionCondition(const std::vector<FsmConditionAssetRef>& conditions) {
    _conditions.reserve(conditions.size());
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        // The cast gives null for an empty entry as well as for one of another type; the message
        // below looks at the original entry to tell them apart.
        auto condition = std::dynamic_pointer_cast<const FsmTransitionCondition>(conditions[i]);
        if (!condition) {
            throw Platform::Exception("[FsmBlueprintTransitionCondition] Condition [" + std::to_string(i) + "] " +
                                      (conditions[i] ? "'" + conditions[i]->Name + "' is not a creature condition"
                                                     : std::string("is empty")));
        }
        _conditions.push_back(std::move(condition));
    }
}

bool FsmBlueprintTransitionCondition::Check(FsmEntity& fsm, FsmStateEntity& current, FsmStateEntity* destination,
                                            GameEntity& agent) const {
    for (const auto& condition : _conditions) {
        if (!condition->Check(fsm, current, destination, agent)) return false;
    }
    return true;
}

void FsmBlueprintTransitionCondition::AssertNullCondition(const FsmTransitionCondition* condition,
                                                          FsmStateEntity& current, FsmStateEntity* destination) {
    // Reports a null condition and returns; it doesn't throw or stop the caller.
    if (condition == nullptr)
        D::Error("[FsmBlueprintTransitionCondition]", "Null", NameOf(&current), NameOf(destination));
}

bool FsmBlueprintTransitionCondition::Log(const FsmTransitionCondition& condition, FsmEntity& fsm,
                                          FsmStateEntity& current, FsmStateEntity* destination, GameEntity& agent) {
    // Asks the condition itself, so a caller that also runs Check asks it twice.
    bool passed = condition.Check(fsm, current, destination, agent);
    D::Log(Format(passed ? "[{0} -> {1}]" : "[{0} -> {1} - FAILED]", NameOf(&current), NameOf(destination)),
           condition.Name);
    return passed;
}

void FsmBlueprintTransitionCondition::LogSuccess(FsmStateEntity& current, FsmStateEntity* destination) {
    D::Log(Format("[{0} -> {1} PASSED]", NameOf(&current), NameOf(destination)));
}

void FsmBlueprintTransitionCondition::ClearDebugInformation(FsmStateEntity& current) {
    // Either way the state ends up with the debug component present and its dictionary empty.
    if (current.hasFsmTransitionConditionsDebug()) {
        current.fsmTransitionConditionsDebug().Dictionary.Clear();
    } else {
        current.AddFsmTransitionConditionsDebug({});
    }
}

void FsmBlueprintTransitionCondition::Debug(FsmStateEntity& current, const FsmTransitionCondition& condition,
                                            bool result) {
    // Adds the component when it is missing, so ClearDebugInformation need not have run first.
    if (!current.hasFsmTransitionConditionsDebug()) current.AddFsmTransitionConditionsDebug({});
    // The asset's address stands in for the engine's instance id of the condition.
    auto id = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(&condition));
    current.fsmTransitionConditionsDebug().Dictionary.Set(id, result);
}

} // namespace Ecs::Fsm
