#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Arbolet::Core {

class BehaviourTree;
class BehaviourIterator;
class Blackboard;

// What the traversal walks: any node that lists its children.
template <typename TNode>
concept IIterableNode = requires(const TNode& node, int index) {
    { node.GetChildAt(index) } -> std::convertible_to<const TNode*>;
    { node.ChildCount() } -> std::convertible_to<int>;
};

// One node of a tree. A tree owns its nodes; the links between them (parent, children) point into
// the same tree. Copying a node copies its stored parameters only: the tree, the links and the
// orders are set again by whoever places the copy.
class BehaviourNode {
public:
    enum class Status : std::int32_t { Success = 0, Failure = 1, Running = 2 };

    static constexpr std::int32_t kInvalidOrder = -1;

    virtual ~BehaviourNode() = default;
    BehaviourNode& operator=(const BehaviourNode&) = delete;

    // The engine's object copy of this node, of its own kind.
    virtual std::unique_ptr<BehaviourNode> Copy() const = 0;

    BehaviourTree* Tree() const { return _treeOwner; }
    std::int32_t PreOrderIndex() const { return preOrderIndex; }
    std::int32_t PostOrderIndex() const { return postOrderIndex; }
    std::int32_t LevelOrder() const { return levelOrder; }
    std::int32_t ChildOrder() const { return indexOrder; }
    Blackboard* GetBlackboard() const;

    bool IsComposite() const { return MaxChildCount() > 1; }
    bool IsDecorator() const { return MaxChildCount() == 1; }
    bool IsTask() const { return MaxChildCount() == 0; }

    // In slot order.
    virtual void OnStart() {}
    virtual Status Run() = 0;
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual float UtilityValue() { return 0.0f; }
    virtual void OnAbort(std::int32_t /*childIndex*/) {}
    virtual void OnChildEnter(std::int32_t /*childIndex*/) {}
    virtual void OnChildExit(std::int32_t /*childIndex*/, Status /*childStatus*/) {}
    virtual void OnCompositeParentExit() {}
    virtual void OnCopy() {}
    virtual std::vector<BehaviourNode*> GetReferencedNodes() const { return {}; }
    virtual BehaviourNode* GetChildAt(std::int32_t index) const = 0;
    virtual std::int32_t ChildCount() const = 0;
    virtual std::int32_t MaxChildCount() const = 0;
    virtual void Description(std::string& /*builder*/) const {}
    // Once a read tree holds all its nodes: links to other nodes resolved, loaded fields settled.
    // A refusal is the reason, an empty text is none.
    virtual std::string OnAfterLoad() { return {}; }

    BehaviourNode* Parent = nullptr;
    BehaviourIterator* Iterator = nullptr;

protected:
    BehaviourNode() = default;
    // Only the stored order travels with a copy.
    BehaviourNode(const BehaviourNode& other) : preOrderIndex(other.preOrderIndex) {}

    // The status the last child left with on this node's iterator; none when a child was entered since.
    std::optional<Status> LastChildExitStatus() const;

private:
    friend class BehaviourTree;
    friend class Composite;
    friend class Decorator;

    BehaviourTree* _treeOwner = nullptr;
    std::int32_t preOrderIndex = kInvalidOrder;
    std::int32_t postOrderIndex = 0;
    std::int32_t levelOrder = 0;
    std::int32_t indexOrder = 0;
};

std::string ToString(BehaviourNode::Status status);

// A node with ordered children, run one after another by its kind's Run.
class Composite : public BehaviourNode {
public:
    std::span<BehaviourNode* const> Children() const { return children; }
    void SetChildren(std::vector<BehaviourNode*> nodes);

    // The child at CurrentChildIndex, none past the last.
    virtual BehaviourNode* CurrentChild() const;

    void OnEnter() override;
    void OnChildExit(std::int32_t childIndex, Status childStatus) override;
    void OnAbort(std::int32_t childIndex) override { CurrentChildIndex = childIndex; }
    BehaviourNode* GetChildAt(std::int32_t index) const override;
    std::int32_t ChildCount() const override { return static_cast<std::int32_t>(children.size()); }
    std::int32_t MaxChildCount() const override { return 2147483647; }

    std::int32_t CurrentChildIndex = 0;

protected:
    Composite() = default;
    Composite(const Composite& other) : BehaviourNode(other) {}

    Status lastChildExitStatus = Status::Success; // not reset on entry

private:
    std::vector<BehaviourNode*> children;
};

// A node with at most one child.
class Decorator : public BehaviourNode {
public:
    BehaviourNode* Child() const { return child; }
    void SetChild(BehaviourNode* node);

    void OnEnter() override;
    void OnCompositeParentExit() override;
    BehaviourNode* GetChildAt(std::int32_t /*index*/) const override { return child; }
    std::int32_t ChildCount() const override { return child != nullptr ? 1 : 0; }
    std::int32_t MaxChildCount() const override { return 1; }

protected:
    Decorator() = default;
    Decorator(const Decorator& other) : BehaviourNode(other) {}

private:
    BehaviourNode* child = nullptr;
};

// A leaf.
class Task : public BehaviourNode {
public:
    BehaviourNode* GetChildAt(std::int32_t /*index*/) const override { return nullptr; }
    std::int32_t ChildCount() const override { return 0; }
    std::int32_t MaxChildCount() const override { return 0; }

protected:
    Task() = default;
    Task(const Task& other) = default;
};

// A leaf that succeeds while its condition holds.
class ConditionalTask : public Task {
public:
    Status Run() override { return Condition() ? Status::Success : Status::Failure; }
    virtual bool Condition() = 0;

protected:
    ConditionalTask() = default;
    ConditionalTask(const ConditionalTask& other) = default;
};

} // namespace Arbolet::Core
