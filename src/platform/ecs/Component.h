#pragma once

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

private:
    friend class ComponentPool;
    friend void RetainComponent(IComponent* component);
    friend void ReleaseComponent(IComponent* component);
    template <typename T>
    friend T* FlagInstance();

    int _refCount = 0;
    ComponentPool* _pool = nullptr;
};

// Free component objects of one component index of one context. It lives as long as its
// context or as long as any object it made is still held, whichever is longer, so a component
// shared with another context outlives the context it came from.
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
        T* component = new T();
        component->_pool = this;
        ++_members;
        return component;
    }

    std::size_t FreeCount() const { return _free.size(); }

    // Deletes the free objects; held ones come back later.
    void Clear();

    // Called by the owning context when it goes away.
    void Close();

private:
    friend void ReleaseComponent(IComponent* component);

    ComponentPool() = default;
    ~ComponentPool() = default;
    void TakeBack(IComponent* component);

    std::vector<IComponent*> _free;
    int _members = 0; // objects made by this pool and not deleted yet, free or held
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

// The one shared object of a flag component class. It is never pooled or freed.
template <typename T>
T* FlagInstance() {
    static T* const instance = [] {
        T* flag = new T();
        flag->_refCount = 1;
        return flag;
    }();
    return instance;
}

} // namespace Platform::Ecs
