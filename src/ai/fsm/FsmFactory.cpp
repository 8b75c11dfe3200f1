#include "ai/fsm/FsmFactory.h"

#include "ai/fsm/ConditionTransition.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "platform/core/Exception.h"

#include <memory>

namespace Ecs::Fsm {

namespace {

const FsmStateBlueprint& AsCreatureNode(const std::shared_ptr<const AFsmStateBlueprint>& node, std::size_t index) {
    const auto* creature = dynamic_cast<const FsmStateBlueprint*>(node.get());
    if (creature == nullptr)
        throw Platform::Exception("[FsmFactory] Node [" + std::to_string(index) + "] is not a creature state");
    return *creature;
}

} // namespace

FsmEntity& FsmFactory::Create(const FsmBlueprintRef& blueprint) {
    if (!blueprint) throw Platform::Exception("[FsmFactory] No blueprint to build a state machine from");
    // Only a build that this call started is undone: a busy builder is the earlier caller's.
    _builder.Create();
    try {
        return Build(blueprint);
    } catch (...) {
        _builder.Abandon();
        throw;
    }
}

FsmEntity& FsmFactory::Build(const FsmBlueprintRef& blueprint) {
    const auto& nodes = blueprint->States;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const FsmStateBlueprint& node = AsCreatureNode(nodes[i], i);
        if (node.Type() == EFsmState::Any) continue;
        FsmStateEntity& state = _builder.CreateState(node.Id, node.Name, node.Type());
        state.AddFsmStateBlueprint(FsmStateBlueprintRef(blueprint, &node));
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const FsmStateBlueprint& node = AsCreatureNode(nodes[i], i);
        const bool any = node.Type() == EFsmState::Any;
        for (const FsmTransitionBlueprint& arrow : node.Transitions) {
            // One condition object per arrow, shared by every copy of an any-state arrow.
            auto condition = std::make_shared<const FsmBlueprintTransitionCondition>(arrow.Conditions);
            if (any) {
                if (arrow.IsTrigger())
                    _builder.AddTriggerTransitionFromAny(arrow.To, arrow.Trigger, condition);
                else
                    _builder.AddTransitionFromAny(arrow.To, condition);
            } else if (arrow.IsTrigger()) {
                _builder.AddTriggerTransition(node.Id, arrow.To, arrow.Trigger, condition);
            } else {
                _builder.AddTransition(node.Id, arrow.To, condition);
            }
        }
    }
    Platform::InsertionOrderedMap<std::string, BlackboardVariableRef> variables;
    for (const BlackboardVariableRef& variable : blueprint->Variables) {
        if (!variable) throw Platform::Exception("[FsmFactory] An empty variable in the blueprint");
        variables.Set(variable->Name, variable);
    }
    _builder.SetStartState(blueprint->Root);
    FsmEntity& fsm = _builder.Flush();
    fsm.AddFsmBlueprint(blueprint);
    fsm.AddFsmVariables(variables);
    return fsm;
}

} // namespace Ecs::Fsm
