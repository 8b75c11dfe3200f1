#include "platform/engine/FrameLoop.h"

#include "platform/core/Exception.h"

#include <algorithm>

namespace Platform::Engine {

FrameLoop::FrameLoop(EngineTime& time, IFrameClock& clock, Application& application)
    : _time(time), _clock(clock), _application(application) {}

void FrameLoop::AddKernel(IFrameKernel& kernel) {
    if (std::find(_kernels.begin(), _kernels.end(), &kernel) != _kernels.end()) {
        throw Exception("[FrameLoop] Kernel is already registered");
    }
    _kernels.push_back(&kernel);
}

bool FrameLoop::RemoveKernel(IFrameKernel& kernel) {
    auto it = std::find(_kernels.begin(), _kernels.end(), &kernel);
    if (it == _kernels.end()) return false;
    if (_inFrame) {
        *it = nullptr; // the phase loops skip it; the slot goes after the frame
        _dirty = true;
    } else {
        _kernels.erase(it);
    }
    return true;
}

template <typename Phase>
void FrameLoop::RunPhase(std::size_t count, Phase phase) {
    for (std::size_t i = 0; i < count; ++i) {
        if (IFrameKernel* kernel = _kernels[i]) phase(*kernel);
    }
}

void FrameLoop::Compact() {
    std::erase(_kernels, nullptr);
    _dirty = false;
}

bool FrameLoop::RunFrame() {
    if (_stopped) return false;
    struct Scope {
        FrameLoop& loop;
        ~Scope() {
            loop._inFrame = false;
            if (loop._dirty) loop.Compact();
        }
    } scope{*this};
    _inFrame = true;
    const std::size_t count = _kernels.size();

    _clock.NextFrame(_time, _application.TargetFrameRate());
    _onFrameBegin.Fire();
    const int fixedSteps = _time.TakeFixedSteps();
    for (int step = 0; step < fixedSteps; ++step) {
        RunPhase(count, [](IFrameKernel& kernel) { kernel.FixedTick(); });
    }
    _onUpdate.Fire();
    if (_tweens) _tweens->Step();
    RunPhase(count, [](IFrameKernel& kernel) { kernel.Tick(); });
    RunPhase(count, [](IFrameKernel& kernel) { kernel.LateTick(); });
    RunPhase(count, [](IFrameKernel& kernel) { kernel.GuiRender(); });
    _onFrameEnd.Fire();

    if (_application.IsQuitRequested()) {
        _stopped = true;
        _application.NotifyQuitting();
    }
    return true;
}

std::int64_t FrameLoop::RunFrames(std::int64_t count) {
    std::int64_t frames = 0;
    while (frames < count && RunFrame()) ++frames;
    return frames;
}

std::int64_t FrameLoop::RunUntilQuit() {
    std::int64_t frames = 0;
    while (RunFrame()) ++frames;
    return frames;
}

} // namespace Platform::Engine
