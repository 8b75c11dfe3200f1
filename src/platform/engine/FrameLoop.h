#pragma once

#include "platform/core/Event.h"
#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tween.h"

#include <cstdint>
#include <exception>
#include <string_view>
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

    // Names the kernel in the report of an unhandled error.
    virtual std::string_view KernelName() const { return "frame kernel"; }
};

// The first unhandled error of a strict loop, thrown out of the frame call; the loops and guards
// it passes on its way out let it through as it is, so it is counted once.
class UnhandledErrorException final : public Exception {
public:
    using Exception::Exception;
};

// Runs frames. One frame: the clock starts it, the frame-begin hooks run (asset and scene loads
// advance), zero or more fixed steps of every kernel, the update hooks (waiting tasks resume,
// tweens step), then Tick of every kernel, the animation hooks, then LateTick of every kernel, the
// late-update hooks (the camera rig), GuiRender of every kernel, kernels in registration order, then
// the frame-end hooks. The tweens step once, last in the update
// phase. A quit request ends the run after the frame that made it.
//
// An exception that escapes a frame call (one kernel's phase, one hook list, the tweens' step) is
// an unhandled error: it is logged with its source and counted, the rest of that call does not
// run, and the next call and the next frame run. A strict loop throws the first one out of
// RunFrame as an UnhandledErrorException instead, so that nothing is hidden from a test; a loop is
// strict until the game says otherwise.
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
    // The animation pass: after every kernel's Tick, before the first LateTick.
    Event<>& OnAnimate() { return _onAnimate; }
    Event<>& OnLateUpdate() { return _onLateUpdate; }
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

    // Runs one frame call of the named source as the loop runs its own (see above). Kernels that
    // drive several parts call it once per part, so one part's error does not stop the others.
    template <typename TCall>
    void RunGuarded(std::string_view source, std::string_view call, TCall&& body) {
        try {
            body();
        } catch (const UnhandledErrorException&) {
            throw;
        } catch (const std::exception& error) {
            ReportUnhandledError(source, call, error.what());
        } catch (...) {
            ReportUnhandledError(source, call, "an exception of unknown type");
        }
    }
    void ReportUnhandledError(std::string_view source, std::string_view call, std::string_view what);

    bool IsStrict() const { return _strict; }
    void IsStrict(bool strict) { _strict = strict; }
    std::int64_t UnhandledErrorCount() const { return _unhandledErrors; }

    bool IsStopped() const { return _stopped; }
    EngineTime& Time() { return _time; }
    Application& App() { return _application; }

private:
    template <typename Phase>
    void RunPhase(std::size_t count, std::string_view call, Phase phase);
    void Compact();

    EngineTime& _time;
    IFrameClock& _clock;
    Application& _application;
    std::vector<IFrameKernel*> _kernels; // not owned
    Event<> _onFrameBegin;
    Event<> _onUpdate;
    Event<> _onAnimate;
    Event<> _onLateUpdate;
    Event<> _onFrameEnd;
    ITweenStepper* _tweens = nullptr; // not owned
    bool _inFrame = false;
    bool _dirty = false;
    bool _stopped = false;
    bool _strict = true;
    std::int64_t _unhandledErrors = 0;
};

} // namespace Platform::Engine
