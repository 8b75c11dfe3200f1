/*
 * Decides which child a composite runs next and when the composite ends. Sequence and Selector
 * share one loop: Run checks how the last child left, asks CurrentChild for the next, traverses it
 * and reports Running, until no child is left. The random and utility kinds keep that loop and
 * override CurrentChild, so their order or pick has to be ready in OnEnter, before Run. The
 * parallel kinds judge the branch statuses held by their base first and update the branches after.
 */
#include "ai/arbolet/StandardComposites.h"

#include "ai/arbolet/BehaviourIterator.h"
#include "services/logging/NumberText.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace Arbolet::Standard {

namespace {

// The last child's exit counts only once a child has left since entry: the stored status is not
// reset on entry, so an empty composite would otherwise read a stale one.
bool LastChildLeftWith(std::int32_t currentChildIndex, BehaviourNode::Status last, BehaviourNode::Status status) {
    return currentChildIndex > 0 && last == status;
}

void InitialOrder(std::vector<std::int32_t>& order, std::int32_t count) {
    order.resize(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
}

BehaviourNode* ChildInOrder(const Core::Composite& node, const std::vector<std::int32_t>& order) {
    const std::int32_t at = node.CurrentChildIndex;
    // Null past the end is what tells Run that no child is left. With the order {2, 0, 1}, index 1
    // gives child 0 and index 3 gives null.
    if (at < 0 || at >= static_cast<std::int32_t>(order.size())) return nullptr;
    return node.GetChildAt(order[static_cast<std::size_t>(at)]);
}

} // namespace

BehaviourNode::Status Sequence::Run() {
    if (LastChildLeftWith(CurrentChildIndex, lastChildExitStatus, Status::Failure)) return Status::Failure;
    if (BehaviourNode* next = CurrentChild()) {
        // The child's result is not known here: a later Run reads it from lastChildExitStatus.
        Iterator->Traverse(next);
        return Status::Running;
    }
    return Status::Success;
}

BehaviourNode::Status Selector::Run() {
    if (LastChildLeftWith(CurrentChildIndex, lastChildExitStatus, Status::Success)) return Status::Success;
    if (BehaviourNode* next = CurrentChild()) {
        Iterator->Traverse(next);
        return Status::Running;
    }
    return Status::Failure;
}

void Shuffle(std::vector<std::int32_t>& order, Platform::IRandom& random) {
    const int count = static_cast<int>(order.size());
    for (int i = 0; i < count; ++i)
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(random.Range(0, count))]);
}

void RandomSequence::OnStart() { InitialOrder(branchOrder, ChildCount()); }

void RandomSequence::OnEnter() {
    // The order is not reset first: each entry shuffles what the last one left, which is still a
    // permutation, so every child keeps exactly one place.
    Shuffle(branchOrder, Tree()->Random());
    Sequence::OnEnter();
}

BehaviourNode* RandomSequence::CurrentChild() const { return ChildInOrder(*this, branchOrder); }

void RandomSelector::OnStart() { InitialOrder(branchOrder, ChildCount()); }

void RandomSelector::OnEnter() {
    Shuffle(branchOrder, Tree()->Random());
    Selector::OnEnter();
}

BehaviourNode* RandomSelector::CurrentChild() const { return ChildInOrder(*this, branchOrder); }

void UtilitySelector::OnStart() {
    branchesLeftToRun.clear();
    branchesLeftToRun.reserve(static_cast<std::size_t>(ChildCount()));
    // Sized by the levels from this node down: a height of 5 at level 2 gives 3.
    // HighestUtilityBranch skips every candidate until this is set.
    utilityQueryIterator.emplace(Tree()->Height - LevelOrder());
    timer.AutoRestart = true;
    // OnStart can run more than once, and a second subscription would evaluate twice per timeout.
    timer.OnTimeout.Clear();
    timer.OnTimeout.Subscribe([this] { Evaluate(); });
}

void UtilitySelector::OnEnter() {
    Tree()->AddTimer(&timer);
    timer.Start(&Tree()->Random());
    // The list is refilled before the pick, which looks only at the branches in it.
    InitialOrder(branchesLeftToRun, ChildCount());
    highestUtilityChild = HighestUtilityBranch();
    Selector::OnEnter();
}

void UtilitySelector::OnExit() { Tree()->RemoveTimer(&timer); }

void UtilitySelector::OnChildExit(std::int32_t childIndex, Status childStatus) {
    if (childStatus == Status::Failure) {
        // A failed branch is out until the next entry refills the list, and the pick is redone so
        // that CurrentChild does not return it again.
        std::erase(branchesLeftToRun, childIndex);
        highestUtilityChild = HighestUtilityBranch();
    }
    Selector::OnChildExit(childIndex, childStatus);
}

BehaviourNode* UtilitySelector::CurrentChild() const {
    // With no branch left the null makes Selector::Run return Failure.
    return branchesLeftToRun.empty() ? nullptr : GetChildAt(highestUtilityChild);
}

std::int32_t UtilitySelector::HighestUtilityBranch() {
    if (evaluation != Evaluation::Sum && evaluation != Evaluation::Max) return 0;
    float best = -2147483648.0f;
    std::int32_t branch = -1;
    for (const std::int32_t candidate : branchesLeftToRun) {
        BehaviourNode* child = GetChildAt(candidate);
        if (child == nullptr || !utilityQueryIterator.has_value()) continue;
        const float value = evaluation == Evaluation::Max ? utilityQueryIterator->MaxUtility(child, -2147483648.0f)
                                                          : utilityQueryIterator->SumUtility(child, 0.0f);
        // Strictly greater, so the earlier branch wins a tie: utilities 0.5, 0.8 and 0.8 pick the
        // second branch. The result stays -1 when no candidate is left.
        if (value > best) {
            best = value;
            branch = candidate;
        }
    }
    return branch;
}

void UtilitySelector::Evaluate() {
    const std::int32_t previous = highestUtilityChild;
    highestUtilityChild = HighestUtilityBranch();
    if (highestUtilityChild == previous) return;
    if (BehaviourNode* running = GetChildAt(previous)) Core::BehaviourTree::Interrupt(running);
    // Keeps Selector::Run from ending on a stored Success, so that it goes on to ask CurrentChild
    // for the new pick.
    lastChildExitStatus = Status::Failure;
}

void UtilitySelector::Description(std::string& builder) const {
    builder += "Reevaluate every ";
    builder += Logging::Fixed2(timer.Interval);
    builder += 's';
}

BehaviourNode::Status Parallel::Run() {
    // Failure is tested first and does not wait for the rest: with Success, Failure and Running
    // the node fails now, and OnExit interrupts the third branch.
    if (IsAnyChildWithStatus(Status::Failure)) return Status::Failure;
    if (AreAllChildrenWithStatus(Status::Success)) return Status::Success;
    RunChildBranches();
    return Status::Running;
}

BehaviourNode::Status ParallelSelector::Run() {
    if (ChildCount() > 0 && IsAnyChildWithStatus(Status::Success)) return Status::Success;
    if (AreAllChildrenWithStatus(Status::Failure)) return Status::Failure;
    RunChildBranches();
    return Status::Running;
}

} // namespace Arbolet::Standard
