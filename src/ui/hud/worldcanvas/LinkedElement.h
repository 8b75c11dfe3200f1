#pragma once

#include "ecs/WorldCanvas/WorldCanvasFwd.h"

#include <cstdint>

namespace Ecs::WorldCanvas {

// The element a view was linked to, read as none once the element is destroyed, also when its
// context frees its entities without destroying them one by one. A view outlives neither case
// knowingly: its object may step a frame after the scene's contexts went.
class LinkedElement {
public:
    LinkedElement() = default;
    LinkedElement(const LinkedElement&) = delete;
    LinkedElement& operator=(const LinkedElement&) = delete;
    ~LinkedElement() { Reset(); }

    void Follow(WorldCanvasEntity& element);
    void Reset();
    WorldCanvasEntity* Get() const { return _element; }

private:
    struct Link;

    WorldCanvasEntity* _element = nullptr;
    Link* _link = nullptr; // owned by the element's destroy subscription
    std::uint64_t _destroyedToken = 0;
};

} // namespace Ecs::WorldCanvas
