#pragma once

#include "platform/engine/SceneObject.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Platform::Engine {

// The T behaviours of one object, looked for again only once the object gained behaviours (they
// are never taken off), so a frame that reads them makes no list and no cast.
template <typename T>
class BehaviourCache {
public:
    const std::vector<T*>& Of(const SceneObject& object) {
        if (object.BehaviourCount() != _count) {
            _list.clear();
            object.ForEachBehaviour<T>([this](T& behaviour) { _list.push_back(&behaviour); });
            _count = object.BehaviourCount();
        }
        return _list;
    }

private:
    std::vector<T*> _list;
    std::size_t _count = static_cast<std::size_t>(-1);
};

// The first T behaviour of an object, looked for again only when asked of another object or when
// the object, holding none, gained behaviours: once found it stays the first, as behaviours are
// never taken off and it lives as long as its object. An object is known by its address and its
// instance id, so one made where a destroyed one was is another.
template <typename T>
class FirstBehaviourCache {
public:
    T* Of(const SceneObject* object) {
        if (object == nullptr) return nullptr;
        if (object != _object || object->InstanceId() != _instanceId ||
            (_found == nullptr && object->BehaviourCount() != _count)) {
            _object = object;
            _instanceId = object->InstanceId();
            _count = object->BehaviourCount();
            _found = object->GetBehaviour<T>();
        }
        return _found;
    }

private:
    const SceneObject* _object = nullptr;
    std::int32_t _instanceId = 0;
    std::size_t _count = 0;
    T* _found = nullptr;
};

} // namespace Platform::Engine
