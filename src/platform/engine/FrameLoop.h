#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tween.h"

#include <cstdint>
#include <vector>

namespace Platform::Engine {

// What the frame loop drives each frame: the kernels of the injection containers, or anything
// else that needs the engine's phases.
class IFrameKernel {
public:
    virtual ~IFrameKernel() = default;

    virtual void FixedTick() = 0;
    virtual void Tick() = 0;
    virtual void LateTick() = 0;
    virtual void GuiRender() = 0;
};

// Runs frames. One frame: the clock starts it, the frame-begin hooks run (asset and scene loads
// advance), zero or more fixed steps of every kernel, the update hooks (waiting tasks resume,
// tweens step), then Tick, LateTick and GuiRender of every kernel in registration order, then
// the frame-end hooks. The tweens step once, last in the update phase. A quit request ends the
// run after the frame that made it.
class FrameLoop {
public:
    FrameLoop(EngineTime& time, IFrameClock& clock, Application& application);
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // A kernel added while a frame runs first runs in the next frame; one removed stops at once.
    void AddKernel(IFrameKernel& kernel);
    bool RemoveKernel(IFrameKernel& kernel);

    Event<>& OnFrameBegin() { return _onFrameBegin; }
    Event<>& OnUpdate() { return _onUpdate; }
    Event<>& OnFrameEnd() { return _onFrameEnd; }

    // The tweening library stepped once a frame; not owned, nullptr for none.
    void Tweens(ITweenStepper* tweens) { _tweens = tweens; }
    ITweenStepper* Tweens() const { return _tweens; }

    // Runs one frame; returns false (and runs nothing) once the loop has stopped for a quit.
    bool RunFrame();
    // Runs up to count frames, fewer when a quit is requested; returns the frames run.
    std::int64_t RunFrames(std::int64_t count);
    // Runs until a quit is requested; returns the frames run.
    std::int64_t RunUntilQuit();

    bool IsStopped() const { return _stopped; }
    EngineTime& Time() { return _time; }
    Application& App() { return _application; }

private:
    template <typename Phase>
    void RunPhase(std::size_t count, Phase phase);
    void Compact();

    EngineTime& _time;
    IFrameClock& _clock;
    Application& _application;
    std::vector<IFrameKernel*> _kernels; // not owned
    Event<> _onFrameBegin;
    Event<> _onUpdate;
    Event<> _onFrameEnd;
    ITweenStepper* _tweens = nullptr; // not owned
    bool _inFrame = false;
    bool _dirty = false;
    bool _stopped = false;
};

} // namespace Platform::Engine
