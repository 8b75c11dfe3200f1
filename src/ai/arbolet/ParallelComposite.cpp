/*
 * Gives each child subtree an iterator of its own, so several branches can advance within one run
 * of this node. OnStart builds the iterators and points the subtree's nodes at them, and OnEnter
 * then resets the status table and starts the traversals. Child exits fill that table, which the
 * kinds query to decide their result, and OnExit interrupts the branches still running.
 */
#include "ai/arbolet/ParallelComposite.h"

#include "ai/arbolet/BehaviourTree.h"
#include "ai/arbolet/TreeTraversal.h"

#include <algorithm>

namespace Arbolet::Core {

void ParallelComposite::OnStart() {
    _childStatuses.assign(static_cast<std::size_t>(ChildCount()), Status::Running);
    _branchIterators.clear();
    const auto isParallel = [](BehaviourNode* node) { return dynamic_cast<ParallelComposite*>(node) != nullptr; };
    for (std::int32_t i = 0; i < ChildCount(); ++i) {
        // Nodes keep a raw pointer to their iterator, so each one sits behind a unique_ptr: its
        // address holds while the vector grows.
        auto& branch = _branchIterators.emplace_back(std::make_unique<BehaviourIterator>(*Tree(), LevelOrder() + 1));
        // Nested parallel composites hand their own subtrees to their branches in their OnStart.
        TreeTraversal::PreOrderSkipChildren(GetChildAt(i), isParallel,
                                            [&branch](BehaviourNode* node) { node->Iterator = branch.get(); });
    }
}

void ParallelComposite::OnEnter() {
    for (std::size_t i = 0; i < _branchIterators.size(); ++i) {
        // Reset before traversing, or a status left from the previous entry could end this one at
        // once.
        _childStatuses[i] = Status::Running;
        _branchIterators[i]->Traverse(GetChildAt(static_cast<std::int32_t>(i)));
    }
}

void ParallelComposite::OnChildExit(std::int32_t childIndex, Status childStatus) {
    if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < _childStatuses.size())
        _childStatuses[static_cast<std::size_t>(childIndex)] = childStatus;
}

void ParallelComposite::OnExit() {
    for (std::size_t i = 0; i < _branchIterators.size(); ++i)
        if (_branchIterators[i]->IsRunning()) _branchIterators[i]->Interrupt(GetChildAt(static_cast<std::int32_t>(i)));
}

void ParallelComposite::RunChildBranches() {
    for (const auto& branch : _branchIterators)
        if (branch->IsRunning()) branch->Update();
}

bool ParallelComposite::IsAnyChildWithStatus(Status status) const {
    return std::find(_childStatuses.begin(), _childStatuses.end(), status) != _childStatuses.end();
}

bool ParallelComposite::AreAllChildrenWithStatus(Status status) const {
    // An empty table gives true, so without children Parallel succeeds and ParallelSelector fails.
    return std::all_of(_childStatuses.begin(), _childStatuses.end(), [status](Status s) { return s == status; });
}

} // namespace Arbolet::Core
