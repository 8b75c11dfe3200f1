#pragma once

#include "ecs/Dudero/DuderoFwd.h"

#include <cstdint>

namespace Dudero {

// An element pointer that reads as null once the element is destroyed, also when its context frees
// its entities without destroying them one by one. Interface components keep the elements they
// built or were handed in one, so they never write to an element that went.
class ElementHandle {
public:
    ElementHandle() = default;
    ElementHandle(const ElementHandle&) = delete;
    ElementHandle& operator=(const ElementHandle&) = delete;
    ~ElementHandle() { Reset(); }

    void Follow(DuderoEntity& element);
    void Reset();
    DuderoEntity* Get() const { return _element; }

private:
    struct Link;

    DuderoEntity* _element = nullptr;
    Link* _link = nullptr; // owned by the element's destroy subscription
    std::uint64_t _destroyedToken = 0;
};

} // namespace Dudero
