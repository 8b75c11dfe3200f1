#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/ui/Layout.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Platform::Ui {
class ScrollRect;
}

namespace Zelk::PooledScrollList {

// The spacers of a grid list, one per culled cell. Idle spacers wait under the root, deactivated,
// and come back in the order they left; a spacer keeps the size it was created with.
class EmptySpaceElementPool {
public:
    using SpaceRef = Platform::Engine::Ref<Platform::Ui::LayoutElement>;

    EmptySpaceElementPool(Platform::Engine::SceneObject& poolRoot, std::int32_t poolCapacity);
    EmptySpaceElementPool(const EmptySpaceElementPool&) = delete;
    EmptySpaceElementPool& operator=(const EmptySpaceElementPool&) = delete;

    // Exactly requiredSpaceElements spacers in use, each placed first among the content's children.
    void AdjustElementsCount(std::int32_t requiredSpaceElements, float elementSize,
                             const Platform::Ui::ScrollRect& scroll, Platform::Engine::SceneObject& parent);
    Platform::Ui::LayoutElement& GetNext(bool vertical, float elementSize, Platform::Engine::SceneObject& parent);
    void Return(Platform::Ui::LayoutElement& spacer);
    // Only forgets the spacers in use; they stay where they are.
    void Dispose() { _activeSpaceElements.clear(); }

    std::size_t ActiveCount() const { return _activeSpaceElements.size(); }
    std::size_t IdleCount() const { return _count; }

private:
    // A first-in first-out ring that grows only when full, so a warm pool moves spacers without
    // allocating.
    void Enqueue(const SpaceRef& spacer);
    SpaceRef Dequeue();

    std::vector<SpaceRef> _activeSpaceElements;
    std::vector<SpaceRef> _itemsQueue;
    std::size_t _head = 0;
    std::size_t _count = 0;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _root;
};

} // namespace Zelk::PooledScrollList
