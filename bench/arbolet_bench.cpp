// Behaviour trees per frame: many runtime copies of one tree, each updated once a frame, beside a
// plain walk that makes one virtual call on every node of the same copies.

#include "ai/arbolet/BehaviourTree.h"
#include "ai/arbolet/ConditionalAbort.h"
#include "ai/arbolet/Service.h"
#include "platform/engine/SeededRandom.h"
#include "platform/engine/Time.h"
#include "support/core/CountingScope.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using Arbolet::Core::BehaviourNode;
using Arbolet::Core::BehaviourTree;
using Status = BehaviourNode::Status;

// Runs for Period runs, then succeeds.
class StepTask final : public Arbolet::Core::Task {
public:
    explicit StepTask(int period) : Period(period) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<StepTask>(*this); }
    // The count is not reset on success, so a period of 2 succeeds on runs 2, 4, 6 and a period of
    // 1 on every run. Period must not be zero, because the modulo divides by it.
    Status Run() override { return ++_runs % Period == 0 ? Status::Success : Status::Running; }
    float UtilityValue() override { return static_cast<float>(_runs); }
    int Period;

private:
    int _runs = 0;
};

// StopOnFailure picks the child result that ends the chain early. A sequence stops on the first
// failure and succeeds when its children run out; a selector is the mirror image.
template <bool StopOnFailure>
class Chain final : public Arbolet::Core::Composite {
public:
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<Chain>(*this); }
    // Hands over at most one child per call: the child goes to Iterator and the chain reports
    // Running. That child's result is read from lastChildExitStatus on a later call.
    Status Run() override {
        const Status stop = StopOnFailure ? Status::Failure : Status::Success;
        // At index 0 no child of this pass has finished, so the last exit status is ignored until
        // the index has moved on.
        if (CurrentChildIndex > 0 && lastChildExitStatus == stop) return stop;
        if (BehaviourNode* next = CurrentChild()) {
            Iterator->Traverse(next);
            return Status::Running;
        }
        return StopOnFailure ? Status::Success : Status::Failure;
    }
};
using Sequence = Chain<true>;
using Selector = Chain<false>;

// Holds while "alarm" is 0; watches it.
class Calm final : public Arbolet::Core::ConditionalAbort {
public:
    Calm() { abortType = Arbolet::Core::AbortType::Both; }
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<Calm>(*this); }
    bool Condition() override { return GetBlackboard()->Get<float>("alarm") <= 0.0f; }
    // The callback captures this node by raw pointer, so it may stay registered only while the
    // node lives. OnObserverEnd takes it out again by the token kept here.
    void OnObserverBegin() override {
        _token = GetBlackboard()->AddObserver([this](const Arbolet::Core::Blackboard::KeyEvent& event) {
            // Pulse writes to the same blackboard, and testing the key keeps those writes from
            // re-evaluating the condition.
            if (event.Key == "alarm") Evaluate();
        });
    }
    void OnObserverEnd() override { GetBlackboard()->RemoveObserver(_token); }

private:
    Arbolet::Core::Blackboard::ObserverToken _token = 0;
};

class Pulse final : public Arbolet::Core::Service {
public:
    Pulse() { timer.Interval = 0.05f; }
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<Pulse>(*this); }
    // The value cycles through 1, 2, 3, 0, so each tick writes something different from the tick
    // before.
    void ServiceTick() override { GetBlackboard()->Set("pulse", static_cast<float>(++_ticks % 4)); }

private:
    int _ticks = 0;
};

