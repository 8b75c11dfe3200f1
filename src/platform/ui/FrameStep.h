#pragma once

#include "platform/core/Event.h"

#include <functional>

namespace Platform::Engine {
class FrameLoop;
}

namespace Platform::Ui {

// The per-frame update of an interface behaviour, in the frame loop's update phase. The behaviour
// starts it when it becomes active and enabled and stops it when it stops being so (OnEnable,
// OnDisable), so only behaviours active in the hierarchy are stepped; it stops when it goes.
class FrameStep {
public:
    FrameStep() = default;
    FrameStep(const FrameStep&) = delete;
    FrameStep& operator=(const FrameStep&) = delete;
    ~FrameStep() { Stop(); }

    // Steps once a frame from the next update phase on; a running step is replaced. The loop must
    // outlive the step or see it stopped.
    void Start(Engine::FrameLoop& loop, std::function<void()> step);
    void Stop();
    bool IsRunning() const { return _loop != nullptr; }

private:
    Engine::FrameLoop* _loop = nullptr;
    Event<>::Token _token = 0;
};

} // namespace Platform::Ui
