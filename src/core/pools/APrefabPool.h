#pragma once

#include "platform/engine/SceneObject.h"

#include <cstddef>
#include <type_traits>
#include <vector>

namespace Zelk {

// An interface widget that a widget pool can hand out again.
class IPoolablePrefab {
public:
    virtual ~IPoolablePrefab() = default;
    virtual void SetParent(Platform::Engine::SceneObject* parent) = 0;
    // Back to the state of a fresh widget, before it waits in the pool.
    virtual void Clear() = 0;
};

// Makes a new T under a parent.
template <typename T>
class IPrefabFactory {
public:
    virtual ~IPrefabFactory() = default;
    virtual T& Create(Platform::Engine::SceneObject* parent) = 0;
};

// A stack of free widgets fed by a factory: the most recently returned one is handed out first.
// The widgets belong to their scene; one destroyed while it waits here is skipped.
template <typename T>
class APrefabPool {
    static_assert(std::is_base_of_v<IPoolablePrefab, T> && std::is_base_of_v<Platform::Engine::ABehaviour, T>,
                  "a widget pool holds poolable behaviours");

public:
    virtual ~APrefabPool() = default;

    T& Get(Platform::Engine::SceneObject* parent) {
        while (!_pool.empty()) {
            Platform::Engine::Ref<T> free = _pool.back();
            _pool.pop_back();
            if (T* alive = free.Get()) {
                alive->SetParent(parent);
                return *alive;
            }
        }
        return _factory.Create(parent);
    }

    void Return(T& item) {
        item.Clear();
        _pool.push_back(item.Owner().template GetBehaviourRef<T>());
    }

    // Forgets every free widget; the widgets themselves stay with their scene.
    void Dispose() { _pool.clear(); }

    std::size_t FreeCount() const { return _pool.size(); }
    // Room for that many free widgets, so that taking them back allocates nothing.
    void Reserve(std::size_t count) { _pool.reserve(count); }

protected:
    explicit APrefabPool(IPrefabFactory<T>& factory) : _factory(factory) {}

private:
    std::vector<Platform::Engine::Ref<T>> _pool;
    IPrefabFactory<T>& _factory;
};

} // namespace Zelk
