/*
 * Builds, numbers, runs and copies a tree whose nodes lie in one vector, where a node's position
 * is its pre-order index and also finds its counterpart in a copy. SetNodes gives nodes their
 * owner and index; Start adds the post-order and depth numbers, creates the main iterator and then
 * lets BeginTraversal and Update act. Update ticks timers before it advances the iterator. Clone
 * rebuilds parent and child links by index, and the utility walks at the end visit a subtree with
 * an explicit stack.
 */
#include "ai/arbolet/BehaviourTree.h"

#include "ai/arbolet/ParallelComposite.h"
#include "ai/arbolet/TreeTraversal.h"
#include "platform/core/LogSink.h"
#include "services/logging/D.h"

#include <algorithm>
#include <utility>

namespace Arbolet::Core {

BehaviourTree::BehaviourTree(std::string name, const Platform::Engine::ITime& time, Platform::IRandom& random)
    : _name(std::move(name)), _time(&time), _random(&random) {}

BehaviourTree::~BehaviourTree() = default;

void BehaviourTree::Start() {
    BehaviourNode* root = Root();
    if (root == nullptr) {
        Platform::LogSink::Instance().Write(Platform::ELogLevel::Warning, "Cannot start tree with a null root.");
        return;
    }
    std::int32_t postOrder = 0;
    // IsUnderSubtree compares these numbers, so its answers depend on Start having numbered the
    // tree.
    TreeTraversal::PostOrder(root, [&postOrder](BehaviourNode* node) { node->postOrderIndex = postOrder++; });
    TreeTraversal::LevelOrder(root, [this](BehaviourNode* node, std::int32_t depth) {
        node->levelOrder = depth;
        Height = depth; // ends as the depth of the last node, the deepest
    });

    mainIterator.reset();
    mainIterator.emplace(*this, 0);
    activeTimers = {};
    const auto isParallel = [](BehaviourNode* node) { return dynamic_cast<ParallelComposite*>(node) != nullptr; };
    // The predicate tells the walk where to skip children, so nodes below a parallel composite do
    // not get the main iterator here. Interrupt(subroot) relies on this field to reach the right
    // iterator.
    TreeTraversal::PreOrderSkipChildren(root, isParallel,
                                        [this](BehaviourNode* node) { node->Iterator = &*mainIterator; });
    // OnStart comes after the numbers and the main iterator are in place. On a first start the
    // flag is still false here, so a BeginTraversal called from OnStart does nothing.
    for (const auto& node : allNodes)
        if (node != nullptr) node->OnStart();
    isTreeInitialized = true;
}

void BehaviourTree::BeginTraversal() {
    // Start sets the flag only after filling mainIterator, so the flag must be tested before the
    // dereference.
    if (!isTreeInitialized || mainIterator->IsRunning()) return;
    mainIterator->Traverse(Root());
}

void BehaviourTree::Update() {
    if (!isTreeInitialized || !mainIterator->IsRunning()) return;
    const float deltaTime = _time->DeltaTime();
    // Handlers may add or remove timers: those changes wait for the queue pass below, so a timer
    // added in this frame first ticks in the next.
    const auto& timers = activeTimers.Data();
    for (std::size_t i = 0; i < timers.size(); ++i) timers[i]->Update(deltaTime);
    activeTimers.AddAndRemoveQueued();
    // A timer's handler may have interrupted the tree.
    if (mainIterator->IsRunning()) mainIterator->Update();
}

void BehaviourTree::Interrupt() {
    if (mainIterator.has_value()) mainIterator->Interrupt(Root());
}

void BehaviourTree::Interrupt(BehaviourNode* subroot) {
    if (subroot != nullptr && subroot->Iterator != nullptr) subroot->Iterator->Interrupt(subroot);
}

BehaviourTreeHandle BehaviourTree::Clone(const BehaviourTree& source) {
    auto copy = std::make_shared<BehaviourTree>(source._name, *source._time, *source._random);
    if (source.blackboard != nullptr) copy->blackboard = Blackboard::CopyOf(*source.blackboard);
    std::vector<std::unique_ptr<BehaviourNode>> nodes;
    nodes.reserve(source.allNodes.size());
    // Empty slots are copied as empty slots, so an index means the same node in both trees.
    for (const auto& node : source.allNodes) nodes.push_back(node != nullptr ? node->Copy() : nullptr);
    copy->SetNodes(std::move(nodes));

    // Links need a second pass: a parent precedes its children in the vector, so they can be
    // linked only once all copies exist. Children are read from the original and translated by
    // index.
    for (std::size_t i = 0; i < source.allNodes.size(); ++i) {
        const BehaviourNode* original = source.allNodes[i].get();
        BehaviourNode* node = copy->allNodes[i].get();
        if (node == nullptr) continue;
        if (auto* composite = dynamic_cast<Composite*>(node)) {
            std::vector<BehaviourNode*> children;
            children.reserve(static_cast<std::size_t>(original->ChildCount()));
            for (std::int32_t c = 0; c < original->ChildCount(); ++c)
                children.push_back(GetInstanceVersion(*copy, original->GetChildAt(c)));
            composite->SetChildren(std::move(children));
        } else if (auto* decorator = dynamic_cast<Decorator*>(node)) {
            if (const BehaviourNode* child = original->GetChildAt(0))
                decorator->SetChild(GetInstanceVersion(*copy, child));
        }
    }
    // OnCopy waits until the whole copy is linked, so a node may look at its parent or children
    // there.
    for (const auto& node : copy->allNodes)
        if (node != nullptr) node->OnCopy();
    return copy;
}

void BehaviourTree::SetNodes(std::vector<std::unique_ptr<BehaviourNode>> nodes) {
    allNodes = std::move(nodes);
    for (std::size_t i = 0; i < allNodes.size(); ++i) {
        if (allNodes[i] == nullptr) continue; // a missing node, which ClearStructure reports
        allNodes[i]->_treeOwner = this;
        allNodes[i]->preOrderIndex = static_cast<std::int32_t>(i);
    }
}

void BehaviourTree::ThrowNoNode(std::int32_t preOrderIndex) const {
    throw Platform::Exception("Tree \"" + _name + "\" has no node " + std::to_string(preOrderIndex) + " (it has " +
                              std::to_string(NodeCount()) + ")");
}

BehaviourNode* BehaviourTree::GetInstanceVersion(const BehaviourTree& tree, const BehaviourNode* node) {
    if (node == nullptr) return nullptr;
    const std::int32_t index = node->PreOrderIndex();
    if (index < 0 || index >= tree.NodeCount()) return nullptr; // a node of no tree, or past the copy's nodes
    return tree.allNodes[static_cast<std::size_t>(index)].get();
}

bool BehaviourTree::IsUnderSubtree(const BehaviourNode* root, const BehaviourNode* node) {
    if (root == nullptr) return true;
    // A descendant is numbered after its root in pre-order and before it in post-order. For A(B(C,
    // D), E), B has pre 1 and post 2: D (pre 3, post 1) is under B, E (pre 4, post 3) is not. Both
    // tests are strict, so a node is not under itself.
    return node->PostOrderIndex() < root->PostOrderIndex() && root->PreOrderIndex() < node->PreOrderIndex();
}

void BehaviourTree::ClearStructure() {
    for (auto& node : allNodes) {
        if (node == nullptr) {
            D::Error("[BehaviourTree]", "Saving can have a problems with serialization");
            continue;
        }
        ClearChildrenStructure(node.get());
        node->preOrderIndex = BehaviourNode::kInvalidOrder;
        node->indexOrder = 0;
        node->Parent = nullptr;
        node->_treeOwner = nullptr;
    }
    // This destroys the nodes, so raw pointers to them held elsewhere dangle from here on.
    allNodes.clear();
}

void BehaviourTree::ClearChildrenStructure(BehaviourNode* node) {
    if (auto* composite = dynamic_cast<Composite*>(node))
        composite->SetChildren({});
    else if (auto* decorator = dynamic_cast<Decorator*>(node))
        decorator->SetChild(nullptr);
}

BehaviourNode* TreeQuery::PreOrderNext() {
    if (traversal.empty()) throw Platform::Exception("TreeQuery: no node is left to walk");
    BehaviourNode* node = traversal.back();
    traversal.pop_back();
    // Children are pushed last to first so that the first is popped next: for children X and Y the
    // stack gets Y, then X, and all of X's subtree is walked before Y.
    for (std::int32_t i = node->ChildCount() - 1; i >= 0; --i)
        if (BehaviourNode* child = node->GetChildAt(i)) traversal.push_back(child);
    return node;
}

// The root must not be null. The initial value is a floor: with 0, utilities of 0.2 and 0.7 give
// 0.7, while a subtree of negative ones gives 0.
float TreeQuery::MaxUtility(BehaviourNode* root, float initial) {
    float value = initial;
    traversal.push_back(root);
    while (HasNext()) value = std::max(value, PreOrderNext()->UtilityValue());
    traversal.clear();
    return value;
}

// Inner nodes count as well as leaves, so a parent's own utility is added to those of its
// children.
float TreeQuery::SumUtility(BehaviourNode* root, float initial) {
    float value = initial;
    traversal.push_back(root);
    while (HasNext()) value += PreOrderNext()->UtilityValue();
    traversal.clear();
    return value;
}

} // namespace Arbolet::Core
