#pragma once

#include "ai/arbolet/BehaviourIterator.h"
#include "ai/arbolet/BehaviourNode.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Arbolet::Standard {

using Core::BehaviourNode;

// The child's Failure becomes Success, anything else Failure.
class Inverter final : public Core::Decorator {
public:
    Inverter() = default;
    Inverter(const Inverter& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<Inverter>(*this); }
    Status Run() override;
};

class Success final : public Core::Decorator {
public:
    Success() = default;
    Success(const Success& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<Success>(*this); }
    Status Run() override { return Status::Success; }
    void Description(std::string& builder) const override { builder += "Always succeed"; }
};

class Failure final : public Core::Decorator {
public:
    Failure() = default;
    Failure(const Failure& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<Failure>(*this); }
    Status Run() override { return Status::Failure; }
    void Description(std::string& builder) const override { builder += "Always fail"; }
};

// Runs its child loopCount times, one repetition an update, or for ever.
class Repeater final : public Core::Decorator {
public:
    Repeater() = default;
    Repeater(const Repeater& other) : Decorator(other), loopCount(other.loopCount), infiniteLoop(other.infiniteLoop) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<Repeater>(*this); }
    void OnEnter() override { loopCounter = 0; } // the first run enters the child
    Status Run() override;
    void Description(std::string& builder) const override;

    std::int32_t loopCount = 1;
    bool infiniteLoop = false;
    std::int32_t loopCounter = 0;
};

// Repeats its child until the child leaves with `Until`; that exit gives `Result`.
template <BehaviourNode::Status Until, BehaviourNode::Status Result>
class RepeatUntil final : public Core::Decorator {
public:
    RepeatUntil() = default;
    RepeatUntil(const RepeatUntil& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<RepeatUntil>(*this); }
    Status Run() override {
        if (LastChildExitStatus().value_or(Until) == Until) return Result;
        if (BehaviourNode* next = Child()) Iterator->Traverse(next);
        return Status::Running;
    }
};

using UntilFailure = RepeatUntil<BehaviourNode::Status::Failure, BehaviourNode::Status::Success>;
using UntilFailureReturnFailure = RepeatUntil<BehaviourNode::Status::Failure, BehaviourNode::Status::Failure>;
using UntilSuccess = RepeatUntil<BehaviourNode::Status::Success, BehaviourNode::Status::Success>;
using UntilSuccessReturnFailure = RepeatUntil<BehaviourNode::Status::Success, BehaviourNode::Status::Failure>;

// Lets at most maxActiveGuards of the guards linked to it run their child at once.
class Guard final : public Core::Decorator {
public:
    Guard() = default;
    Guard(const Guard& other)
        : Decorator(other), maxActiveGuards(other.maxActiveGuards),
          waitUntilChildAvailable(other.waitUntilChildAvailable), returnSuccessOnSkip(other.returnSuccessOnSkip),
          linkedGuards(other.linkedGuards), linkedIndices(other.linkedIndices) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<Guard>(*this); }

    void OnEnter() override {} // the child is entered from Run
    Status Run() override;
    void OnExit() override;
    // Links follow the copy into its own tree; links to guards of no tree are dropped.
    void OnCopy() override;
    std::vector<BehaviourNode*> GetReferencedNodes() const override;
    void Description(std::string& builder) const override;

    std::int32_t maxActiveGuards = 1;
    bool waitUntilChildAvailable = false;
    bool returnSuccessOnSkip = false;
    std::vector<Guard*> linkedGuards;
    std::vector<std::int32_t> linkedIndices; // as read, resolved once the tree holds its nodes
    std::string OnAfterLoad() override;

    std::int32_t runningGuards = 0;
    bool childRan = false;
};

// A branch that an Interruptor may end with a status of its choosing.
class Interruptable final : public Core::Decorator {
public:
    Interruptable() = default;
    Interruptable(const Interruptable& other) : Decorator(other) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<Interruptable>(*this); }

    void OnEnter() override;
    Status Run() override;
    void OnExit() override { isRunning = false; }
    void PerformInterruption(Status status);

    bool isRunning = false;
    Status returnStatus = Status::Failure;
    bool isInterrupted = false;
};

// Interrupts its linked interruptables, wherever they run; always succeeds.
class Interruptor final : public Core::Task {
public:
    Interruptor() = default;
    Interruptor(const Interruptor& other)
        : Task(other), returnSuccess(other.returnSuccess), linkedInterruptables(other.linkedInterruptables),
          linkedIndices(other.linkedIndices) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<Interruptor>(*this); }

    Status Run() override;
    void OnCopy() override;
    std::vector<BehaviourNode*> GetReferencedNodes() const override;

    bool returnSuccess = false;
    std::vector<Interruptable*> linkedInterruptables;
    std::vector<std::int32_t> linkedIndices; // as read, resolved once the tree holds its nodes
    std::string OnAfterLoad() override;
};

} // namespace Arbolet::Standard
