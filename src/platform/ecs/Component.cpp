#include "platform/ecs/Component.h"

#include <algorithm>

namespace Platform::Ecs {

namespace {

// Slabs grow from a few cells to a few pages, so a pool of a rare component stays small.
constexpr std::size_t FirstSlabCells = 16;
constexpr std::size_t LargestSlabBytes = 64 * 1024;
constexpr std::size_t CellAlignment = alignof(std::max_align_t);

} // namespace

ComponentPool::~ComponentPool() = default;

void* ComponentPool::TakeCell(std::size_t size, std::size_t alignment) {
    if (alignment > CellAlignment) return nullptr;
    const std::size_t cellSize = (size + alignment - 1) / alignment * alignment;
    if (_cellSize == 0) _cellSize = cellSize;
    if (cellSize != _cellSize) return nullptr;
    if (!_cells.empty()) {
        void* cell = _cells.back();
        _cells.pop_back();
        return cell;
    }
    if (_slabs.empty() || _usedInLastSlab == _cellsInLastSlab) {
        const std::size_t cells =
            _slabs.empty() ? FirstSlabCells : std::max(_cellsInLastSlab, LargestSlabBytes / _cellSize);
        _cells.reserve(_cells.size() + cells);
        _slabs.push_back(std::make_unique<std::byte[]>(cells * _cellSize));
        // Every object of the slabs may come back at once: the free list takes them without growing.
        _slabCells += cells;
        _free.reserve(_slabCells);
        _cellsInLastSlab = cells;
        _usedInLastSlab = 0;
    }
    return _slabs.back().get() + _usedInLastSlab++ * _cellSize;
}

void ComponentPool::Destroy(IComponent* component) {
    if (component->_inSlab) {
        component->~IComponent();
        _cells.push_back(component);
    } else {
        delete component;
    }
    --_members;
}

void ComponentPool::Clear() {
    for (IComponent* component : _free) Destroy(component);
    _free.clear();
    if (_closed && _members == 0) delete this;
}

void ComponentPool::Close() {
    _closed = true;
    Clear(); // deletes the pool itself when no object of it is held any more
}

void ComponentPool::TakeBack(IComponent* component) {
    if (!_closed) {
        _free.push_back(component);
        return;
    }
    Destroy(component);
    if (_members == 0) delete this;
}

void ReleaseComponent(IComponent* component) {
    if (--component->_refCount > 0) return;
    component->OnReleased();
    if (ComponentPool* pool = component->_pool) {
        pool->TakeBack(component);
    } else {
        delete component;
    }
}

} // namespace Platform::Ecs
