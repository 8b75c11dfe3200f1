#pragma once

#include "ai/arbolet/BehaviourNode.h"
#include "ai/arbolet/FixedSizeStack.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Arbolet::Core {

// Walks one path of a tree: the nodes from the iterator's root down to the running node are on
// its stack. The tree's main iterator starts at the root; each branch of a parallel composite
// has one of its own.
class BehaviourIterator {
public:
    using Status = BehaviourNode::Status;

    // At most this many node runs happen in one Update; the traversal goes on in the next.
    static constexpr int MaxRunsPerUpdate = 1000;

    BehaviourIterator(BehaviourTree& tree, std::int32_t levelOffset);
    BehaviourIterator(const BehaviourIterator&) = delete;
    BehaviourIterator& operator=(const BehaviourIterator&) = delete;

    // Enters queued nodes and runs the node on top until a leaf, a decorator or the root reports
    // Running, the path empties or the run bound is reached.
    void Update();
    // Puts the node on the path at once; it is entered at the next entering of queued nodes.
    void Traverse(BehaviourNode* next);
    // Pops down to the parent and starts its branch at childIndex again. No exit reports.
    void AbortRunningChildBranch(BehaviourNode* parent, std::int32_t childIndex);
    // Pops the subtree off the path, leaving its parent on top. No exit reports.
    void Interrupt(BehaviourNode* subtree);
    // Pops the node on top.
    void StepBackAbort() { PopNode(); }

    bool IsRunning() const { return _traversal.Count() > 0; }
    std::int32_t CurrentIndex() const { return IsRunning() ? _traversal.Peek() : -1; }
    std::int32_t FirstInTraversal() const { return _traversal.GetValue(0); }

    std::function<void()> OnDone = [] {};
    std::int32_t LevelOffset = 0;
    std::optional<Status> LastChildExitStatus;
    Status LastExecutedStatus = Status::Success;

private:
    void CallOnEnterOnQueuedNodes();
    void PopNode();
    void OnChildExit(BehaviourNode* node, Status status);
    void ClearRequested() {
        _requestedCount = 0;
        _requestedHead = 0;
        _requestedOverflow.clear();
    }
    void Request(std::int32_t index) {
        if (_requestedCount < InlineRequests)
            _requested[static_cast<std::size_t>(_requestedCount)] = index;
        else
            _requestedOverflow.push_back(index);
        ++_requestedCount;
    }
    std::int32_t NextRequested() {
        const int at = _requestedHead++;
        const std::int32_t index = at < InlineRequests
                                       ? _requested[static_cast<std::size_t>(at)]
                                       : _requestedOverflow[static_cast<std::size_t>(at - InlineRequests)];
        if (_requestedHead == _requestedCount) ClearRequested();
        return index;
    }

    static constexpr int InlineRequests = 16;

    BehaviourTree& _tree;
    Utility::FixedSizeStack<std::int32_t> _traversal;
    // The requested traversals: a queue read from _requestedHead, emptied in place; short queues
    // live inside the iterator.
    std::array<std::int32_t, InlineRequests> _requested{};
    std::vector<std::int32_t> _requestedOverflow;
    int _requestedCount = 0;
    int _requestedHead = 0;
    // Counts pops, so a run during which its own path was cut short (an abort or an interrupt
    // from inside Run) can be told apart.
    std::uint64_t _pops = 0;
};

} // namespace Arbolet::Core
