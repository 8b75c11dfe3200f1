/*
 * Drives a tree by keeping the current path as a stack of pre-order indices and running whichever
 * node is on top. Traverse both pushes a node and queues it, and the queue is drained before each
 * run, so a node is entered before it runs. A finished node is popped and its parent told, which
 * leaves the parent on top for the next run. Aborts and interrupts may come from inside a run and
 * cut the same stack.
 */
#include "ai/arbolet/BehaviourIterator.h"

#include "ai/arbolet/BehaviourTree.h"

namespace Arbolet::Core {

BehaviourIterator::BehaviourIterator(BehaviourTree& tree, std::int32_t levelOffset)
    : LevelOffset(levelOffset), _tree(tree), _traversal(tree.Height + 1) {}

void BehaviourIterator::Update() {
    for (int runs = 1;; ++runs) {
        CallOnEnterOnQueuedNodes();
        if (!IsRunning()) {
            OnDone();
            return;
        }
        BehaviourNode* node = _tree.GetNode(_traversal.Peek());
        const std::uint64_t popsBefore = _pops;
        const Status status = node->Run();
        if (_pops != popsBefore) {
            // The run aborted or interrupted its own path: its result belongs to a node no longer on
            // top, so it is dropped and the step goes on from the new top.
            if (!IsRunning()) {
                OnDone();
                return;
            }
            if (runs == MaxRunsPerUpdate) return;
            continue;
        }
        LastExecutedStatus = status;
        if (status != Status::Running) {
            // The pop comes first, so the node's OnExit has run before its parent hears the
            // status.
            PopNode();
            OnChildExit(node, status);
        }
        if (!IsRunning()) {
            OnDone();
            return;
        }
        if (runs == MaxRunsPerUpdate) return;
        // A composite below the root that reports Running is passed over here and the loop goes
        // round again, within the run bound; other nodes end the step.
        if (status == Status::Running && (node->MaxChildCount() < 2 || node->Parent == nullptr)) return;
    }
}

void BehaviourIterator::Traverse(BehaviourNode* next) {
    _traversal.Push(next->PreOrderIndex());
    Request(next->PreOrderIndex());
}

void BehaviourIterator::CallOnEnterOnQueuedNodes() {
    // Entering a composite or decorator queues its child, so one pass enters the whole path down to
    // the first leaf.
    while (_requestedHead < _requestedCount) {
        BehaviourNode* node = _tree.GetNode(NextRequested());
        node->OnEnter();
        if (node->Parent != nullptr) {
            LastChildExitStatus.reset();
            node->Parent->OnChildEnter(node->ChildOrder());
        }
    }
}

void BehaviourIterator::PopNode() {
    BehaviourNode* node = _tree.GetNode(_traversal.Pop());
    ++_pops;
    if (node->IsComposite()) {
        // The children hear that their composite is leaving before its own OnExit runs.
        for (std::int32_t i = 0; i < node->ChildCount(); ++i) node->GetChildAt(i)->OnCompositeParentExit();
    }
    node->OnExit();
}

void BehaviourIterator::OnChildExit(BehaviourNode* node, Status status) {
    if (node->Parent == nullptr) return;
    node->Parent->OnChildExit(node->ChildOrder(), status);
    LastChildExitStatus = status;
}

void BehaviourIterator::AbortRunningChildBranch(BehaviourNode* parent, std::int32_t childIndex) {
    if (!IsRunning() || parent == nullptr) return;
    // With a path of 0, 1, 3, 5 and parent 1, nodes 5 and 3 are popped. The queue is then emptied,
    // since it may name popped nodes, before the new branch is queued.
    const std::int32_t parentIndex = parent->PreOrderIndex();
    while (IsRunning() && _traversal.Peek() != parentIndex) PopNode();
    if (parent->IsComposite()) parent->OnAbort(childIndex);
    ClearRequested();
    if (BehaviourNode* branch = parent->GetChildAt(childIndex)) Traverse(branch);
}

void BehaviourIterator::Interrupt(BehaviourNode* subtree) {
    if (subtree == nullptr) return;
    // A subtree without a parent gives -1, so the whole path is popped. The same happens when the
    // parent is not on the path.
    const std::int32_t stopIndex = subtree->Parent != nullptr ? subtree->Parent->PreOrderIndex() : -1;
    while (IsRunning() && _traversal.Peek() != stopIndex) PopNode();
    ClearRequested();
}

} // namespace Arbolet::Core
