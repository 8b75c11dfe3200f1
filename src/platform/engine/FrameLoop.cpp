/*
 * Runs each frame as a fixed sequence of guarded calls, so one failing hook list or kernel phase
 * is reported without ending a non-strict frame. Kernels sit in one vector that may change while a
 * frame walks it: additions go past the count taken at the start, and removals leave a null slot
 * until the frame ends.
 */
#include "platform/engine/FrameLoop.h"

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"

#include <algorithm>
#include <string>

namespace Platform::Engine {

FrameLoop::FrameLoop(EngineTime& time, IFrameClock& clock, Application& application)
    : _time(time), _clock(clock), _application(application) {}

void FrameLoop::AddKernel(IFrameKernel& kernel) {
    // A kernel listed twice would run twice per phase. One removed earlier in this frame has only
    // a null slot left, so it can be added again.
    if (std::find(_kernels.begin(), _kernels.end(), &kernel) != _kernels.end()) {
        throw Exception("[FrameLoop] Kernel is already registered");
    }
    _kernels.push_back(&kernel);
}

bool FrameLoop::RemoveKernel(IFrameKernel& kernel) {
    auto it = std::find(_kernels.begin(), _kernels.end(), &kernel);
    if (it == _kernels.end()) return false;
    // Erasing here would shift later kernels down: with A, B, C and B removing itself, C would
    // lose its turn and index 2 would be past the end.
    if (_inFrame) {
        *it = nullptr; // the phase loops skip it; the slot goes after the frame
        _dirty = true;
    } else {
        _kernels.erase(it);
    }
    return true;
}

void FrameLoop::ReportUnhandledError(std::string_view source, std::string_view call, std::string_view what) {
    ++_unhandledErrors;
    std::string line = "[FrameLoop] Unhandled error in ";
    line += call;
    line += " of ";
    line += source;
    line += ": ";
    line += what;
    LogSink::Instance().Write(ELogLevel::Exception, line);
    // Thrown after counting and logging, so strict loops record the error too.
    if (_strict) throw UnhandledErrorException(line);
}

template <typename Phase>
void FrameLoop::RunPhase(std::size_t count, std::string_view call, Phase phase) {
    for (std::size_t i = 0; i < count; ++i) {
        // Re-read each time: a kernel removed by an earlier one in this phase is skipped.
        if (IFrameKernel* kernel = _kernels[i]) RunGuarded(kernel->KernelName(), call, [&] { phase(*kernel); });
    }
}

void FrameLoop::Compact() {
    std::erase(_kernels, nullptr);
    _dirty = false;
}

bool FrameLoop::RunFrame() {
    if (_stopped) return false;
    // A destructor does the cleanup so that it also happens when a strict error leaves the frame
    // early.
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
    RunGuarded("the frame loop", "frame begin", [this] { _onFrameBegin.Fire(); });
    const int fixedSteps = _time.TakeFixedSteps();
    // Two steps with kernels A and B run A, B, A, B; zero steps skip FixedTick.
    for (int step = 0; step < fixedSteps; ++step) {
        RunPhase(count, "FixedTick", [](IFrameKernel& kernel) { kernel.FixedTick(); });
    }
    RunGuarded("the frame loop", "update", [this] { _onUpdate.Fire(); });
    if (_tweens) RunGuarded("the tweens", "Step", [this] { _tweens->Step(); });
    RunPhase(count, "Tick", [](IFrameKernel& kernel) { kernel.Tick(); });
    RunGuarded("the frame loop", "animation", [this] { _onAnimate.Fire(); });
    RunPhase(count, "LateTick", [](IFrameKernel& kernel) { kernel.LateTick(); });
    RunGuarded("the frame loop", "late update", [this] { _onLateUpdate.Fire(); });
    RunPhase(count, "GuiRender", [](IFrameKernel& kernel) { kernel.GuiRender(); });
    RunGuarded("the frame loop", "frame end", [this] { _onFrameEnd.Fire(); });

    if (_application.IsQuitRequested()) {
        // Set before notifying, so the loop stays stopped even if the notification throws. This
        // frame still returns true and is counted; the next call returns false.
        _stopped = true;
        _application.NotifyQuitting();
    }
    return true;
}

// With a count of 10 and a quit requested in the third frame, this returns 3; a count of 0 or less
// runs nothing.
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
