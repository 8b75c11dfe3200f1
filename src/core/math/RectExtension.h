#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace Zelk::Extensions {

// Anchor points of a rectangle, y pointing up.
enum class EQuadrant {
    Right = 0,
    RightForward = 1,
    Forward = 2,
    LeftForward = 3,
    Left = 4,
    LeftBackward = 5,
    Backward = 6,
    RightBackward = 7,
    Center = 8,
};

class RectExtension final {
public:
    RectExtension() = delete;

    // Throws for a value outside EQuadrant.
    static Platform::Vector2 GetQuadrantPosition(const Platform::Rect& self, EQuadrant quadrant);
};

} // namespace Zelk::Extensions
