#pragma once

#include "ai/arbolet/BehaviourIterator.h"
#include "ai/arbolet/BehaviourNode.h"

#include <memory>
#include <vector>

namespace Arbolet::Core {

// Runs every child at once, each on a branch iterator of its own. Its kinds' Run read the
// branches' statuses first and run the branches after, so a branch that ends is seen next run.
class ParallelComposite : public Composite {
public:
    void OnStart() override;
    void OnEnter() override;
    void OnExit() override;
    void OnChildExit(std::int32_t childIndex, Status childStatus) override;
    void OnAbort(std::int32_t /*childIndex*/) override {}

    // Updates each running branch, in child order.
    void RunChildBranches();
    bool IsAnyChildWithStatus(Status status) const;
    bool AreAllChildrenWithStatus(Status status) const;

    const std::vector<std::unique_ptr<BehaviourIterator>>& BranchIterators() const { return _branchIterators; }
    const std::vector<Status>& ChildStatuses() const { return _childStatuses; }

protected:
    ParallelComposite() = default;
    ParallelComposite(const ParallelComposite& other) : Composite(other) {}

private:
    std::vector<std::unique_ptr<BehaviourIterator>> _branchIterators;
    std::vector<Status> _childStatuses;
};

} // namespace Arbolet::Core
