#pragma once

#include "platform/di/Injection.h"
#include "platform/math/Vector2.h"

namespace Ui::Controls {

// The movement joystick's two axes: its current value, already turned into world directions for
// the camera (x along world x, y along world z). Headless, whoever drives the game (the input feed
// of the main job, a test) sets it; the on-screen stick and its sensitivity curve come with the HUD.
class MoveDoubleAxis {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<>>;

    const Platform::Vector2& Vector() const { return _vector; }
    void Vector(const Platform::Vector2& value) { _vector = value; }

private:
    Platform::Vector2 _vector;
};

} // namespace Ui::Controls
