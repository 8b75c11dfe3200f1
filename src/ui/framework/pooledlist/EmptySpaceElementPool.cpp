/*
 * Keeps as many spacers in a grid's content as there are culled cells, reusing idle ones before
 * creating more. AdjustElementsCount drives the rest: it takes spacers through GetNext when the
 * count rises and hands them to Return when it falls. Idle spacers pass through a ring buffer
 * described by _head and _count.
 */
#include "ui/framework/pooledlist/EmptySpaceElementPool.h"

#include "platform/ui/ScrollRect.h"
#include "ui/framework/pooledlist/ScrollListParts.h"

#include <algorithm>

namespace Zelk::PooledScrollList {

// Capacity is the number of idle slots, not of spacers made up front. It is at least 1 because the
// ring takes indices modulo its size and grows by doubling, neither of which works from zero.
EmptySpaceElementPool::EmptySpaceElementPool(Platform::Engine::SceneObject& poolRoot, std::int32_t poolCapacity)
    : _itemsQueue(static_cast<std::size_t>(std::max(poolCapacity, 1))), _root(poolRoot.GetRef()) {}

void EmptySpaceElementPool::AdjustElementsCount(std::int32_t requiredSpaceElements, float elementSize,
                                                const Platform::Ui::ScrollRect& scroll,
                                                Platform::Engine::SceneObject& parent) {
    const std::size_t required = static_cast<std::size_t>(std::max(requiredSpaceElements, 0));
    if (_activeSpaceElements.size() == required) return;
    while (_activeSpaceElements.size() < required) {
        Platform::Ui::LayoutElement& spacer = GetNext(scroll.Vertical(), elementSize, parent);
        spacer.Owner().SetSiblingIndex(0);
        _activeSpaceElements.push_back(spacer.Owner().GetBehaviourRefTo(spacer));
    }
    while (_activeSpaceElements.size() > required) {
        // A spacer whose object is already gone is just dropped from the list.
        if (Platform::Ui::LayoutElement* spacer = _activeSpaceElements.back().Get()) Return(*spacer);
        _activeSpaceElements.pop_back();
    }
}

// Does not record the spacer as active; AdjustElementsCount does that. The size matters only when
// a new one is created.
Platform::Ui::LayoutElement& EmptySpaceElementPool::GetNext(bool vertical, float elementSize,
                                                            Platform::Engine::SceneObject& parent) {
    // A spacer that its scene destroyed meanwhile is dropped, not handed out.
    while (_count > 0) {
        const SpaceRef next = Dequeue();
        if (Platform::Ui::LayoutElement* spacer = next.Get()) {
            spacer->Owner().SetParent(&parent);
            spacer->Owner().SetActive(true);
            return *spacer;
        }
    }
    return CreateSpaceElement(parent, vertical, elementSize);
}

void EmptySpaceElementPool::Return(Platform::Ui::LayoutElement& spacer) {
    Platform::Engine::SceneObject& object = spacer.Owner();
    // Deactivated before it moves, so it is never active under the root. If the root is gone, it
    // waits inactive under its present parent.
    object.SetActive(false);
    object.LocalPosition({});
    object.LocalRotation({});
    if (Platform::Engine::SceneObject* root = _root.Get()) object.SetParent(root);
    Enqueue(object.GetBehaviourRefTo(spacer));
}

void EmptySpaceElementPool::Enqueue(const SpaceRef& spacer) {
    if (_count == _itemsQueue.size()) {
        // Full: unroll into a larger ring.
        std::vector<SpaceRef> larger(_itemsQueue.size() * 2);
        // Copies oldest first: with 10 slots and _head at 7, slot 7 goes to 0 and slot 0 to 3, so
        // the order survives.
        for (std::size_t i = 0; i < _count; ++i) larger[i] = _itemsQueue[(_head + i) % _itemsQueue.size()];
        _itemsQueue = std::move(larger);
        _head = 0;
    }
    _itemsQueue[(_head + _count) % _itemsQueue.size()] = spacer;
    ++_count;
}

// The caller must check that _count is above zero, or the unsigned count would wrap.
EmptySpaceElementPool::SpaceRef EmptySpaceElementPool::Dequeue() {
    SpaceRef front = std::move(_itemsQueue[_head]);
    // Clears the slot so that the ring keeps no reference to a spacer it has handed out.
    _itemsQueue[_head] = {};
    _head = (_head + 1) % _itemsQueue.size();
    --_count;
    return front;
}

} // namespace Zelk::PooledScrollList
