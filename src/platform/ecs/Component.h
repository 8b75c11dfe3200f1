#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ecs {

class ComponentPool;

// Base of every component. A component object is reference-counted by the entities that hold it
// (one object may be held by entities of two contexts); when the last holder lets go it returns
// to the pool it came from, or is deleted when it came from none.
class IComponent {
public:
    IComponent() = default;
    IComponent(const IComponent&) = delete;
    IComponent& operator=(const IComponent&) = delete;
    virtual ~IComponent() = default;

    // The text this component shows when its entity is printed; by default its name.
    virtual std::string ToString(std::string_view componentName) const { return std::string(componentName); }

    int refCount() const { return _refCount; }

protected:
    // Called when the last holder lets go, before the object waits in its pool (constructed as it was
    // left) or is deleted: a component that owns something it must not keep while pooled lets go of
    // it here.
    virtual void OnReleased() {}

private:
    friend class ComponentPool;
    friend void RetainComponent(IComponent* component);
    friend void ReleaseComponent(IComponent* component);
    template <typename T>
    friend T* FlagInstance();

    int _refCount = 0;
    bool _inSlab = false; // its memory is a cell of its pool's slabs, not its own allocation
    ComponentPool* _pool = nullptr;
};

// The component objects of one component index of one context. They are made in slabs of cells
// of one size, so the components of one type lie together in the order they were made and a walk
// over a group reads them in order; a released object waits in the free list for the next add,
// constructed as it was left. The pool lives as long as its context or as long as any object it
// made is still held, whichever is longer, so a component shared with another context outlives
// the context it came from.
class ComponentPool {
public:
    static ComponentPool* Create() { return new ComponentPool(); }

    template <typename T>
    T* Acquire() {
        if (!_free.empty()) {
            IComponent* component = _free.back();
            _free.pop_back();
            return static_cast<T*>(component);
        }
        return Make<T>();
    }

    // Makes objects ahead until `count` wait in the free list, for a component first added in the
    // middle of play (a fight's first blow), so that add finds one made.
    template <typename T>
    void Prepare(std::size_t count) {
        _free.reserve(count);
        while (_free.size() < count) _free.push_back(Make<T>());
    }

    std::size_t FreeCount() const { return _free.size(); }

    // Destroys the free objects; held ones come back later. Their cells stay for the next ones.
    void Clear();

    // Called by the owning context when it goes away.
    void Close();

    ComponentPool(const ComponentPool&) = delete;
    ComponentPool& operator=(const ComponentPool&) = delete;

private:
    friend void ReleaseComponent(IComponent* component);

    ComponentPool() = default;
    ~ComponentPool();

    template <typename T>
    T* Make() {
        T* component;
        if (void* cell = TakeCell(sizeof(T), alignof(T))) {
            try {
                component = ::new (cell) T();
            } catch (...) {
                _cells.push_back(cell);
                throw;
            }
            component->_inSlab = true;
        } else {
            component = new T(); // another type than the slabs were cut for: its own allocation
        }
        component->_pool = this;
        ++_members;
        return component;
    }

    void TakeBack(IComponent* component);
    // A cell for an object of that size, or null when the slabs are cut for another size.
    void* TakeCell(std::size_t size, std::size_t alignment);
    void Destroy(IComponent* component);

    std::vector<IComponent*> _free;
    std::vector<void*> _cells; // cells of the slabs that hold no object
    std::vector<std::unique_ptr<std::byte[]>> _slabs;
    std::size_t _cellSize = 0; // set by the first object made
    std::size_t _cellsInLastSlab = 0;
    std::size_t _slabCells = 0; // cells of all the slabs
    std::size_t _usedInLastSlab = 0;
    int _members = 0; // objects made by this pool and not destroyed yet, free or held
    bool _closed = false;
};

inline void RetainComponent(IComponent* component) { ++component->_refCount; }

void ReleaseComponent(IComponent* component);

// Returns a component that was acquired but never handed to an entity.
inline void DiscardUnheld(IComponent* component) {
    if (component->refCount() == 0) {
        RetainComponent(component);
        ReleaseComponent(component);
    }
}

// The one shared object of a flag component class. It is never pooled or freed, and lives in
// static storage, so setting a flag for the first time in a frame allocates nothing.
template <typename T>
T* FlagInstance() {
    alignas(T) static std::byte storage[sizeof(T)];
    static T* const instance = [] {
        T* flag = ::new (static_cast<void*>(storage)) T();
        flag->_refCount = 1;
        return flag;
    }();
    return instance;
}

} // namespace Platform::Ecs
