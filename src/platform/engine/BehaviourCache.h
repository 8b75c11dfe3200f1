#pragma once

#include "platform/engine/SceneObject.h"

#include <cstddef>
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

} // namespace Platform::Engine
