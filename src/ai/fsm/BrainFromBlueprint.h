#pragma once

#include "ai/fsm/keys/FsmBlueprint.h"
#include "platform/core/Exception.h"
#include "platform/core/InsertionOrderedMap.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Ecs::Fsm {

// Builds a brain from a blueprint through a states builder (an AStatesBuilder): a state per node but
// the Any node, each made by addState(node) (which also marks it with its node), then every node's
// arrows, each with its own condition of TCondition (an Any node's arrows lead from every other
// state, sharing that one object), the start state, the blueprint and its variables by name.
// asNode(node, index) gives a node as the builder's kind of node or throws. A build that fails
// destroys what it made and leaves the builder idle before it throws; a builder busy with an
// earlier caller's build is left as it is. owner starts the messages ("[FsmFactory]").
template <class TCondition, class TBuilder, class FAsNode, class FAddState>
auto& BuildBrainFromBlueprint(TBuilder& builder, const FsmBlueprintRef& blueprint, const char* owner, FAsNode&& asNode,
                              FAddState&& addState) {
    builder.Create();
    try {
        const auto& nodes = blueprint->States;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const auto& node = asNode(nodes[i], i);
            using Kind = decltype(node.Type());
            if (node.Type() != Kind::Any) addState(node);
        }
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const auto& node = asNode(nodes[i], i);
            using Kind = decltype(node.Type());
            const bool any = node.Type() == Kind::Any;
            for (const FsmTransitionBlueprint& arrow : node.Transitions) {
                auto condition = std::make_shared<const TCondition>(arrow.Conditions);
                if (any) {
                    if (arrow.IsTrigger())
                        builder.AddTriggerTransitionFromAny(arrow.To, arrow.Trigger, condition);
                    else
                        builder.AddTransitionFromAny(arrow.To, condition);
                } else if (arrow.IsTrigger()) {
                    builder.AddTriggerTransition(node.Id, arrow.To, arrow.Trigger, condition);
                } else {
                    builder.AddTransition(node.Id, arrow.To, condition);
                }
            }
        }
        Platform::InsertionOrderedMap<std::string, BlackboardVariableRef> variables;
        for (const BlackboardVariableRef& variable : blueprint->Variables) {
            if (!variable) throw Platform::Exception(std::string(owner) + " An empty variable in the blueprint");
            variables.Set(variable->Name, variable);
        }
        builder.SetStartState(blueprint->Root);
        auto& brain = builder.Flush();
        brain.AddFsmBlueprint(blueprint);
        brain.AddFsmVariables(variables);
        return brain;
    } catch (...) {
        builder.Abandon();
        throw;
    }
}

} // namespace Ecs::Fsm