// A selector of sequences, five levels deep: selector, service, sequence, condition, sequence of
// tasks; a second branch of the selector with a sequence of tasks.
std::unique_ptr<BehaviourTree> MakeAsset(const Platform::Engine::ITime& time, Platform::IRandom& random) {
    std::vector<std::unique_ptr<BehaviourNode>> nodes;
    // Moves the node into the vector and returns its raw pointer with the concrete type kept. The
    // pointer stays valid while the vector grows, since only the owning pointers are moved.
    const auto add = [&nodes](auto node) {
        auto* raw = node.get();
        nodes.push_back(std::move(node));
        return raw;
    };
    auto* root = add(std::make_unique<Selector>());
    auto* pulse = add(std::make_unique<Pulse>());
    auto* outer = add(std::make_unique<Sequence>());
    auto* calm = add(std::make_unique<Calm>());
    auto* inner = add(std::make_unique<Sequence>());
    auto* a = add(std::make_unique<StepTask>(2));
    auto* b = add(std::make_unique<StepTask>(3));
    auto* c = add(std::make_unique<StepTask>(2));
    auto* fallback = add(std::make_unique<Sequence>());
    auto* d = add(std::make_unique<StepTask>(2));
    auto* e = add(std::make_unique<StepTask>(1));
    // Children are linked by raw pointer while the vector still owns the nodes; SetNodes then
    // hands that ownership to the tree.
    root->SetChildren({pulse, fallback});
    pulse->SetChild(outer);
    outer->SetChildren({calm, c});
    calm->SetChild(inner);
    inner->SetChildren({a, b});
    fallback->SetChildren({d, e});
    auto tree = std::make_unique<BehaviourTree>("Bench", time, random);
    tree->SetBlackboard(std::make_unique<Arbolet::Core::Blackboard>());
    tree->GetBlackboard()->Set("alarm", 0.0f);
    tree->SetNodes(std::move(nodes));
    return tree;
}

// Member order matters: asset is built from references to time and random, so both must be
// declared before it.
struct Herd {
    Platform::Engine::EngineTime time;
    Platform::Engine::SeededRandom random{11};
    std::unique_ptr<BehaviourTree> asset = MakeAsset(time, random);
    std::vector<Arbolet::Core::BehaviourTreeHandle> trees;
    std::int64_t frame = 0;

    explicit Herd(int count) {
        for (int i = 0; i < count; ++i) {
            trees.push_back(BehaviourTree::Clone(*asset));
            trees.back()->Start();
            trees.back()->BeginTraversal();
        }
    }
    void Frame() {
        time.BeginFrame(1.0 / 60.0);
        ++frame;
        // The index shifts each tree's alarm by a frame: tree 96 toggles on frame 1, tree 0 on
        // frame 97. With 500 trees that makes five or six toggles a frame instead of all at once.
        for (std::size_t i = 0; i < trees.size(); ++i) {
            BehaviourTree& tree = *trees[i];
            // Now and then a creature is alarmed and calms down again: the aborts fire.
            if ((frame + static_cast<std::int64_t>(i)) % 97 == 0)
                tree.GetBlackboard()->Set("alarm", tree.GetBlackboard()->Get<float>("alarm") > 0.0f ? 0.0f : 1.0f);
            tree.Update();
            // A tree that finished in this update is started again at once, so the next frame has
            // a running tree to update.
            if (!tree.IsRunning()) tree.BeginTraversal();
        }
    }
};

template <typename TFrame>
void RunFrames(benchmark::State& state, TFrame&& frame) {
    // In a herd, 200 frames cover two full alarm periods of 97, so each tree has been alarmed and
    // calmed before anything is counted.
    for (int i = 0; i < 200; ++i) frame();
    const std::size_t before = Support::Counting::allocations;
    std::int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    const auto allocations = static_cast<double>(Support::Counting::allocations - before);
    // An item is one tree for one frame in both benchmarks, although the plain walk visits every
    // node of it.
    state.SetItemsProcessed(frames * state.range(0));
    state.counters["allocs_per_frame"] = frames > 0 ? allocations / static_cast<double>(frames) : 0.0;
}

void BM_TreesUpdate(benchmark::State& state) {
    Herd herd(static_cast<int>(state.range(0)));
    RunFrames(state, [&herd] { herd.Frame(); });
}

// The reference: one virtual call on every node of every copy, in pre-order.
void BM_PlainVirtualWalk(benchmark::State& state) {
    Herd herd(static_cast<int>(state.range(0)));
    // The pointers are gathered once, outside the timing. They stay valid because herd outlives
    // the loop and its list of trees is left alone.
    std::vector<BehaviourNode*> nodes;
    for (const auto& tree : herd.trees)
        for (int i = 0; i < tree->NodeCount(); ++i) nodes.push_back(tree->GetNode(i));
    float sum = 0.0f;
    RunFrames(state, [&] {
        for (BehaviourNode* node : nodes) sum += node->UtilityValue();
        benchmark::DoNotOptimize(sum);
    });
}

BENCHMARK(BM_TreesUpdate)->Arg(500)->Arg(5000);
BENCHMARK(BM_PlainVirtualWalk)->Arg(500)->Arg(5000);

} // namespace
