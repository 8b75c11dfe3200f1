#pragma once

// The direction of a finished swipe: the camera's swipe detector tells it, and the HUD's free
// screen hands it on the scene's bus.

#include <cstdint>

namespace Behaviours {

enum class ESwipeDirection : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

} // namespace Behaviours
