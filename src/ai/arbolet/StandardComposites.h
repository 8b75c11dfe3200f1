#pragma once

#include "ai/arbolet/BehaviourNode.h"
#include "ai/arbolet/BehaviourTree.h"
#include "ai/arbolet/ParallelComposite.h"
#include "ai/arbolet/Timer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Arbolet::Standard {

using Core::BehaviourNode;

// Children in order until one fails. No child: Success.
class Sequence : public Core::Composite {
public:
    Sequence() = default;
    Sequence(const Sequence& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<Sequence>(*this); }
    Status Run() override;
};

// Children in order until one succeeds. No child: Failure.
class Selector : public Core::Composite {
public:
    Selector() = default;
    Selector(const Selector& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<Selector>(*this); }
    Status Run() override;
};

// The child order drawn anew at each entry: every position swapped with any position.
void Shuffle(std::vector<std::int32_t>& order, Platform::IRandom& random);

class RandomSequence final : public Sequence {
public:
    RandomSequence() = default;
    RandomSequence(const RandomSequence& other) : Sequence(other) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<RandomSequence>(*this); }
    void OnStart() override;
    void OnEnter() override;
    BehaviourNode* CurrentChild() const override;

    std::vector<std::int32_t> branchOrder;
};

class RandomSelector final : public Selector {
public:
    RandomSelector() = default;
    RandomSelector(const RandomSelector& other) : Selector(other) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<RandomSelector>(*this); }
    void OnStart() override;
    void OnEnter() override;
    BehaviourNode* CurrentChild() const override;

    std::vector<std::int32_t> branchOrder;
};

// A selector that runs the remaining branch of highest utility first and looks again on its timer.
class UtilitySelector final : public Selector {
public:
    enum class Evaluation : std::int32_t { Sum = 0, Max = 1 };

    UtilitySelector() = default;
    UtilitySelector(const UtilitySelector& other) : Selector(other), evaluation(other.evaluation), timer(other.timer) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<UtilitySelector>(*this); }

    void OnStart() override;
    void OnEnter() override;
    void OnExit() override;
    void OnChildExit(std::int32_t childIndex, Status childStatus) override;
    void OnAbort(std::int32_t childIndex) override { highestUtilityChild = childIndex; }
    BehaviourNode* CurrentChild() const override;
    void Description(std::string& builder) const override;

    // On each expiry: a new best branch interrupts the running one.
    void Evaluate();

    Evaluation evaluation = Evaluation::Sum;
    Utility::Timer timer;

    std::int32_t highestUtilityChild = -1;
    std::vector<std::int32_t> branchesLeftToRun;

private:
    std::int32_t HighestUtilityBranch();

    std::optional<Core::TreeQuery> utilityQueryIterator;
};

// Fails when any branch fails, succeeds when all have.
class Parallel : public Core::ParallelComposite {
public:
    Parallel() = default;
    Parallel(const Parallel& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<Parallel>(*this); }
    Status Run() override;
};

// Succeeds when any branch succeeds, fails when all have failed.
class ParallelSelector final : public Parallel {
public:
    ParallelSelector() = default;
    ParallelSelector(const ParallelSelector& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<ParallelSelector>(*this); }
    Status Run() override;
};

} // namespace Arbolet::Standard
