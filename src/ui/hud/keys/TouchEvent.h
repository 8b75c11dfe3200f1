#pragma once

// Least stand-in: the Dudero components need this type now; the HUD completes it.

#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"

#include <cstdint>

namespace Ui::Hud {

enum class ETouchState : std::int32_t {
    Released = 0,
    Pressed = 1,
    Click = 2,
    BeginDrag = 3,
    Drag = 4,
    EndDrag = 5,
    Exit = 6,
};

// One pointer event on an interface element, in screen pixels.
struct TouchEvent {
    std::int32_t Finger = 0;
    ETouchState State = ETouchState::Released;
    Platform::Vector2 Position;
    Platform::Vector2 Delta;
    // The object under the pointer, when the widget tracks one.
    Platform::Engine::Ref<Platform::Engine::SceneObject> Target;
};

} // namespace Ui::Hud
