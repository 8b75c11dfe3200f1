#pragma once

#include "ai/arbolet/BehaviourNode.h"

#include <cstdint>
#include <deque>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Arbolet::Core {

// Walks over any node that lists its children, without recursion. Each walk calls `yield` with
// the nodes in its order and does nothing for an absent root.
namespace TreeTraversal {

// Each node before its children, children left to right; the children of a node the predicate
// picks are not walked (the node is).
template <typename TNode, typename TSkip, typename TYield>
requires IIterableNode<TNode>
void PreOrderSkipChildren(TNode* root, TSkip&& skipChildren, TYield&& yield) {
    if (root == nullptr) return;
    std::vector<TNode*> stack{root};
    while (!stack.empty()) {
        TNode* node = stack.back();
        stack.pop_back();
        yield(node);
        if (skipChildren(node)) continue;
        for (int i = node->ChildCount() - 1; i >= 0; --i)
            if (TNode* child = node->GetChildAt(i)) stack.push_back(child);
    }
}

template <typename TNode, typename TYield>
requires IIterableNode<TNode>
void PreOrder(TNode* root, TYield&& yield) {
    PreOrderSkipChildren(
        root, [](TNode*) { return false; }, std::forward<TYield>(yield));
}

// Every node after all its children, children left to right.
template <typename TNode, typename TYield>
requires IIterableNode<TNode>
void PostOrder(TNode* root, TYield&& yield) {
    if (root == nullptr) return;
    std::vector<TNode*> stack{root};
    std::unordered_set<TNode*> expanded;
    while (!stack.empty()) {
        TNode* node = stack.back();
        if (node->ChildCount() == 0 || expanded.contains(node)) {
            stack.pop_back();
            yield(node);
            continue;
        }
        expanded.insert(node);
        for (int i = node->ChildCount() - 1; i >= 0; --i)
            if (TNode* child = node->GetChildAt(i)) stack.push_back(child);
    }
}

// Breadth first, children left to right, each node with its depth (the root's is 0).
template <typename TNode, typename TYield>
requires IIterableNode<TNode>
void LevelOrder(TNode* root, TYield&& yield) {
    if (root == nullptr) return;
    std::deque<std::pair<TNode*, std::int32_t>> queue{{root, 0}};
    while (!queue.empty()) {
        const auto [node, depth] = queue.front();
        queue.pop_front();
        yield(node, depth);
        for (int i = 0; i < node->ChildCount(); ++i)
            if (TNode* child = node->GetChildAt(i)) queue.emplace_back(child, depth + 1);
    }
}

} // namespace TreeTraversal

} // namespace Arbolet::Core
