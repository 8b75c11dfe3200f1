/*
 * Hands a blueprint to the shared build routine with two callbacks: one narrows each node to a
 * creature state, the other has the builder make that node's state entity.
 */
#include "ai/fsm/FsmFactory.h"

#include "ai/fsm/BrainFromBlueprint.h"
#include "ai/fsm/ConditionTransition.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "platform/core/Exception.h"

#include <memory>

namespace Ecs::Fsm {

namespace {

// A null node fails the cast too, so it ends in the same exception, which gives its index.
const FsmStateBlueprint& AsCreatureNode(const std::shared_ptr<const AFsmStateBlueprint>& node, std::size_t index) {
    const auto* creature = dynamic_cast<const FsmStateBlueprint*>(node.get());
    if (creature == nullptr)
        throw Platform::Exception("[FsmFactory] Node [" + std::to_string(index) + "] is not a creature state");
    return *creature;
}

} // namespace

FsmEntity& FsmFactory::Create(const FsmBlueprintRef& blueprint) {
    if (!blueprint) throw Platform::Exception("[FsmFactory] No blueprint to build a state machine from");
    return BuildBrainFromBlueprint<FsmBlueprintTransitionCondition>(
        _builder, blueprint, "[FsmFactory]", AsCreatureNode, [this, &blueprint](const FsmStateBlueprint& node) {
            FsmStateEntity& state = _builder.CreateState(node.Id, node.Name, node.Type());
            // This aliasing pointer points at the node but shares ownership of the whole
            // blueprint, so the node cannot die while the pointer lives.
            state.AddFsmStateBlueprint(FsmStateBlueprintRef(blueprint, &node));
        });
}

} // namespace Ecs::Fsm
