/*
 * Changes, repeats, limits or cuts short what a child branch reports. Repeater and Guard traverse
 * the child from their own Run and tell a first run from a later one by loopCounter and childRan.
 * Guard and Interruptor also act on other nodes through raw links, which OnAfterLoad resolves from
 * stored indices and OnCopy exchanges for the nodes of the copied tree. Guards hold each other
 * back through the shared runningGuards counts, and an Interruptor ends its targets through
 * PerformInterruption.
 */
#include "ai/arbolet/StandardDecorators.h"

#include "ai/arbolet/BehaviourIterator.h"
#include "ai/arbolet/BehaviourTree.h"

namespace Arbolet::Standard {

namespace {

// The copies in `tree` of linked nodes; links to nodes of no tree, or past the tree, are dropped.
template <typename T>
std::vector<T*> InstanceVersions(const Core::BehaviourTree* tree, const std::vector<T*>& links) {
    std::vector<T*> copies;
    if (tree == nullptr) return copies;
    for (T* link : links) {
        if (link == nullptr || link->PreOrderIndex() == BehaviourNode::kInvalidOrder) continue;
        if (T* copy = Core::BehaviourTree::GetInstanceVersion<T>(*tree, link)) copies.push_back(copy);
    }
    return copies;
}

// The nodes of this node's tree at the read indices, each of kind T.
template <typename T>
std::string ResolveLinks(const BehaviourNode& self, const std::vector<std::int32_t>& indices, std::vector<T*>& links,
                         const char* kind) {
    links.clear();
    for (const std::int32_t index : indices) {
        T* node = nullptr;
        if (self.Tree() != nullptr && index >= 0 && index < self.Tree()->NodeCount())
            node = dynamic_cast<T*>(self.Tree()->GetNode(index));
        // The first bad index ends the work with a message, such as "linked node 7 is not a guard
        // of the tree", and the links found before it stay in the list. An empty result means that
        // all were resolved.
        if (node == nullptr) return "linked node " + std::to_string(index) + " is not " + kind + " of the tree";
        links.push_back(node);
    }
    return {};
}

} // namespace

BehaviourNode::Status Inverter::Run() {
    // No recorded exit counts as Success and so comes out as Failure.
    return LastChildExitStatus().value_or(Status::Success) == Status::Failure ? Status::Success : Status::Failure;
}

BehaviourNode::Status Repeater::Run() {
    if (!infiniteLoop) {
        // With a loopCount of 2 and a counter of 0, two runs start the child and the third returns
        // its last status. Results of earlier rounds are not looked at, so a failure does not stop
        // the loop.
        if (loopCounter >= loopCount) return LastChildExitStatus().value_or(Status::Failure);
        ++loopCounter;
    }
    if (BehaviourNode* next = Child()) Iterator->Traverse(next);
    return Status::Running;
}

void Repeater::Description(std::string& builder) const {
    if (infiniteLoop)
        builder += "Loop forever";
    else if (loopCount < 1)
        builder += "Don't loop";
    else if (loopCount == 1)
        builder += "Loop once";
    else
        builder += "Loop " + std::to_string(loopCount) + " times";
}

BehaviourNode::Status Guard::Run() {
    // The child has had its turn in this entry, so its result is passed on without testing the
    // limit again.
    if (childRan) return LastChildExitStatus().value_or(Status::Failure);
    if (runningGuards >= maxActiveGuards) {
        if (waitUntilChildAvailable) return Status::Running;
        return returnSuccessOnSkip ? Status::Success : Status::Failure;
    }
    // Counts are raised on the linked guards, not on this one. With a limit of 1, a linked guard
    // now finds its count at 1 and waits or skips.
    for (Guard* guard : linkedGuards) ++guard->runningGuards;
    childRan = true;
    if (BehaviourNode* next = Child()) Iterator->Traverse(next);
    return Status::Running;
}

void Guard::OnExit() {
    // Only a guard that raised the counts may lower them: one that waited or skipped never did,
    // and lowering them would let too many branches in.
    if (childRan)
        for (Guard* guard : linkedGuards) --guard->runningGuards;
    childRan = false;
}

std::string Guard::OnAfterLoad() { return ResolveLinks(*this, linkedIndices, linkedGuards, "a guard"); }

// Until this runs, the links still point at the nodes they were copied from.
void Guard::OnCopy() { linkedGuards = InstanceVersions(Tree(), linkedGuards); }

std::vector<BehaviourNode*> Guard::GetReferencedNodes() const { return {linkedGuards.begin(), linkedGuards.end()}; }

void Guard::Description(std::string& builder) const {
    builder += "Guarding " + std::to_string(linkedGuards.size()) + "\n";
    builder += "Active allowed: " + std::to_string(maxActiveGuards) + "\n";
    builder += waitUntilChildAvailable ? "Wait for child branch\n" : "Skip child branch\n";
    builder += returnSuccessOnSkip ? "Succeed on skip" : "Fail on skip";
}

void Interruptable::OnEnter() {
    isRunning = true;
    // Cleared on entry, or an interruption from an earlier entry would decide this one's result.
    isInterrupted = false;
    Decorator::OnEnter();
}

BehaviourNode::Status Interruptable::Run() {
    if (isInterrupted) return returnStatus;
    return LastChildExitStatus().value_or(Status::Failure);
}

void Interruptable::PerformInterruption(Status status) {
    if (!isRunning) return;
    // The flag and the status are set before the child is interrupted, so a Run that follows
    // returns the requested status and not the child's own.
    isInterrupted = true;
    returnStatus = status;
    if (BehaviourNode* next = Child()) Core::BehaviourTree::Interrupt(next);
}

BehaviourNode::Status Interruptor::Run() {
    const Status status = returnSuccess ? Status::Success : Status::Failure;
    for (Interruptable* interruptable : linkedInterruptables) interruptable->PerformInterruption(status);
    // Success whether or not a target was running: returnSuccess sets only what the interrupted
    // nodes return.
    return Status::Success;
}

std::string Interruptor::OnAfterLoad() {
    return ResolveLinks(*this, linkedIndices, linkedInterruptables, "an interruptable");
}

void Interruptor::OnCopy() { linkedInterruptables = InstanceVersions(Tree(), linkedInterruptables); }

std::vector<BehaviourNode*> Interruptor::GetReferencedNodes() const {
    return {linkedInterruptables.begin(), linkedInterruptables.end()};
}

} // namespace Arbolet::Standard
