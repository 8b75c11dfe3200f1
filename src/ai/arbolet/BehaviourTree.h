#pragma once

#include "ai/arbolet/BehaviourIterator.h"
#include "ai/arbolet/BehaviourNode.h"
#include "ai/arbolet/Blackboard.h"
#include "ai/arbolet/Timer.h"
#include "ai/arbolet/UpdateList.h"
#include "ai/arbolet/keys/Arbolet/Core/BehaviourTree.h"
#include "platform/core/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Arbolet::Core {

// A tree of nodes and its memory. A stored tree is never run: each user runs its own Clone,
// calls Start once, BeginTraversal to begin a run and Update once a frame. A tree reads the frame
// time and draws timer deviations from the services it was made with.
class BehaviourTree {
public:
    using Status = BehaviourNode::Status;

    BehaviourTree(std::string name, const Platform::Engine::ITime& time, Platform::IRandom& random);
    BehaviourTree(const BehaviourTree&) = delete;
    BehaviourTree& operator=(const BehaviourTree&) = delete;
    ~BehaviourTree();

    const std::string& Name() const { return _name; }

    // Numbers the nodes, makes the iterators and calls every node's OnStart. Again: all of it anew.
    void Start();
    void BeginTraversal();
    // Ticks the timers, then advances the traversal.
    void Update();
    void Interrupt();
    // Interrupts the subtree on its own iterator.
    static void Interrupt(BehaviourNode* subroot);

    bool IsRunning() const { return mainIterator.has_value() && mainIterator->IsRunning(); }
    bool IsInitialized() const { return isTreeInitialized; }
    // The root's last result; Failure for a tree never started.
    Status LastStatus() const { return mainIterator.has_value() ? mainIterator->LastExecutedStatus : Status::Failure; }

    // Additions and removals take effect after the timers' tick of the frame.
    void AddTimer(Utility::Timer* timer) { activeTimers.Add(timer); }
    void RemoveTimer(Utility::Timer* timer) { activeTimers.Remove(timer); }
    int ActiveTimerCount() const { return static_cast<int>(activeTimers.Data().size()); }

    // A runtime copy: nodes, links and the stored form of the blackboard; not started.
    static BehaviourTreeHandle Clone(const BehaviourTree& source);

    void SetNodes(std::vector<std::unique_ptr<BehaviourNode>> nodes);
    BehaviourNode* Root() const { return allNodes.empty() ? nullptr : allNodes.front().get(); }
    BehaviourNode* GetNode(std::int32_t preOrderIndex) const {
        if (preOrderIndex < 0 || preOrderIndex >= NodeCount()) ThrowNoNode(preOrderIndex);
        return allNodes[static_cast<std::size_t>(preOrderIndex)].get();
    }
    int NodeCount() const { return static_cast<int>(allNodes.size()); }
    // The copy in `tree` of `node` of the tree it was copied from; none when there is none.
    static BehaviourNode* GetInstanceVersion(const BehaviourTree& tree, const BehaviourNode* node);
    template <typename T>
    static T* GetInstanceVersion(const BehaviourTree& tree, const BehaviourNode* node) {
        return dynamic_cast<T*>(GetInstanceVersion(tree, node));
    }
    template <typename T>
    std::vector<T*> GetNodes() const {
        std::vector<T*> found;
        for (const auto& node : allNodes)
            if (auto* typed = dynamic_cast<T*>(node.get())) found.push_back(typed);
        return found;
    }

    static bool IsLowerOrder(std::int32_t a, std::int32_t b) { return b < a; }
    static bool IsHigherOrder(std::int32_t a, std::int32_t b) { return a < b; }
    static bool IsUnderSubtree(const BehaviourNode* root, const BehaviourNode* node);

    // Unlinks every node before the tree is stored again; the tree is left without nodes.
    void ClearStructure();
    static void ClearChildrenStructure(BehaviourNode* node);

    Blackboard* GetBlackboard() const { return blackboard.get(); }
    void SetBlackboard(std::unique_ptr<Blackboard> board) { blackboard = std::move(board); }
    const BehaviourIterator* MainIterator() const { return mainIterator.has_value() ? &*mainIterator : nullptr; }
    Platform::IRandom& Random() const { return *_random; }
    const Platform::Engine::ITime& Time() const { return *_time; }

    Platform::Engine::Ref<Platform::Engine::SceneObject> actor;
    std::int32_t Height = 0;

private:
    [[noreturn]] void ThrowNoNode(std::int32_t preOrderIndex) const;

    std::string _name;
    const Platform::Engine::ITime* _time;
    Platform::IRandom* _random;

    // The blackboard outlives the nodes, which may still hold observers on it as they go.
    std::unique_ptr<Blackboard> blackboard;
    std::optional<BehaviourIterator> mainIterator; // in place: the first thing each update reads
    Utility::UpdateList<Utility::Timer*> activeTimers;
    bool isTreeInitialized = false;
    std::vector<std::unique_ptr<BehaviourNode>> allNodes;
};

// Walks a subtree in pre-order on a stack kept between walks.
class TreeQuery {
public:
    explicit TreeQuery(std::int32_t height) { traversal.reserve(static_cast<std::size_t>(height + 1)); }

    BehaviourNode* PreOrderNext();
    BehaviourNode* Next() { return PreOrderNext(); }
    bool HasNext() const { return !traversal.empty(); }

    float MaxUtility(BehaviourNode* root, float initial);
    float SumUtility(BehaviourNode* root, float initial);

private:
    std::vector<BehaviourNode*> traversal;
};

} // namespace Arbolet::Core
