#pragma once

#include "core/debug/DebugInterfaces.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

namespace Platform::Engine {
class ITime;
}

namespace Zelk::Debugging {

struct FpsCounterNeeds {
    const Platform::Engine::ITime& _time;
};

// Frames over the real time of a window of about a second; the overshoot of a window carries into
// the next, so windows last a second on average. It starts with an empty window, so the first frame
// already reports.
class FpsCounter final : public IFpsCounter,
                         public Platform::Di::ITickable,
                         private Platform::Di::Keeps<FpsCounterNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IFpsCounter, Platform::Di::ITickable>;
    using Keeps::Keeps;

    float Fps() const override { return _currentFps; }
    void Tick() override;

    // One frame of dt unscaled seconds.
    void Refresh(float dt);
    // Closes the window once it has run out: frames over time, -1 when no time accumulated.
    void Evaluate();
    void Reset();

private:
    float _currentFps = 0.0f;
    int _frames = 0;
    float _accumulator = 0.0f;
    float _timeLeft = 0.0f;
};

} // namespace Zelk::Debugging
