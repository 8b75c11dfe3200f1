#pragma once

namespace Platform::Engine {

// What the frame loop steps once a frame for tweens, after the update hooks. The tweening
// library implements it; the engine knows nothing more of tweens.
class ITweenStepper {
public:
    virtual void Step() = 0;

protected:
    ~ITweenStepper() = default;
};

} // namespace Platform::Engine
