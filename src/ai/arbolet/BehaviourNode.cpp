/*
 * Supplies the shared behaviour of nodes with children: linking them, and asking the iterator to
 * go down on entry. OnEnter only queues a child through Traverse; the iterator enters and runs it,
 * then reports back through OnChildExit. Iterator must therefore be set before a node with
 * children is entered.
 */
#include "ai/arbolet/BehaviourNode.h"

#include "ai/arbolet/BehaviourIterator.h"
#include "ai/arbolet/BehaviourTree.h"

#include <utility>

namespace Arbolet::Core {

Blackboard* BehaviourNode::GetBlackboard() const {
    return _treeOwner != nullptr ? _treeOwner->GetBlackboard() : nullptr;
}

std::optional<BehaviourNode::Status> BehaviourNode::LastChildExitStatus() const {
    return Iterator != nullptr ? Iterator->LastChildExitStatus : std::nullopt;
}

std::string ToString(BehaviourNode::Status status) {
    switch (status) {
    case BehaviourNode::Status::Success:
        return "Success";
    case BehaviourNode::Status::Failure:
        return "Failure";
    case BehaviourNode::Status::Running:
        return "Running";
    }
    return std::to_string(static_cast<std::int32_t>(status));
}

void Composite::SetChildren(std::vector<BehaviourNode*> nodes) {
    children = std::move(nodes);
    // The position in the list becomes the child's order, the index later handed to OnChildEnter
    // and OnChildExit.
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->indexOrder = static_cast<std::int32_t>(i);
        children[i]->Parent = this;
    }
}

BehaviourNode* Composite::CurrentChild() const {
    return CurrentChildIndex >= 0 && CurrentChildIndex < ChildCount()
               ? children[static_cast<std::size_t>(CurrentChildIndex)]
               : nullptr;
}

void Composite::OnEnter() {
    CurrentChildIndex = 0;
    if (BehaviourNode* next = CurrentChild()) Iterator->Traverse(next);
}

void Composite::OnChildExit(std::int32_t /*childIndex*/, Status childStatus) {
    lastChildExitStatus = childStatus;
    // Moves on whatever the status was. After the last of three children the index is 3 and
    // CurrentChild gives null.
    ++CurrentChildIndex;
}

BehaviourNode* Composite::GetChildAt(std::int32_t index) const {
    return index >= 0 && index < ChildCount() ? children[static_cast<std::size_t>(index)] : nullptr;
}

void Decorator::SetChild(BehaviourNode* node) {
    child = node;
    if (child == nullptr) return;
    child->Parent = this;
    child->indexOrder = 0;
}

void Decorator::OnEnter() {
    if (child != nullptr) Iterator->Traverse(child);
}

void Decorator::OnCompositeParentExit() {
    // Passes the notice down a chain of decorators and stops at the first child of another kind,
    // which is not told.
    if (child != nullptr && child->IsDecorator()) child->OnCompositeParentExit();
}

} // namespace Arbolet::Core
