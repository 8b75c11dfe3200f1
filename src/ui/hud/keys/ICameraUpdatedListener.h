#pragma once

#include "platform/math/Rect.h"

namespace Ecs::WorldCanvas {

// Told after each camera update, once the root canvas is known, with the root canvas's rectangle.
class ICameraUpdatedListener {
public:
    virtual void CameraUpdate(const Platform::Rect& canvas) = 0;

protected:
    ~ICameraUpdatedListener() = default;
};

} // namespace Ecs::WorldCanvas
