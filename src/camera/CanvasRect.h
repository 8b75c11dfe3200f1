#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace Behaviours {

// Least stand-in for an interface canvas's rectangle until the interface toolkit exists: where
// it covers the screen, its pivot and the canvas's scale factor. A point's local coordinates are
// its offset from the pivot in canvas units.
struct CanvasRect {
    Platform::Rect ScreenRect{0.0f, 0.0f, 1920.0f, 1080.0f};
    Platform::Vector2 Pivot{0.5f, 0.5f};
    float ScaleFactor = 1.0f;

    Platform::Vector2 ScreenToLocal(const Platform::Vector2& screen) const {
        const Platform::Vector2 pivot{ScreenRect.x + ScreenRect.width * Pivot.x,
                                      ScreenRect.y + ScreenRect.height * Pivot.y};
        return (screen - pivot) / ScaleFactor;
    }
};

} // namespace Behaviours
