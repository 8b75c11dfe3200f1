#pragma once

#include "ai/arbolet/BehaviourIterator.h"
#include "ai/arbolet/BehaviourTree.h"
#include "ai/arbolet/ConditionalAbort.h"
#include "ai/arbolet/ParallelComposite.h"
#include "ai/arbolet/Service.h"
#include "ai/arbolet/TreeAssets.h"
#include "platform/engine/SeededRandom.h"
#include "platform/engine/Time.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Node kinds for the traversal tests: each writes what happens to it into a shared journal.
namespace ArboletTests {

using Arbolet::Core::BehaviourNode;
using Status = BehaviourNode::Status;

struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& what, const std::string& name) { lines.push_back(what + ":" + name); }
    // Everything since the last Take, space separated.
    std::string Take() {
        std::string text;
        for (const auto& line : lines) text += (text.empty() ? "" : " ") + line;
        lines.clear();
        return text;
    }
};

// Journals entering and exiting; the kind journals its runs itself.
template <typename TBase>
class Journaled : public TBase {
public:
    Journaled(std::string name, Journal* journal) : Name(std::move(name)), _journal(journal) {}
    Journaled(const Journaled& other) : TBase(other), Name(other.Name), _journal(other._journal) {}

    void OnEnter() override {
        Note("enter");
        TBase::OnEnter();
    }
    void OnExit() override {
        TBase::OnExit();
        Note("exit");
    }
    void Note(const char* what) const {
        if (_journal != nullptr) _journal->Add(what, Name);
    }

    std::string Name;

protected:
    Journal* _journal;
};

// Answers its script, one status a run, the last one for ever after.
class ScriptedTask final : public Journaled<Arbolet::Core::Task> {
public:
    ScriptedTask(std::string name, Journal* journal, std::vector<Status> script = {Status::Success})
        : Journaled(std::move(name), journal), Script(std::move(script)) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<ScriptedTask>(*this); }

    Status Run() override {
        Note("run");
        const Status status = Script[std::min(Runs, Script.size() - 1)];
        ++Runs;
        if (OnRun) OnRun();
        return status;
    }

    std::vector<Status> Script;
    std::size_t Runs = 0;
    std::function<void()> OnRun; // not copied with the node's parameters in a real asset; tests set it
};

// Children in order until one fails.
class TestSequence final : public Journaled<Arbolet::Core::Composite> {
public:
    using Journaled::Journaled;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<TestSequence>(*this); }
    Status Run() override {
        Note("run");
        if (CurrentChildIndex > 0 && lastChildExitStatus == Status::Failure) return Status::Failure;
        if (BehaviourNode* next = CurrentChild()) {
            Iterator->Traverse(next);
            return Status::Running;
        }
        return Status::Success;
    }
};

// Children in order until one succeeds.
class TestSelector final : public Journaled<Arbolet::Core::Composite> {
public:
    using Journaled::Journaled;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<TestSelector>(*this); }
    Status Run() override {
        Note("run");
        if (CurrentChildIndex > 0 && lastChildExitStatus == Status::Success) return Status::Success;
        if (BehaviourNode* next = CurrentChild()) {
            Iterator->Traverse(next);
            return Status::Running;
        }
        return Status::Failure;
    }
};

// Succeeds when every branch has, fails as soon as one does.
class TestParallel final : public Journaled<Arbolet::Core::ParallelComposite> {
public:
    using Journaled::Journaled;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<TestParallel>(*this); }
    Status Run() override {
        Note("run");
        if (IsAnyChildWithStatus(Status::Failure)) return Status::Failure;
        if (AreAllChildrenWithStatus(Status::Success)) return Status::Success;
        RunChildBranches();
        return Status::Running;
    }
};

// Passes its child's result on; Failure without one.
class TestPassthrough final : public Journaled<Arbolet::Core::Decorator> {
public:
    using Journaled::Journaled;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<TestPassthrough>(*this); }
    Status Run() override {
        Note("run");
        SeenChildStatus = LastChildExitStatus();
        return SeenChildStatus.value_or(Status::Failure);
    }
    std::optional<Status> SeenChildStatus = Status::Running;
};

// Holds while the blackboard's number under Key is above 0, and watches the key.
class KeyCondition final : public Journaled<Arbolet::Core::ConditionalAbort> {
public:
    KeyCondition(std::string name, Journal* journal, std::string key, Arbolet::Core::AbortType type)
        : Journaled(std::move(name), journal), Key(std::move(key)) {
        abortType = type;
    }
    KeyCondition(const KeyCondition& other) : Journaled(other), Key(other.Key) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<KeyCondition>(*this); }

    Status Run() override {
        Note("run");
        return ConditionalAbort::Run();
    }
    bool Condition() override { return GetBlackboard()->Get<float>(Key) > 0.0f; }
    void OnObserverBegin() override {
        Note("observe");
        _token = GetBlackboard()->AddObserver([this](const Arbolet::Core::Blackboard::KeyEvent& event) {
            if (event.Key == Key) Evaluate();
        });
    }
    void OnObserverEnd() override {
        Note("unobserve");
        GetBlackboard()->RemoveObserver(_token);
    }

    std::string Key;

private:
    Arbolet::Core::Blackboard::ObserverToken _token = 0;
};

// Counts its ticks.
class CountingService final : public Journaled<Arbolet::Core::Service> {
public:
    using Journaled::Journaled;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<CountingService>(*this); }
    Status Run() override {
        Note("run");
        return Service::Run();
    }
    void ServiceTick() override {
        Note("tick");
        ++Ticks;
    }
    int Ticks = 0;
};

// A tree made from nodes given in pre-order, with its links, on a frame clock the test steps.
struct TreeFixture {
    Platform::Engine::EngineTime time;
    Platform::Engine::SeededRandom random{7};
    Journal journal;

    std::unique_ptr<Arbolet::Core::BehaviourTree> Make(std::vector<std::unique_ptr<BehaviourNode>> nodes) {
        auto tree = std::make_unique<Arbolet::Core::BehaviourTree>("Test", time, random);
        tree->SetBlackboard(std::make_unique<Arbolet::Core::Blackboard>());
        tree->SetNodes(std::move(nodes));
        return tree;
    }
    // Starts the tree and begins a run.
    void Begin(Arbolet::Core::BehaviourTree& tree) {
        tree.Start();
        tree.BeginTraversal();
    }
    void Frame(Arbolet::Core::BehaviourTree& tree, double deltaSeconds = 0.125) {
        time.BeginFrame(deltaSeconds);
        tree.Update();
    }
};

template <typename T, typename... TArgs>
std::unique_ptr<BehaviourNode> Node(T*& out, TArgs&&... args) {
    auto node = std::make_unique<T>(std::forward<TArgs>(args)...);
    out = node.get();
    return node;
}

// The nodes in pre-order, as a tree holds them.
template <typename... TNodes>
std::vector<std::unique_ptr<BehaviourNode>> PreOrder(TNodes&&... nodes) {
    std::vector<std::unique_ptr<BehaviourNode>> list;
    (list.push_back(std::forward<TNodes>(nodes)), ...);
    return list;
}

// The kinds above for tree files: "Sequence", "Selector", "Parallel", "Passthrough" and "Service"
// (with "name"), "Task" ("name", "script" of status names) and "Condition" ("name", "key").
void RegisterTestKinds(Arbolet::Core::NodeKinds& kinds, Journal* journal);

} // namespace ArboletTests
