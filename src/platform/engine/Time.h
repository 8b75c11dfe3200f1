#pragma once

#include <atomic>
#include <cstdint>

namespace Platform::Engine {

// What game code reads of the engine's time. Scaled time follows the time scale (0 stops it);
// unscaled and real time never do.
class ITime {
public:
    virtual ~ITime() = default;

    virtual float DeltaTime() const = 0;         // scaled frame delta, seconds
    virtual float UnscaledDeltaTime() const = 0; // unscaled frame delta, seconds
    virtual float FixedDeltaTime() const = 0;    // length of one fixed step, seconds
    virtual float TimeScale() const = 0;
    virtual void TimeScale(float value) = 0;
    virtual std::int64_t FrameCount() const = 0;         // rendered frames begun since start
    virtual double ScaledTimeSinceStart() const = 0;     // sum of scaled deltas, seconds
    virtual double UnscaledTimeSinceStart() const = 0;   // sum of unscaled deltas, seconds
    virtual double RealtimeSinceStartup() const = 0;     // real seconds since start; any thread may read it
    virtual std::int64_t UtcNowSeconds() const = 0;      // Unix seconds
    virtual std::int64_t UtcNowMilliseconds() const = 0; // Unix milliseconds
};

// A number the main thread writes and any thread may read; copied as its value.
class SharedSeconds {
public:
    SharedSeconds(double seconds = 0.0) : _seconds(seconds) {} // NOLINT(google-explicit-constructor)
    SharedSeconds(const SharedSeconds& other) : _seconds(other.Load()) {}
    SharedSeconds& operator=(const SharedSeconds& other) {
        Store(other.Load());
        return *this;
    }
    double Load() const { return _seconds.load(std::memory_order_relaxed); }
    void Store(double seconds) { _seconds.store(seconds, std::memory_order_relaxed); }

private:
    std::atomic<double> _seconds;
};

// The engine clock state, advanced once per rendered frame by the frame loop. Tests may set
// and advance it directly; nothing here reads the system clock.
class EngineTime final : public ITime {
public:
    float DeltaTime() const override { return _deltaTime; }
    float UnscaledDeltaTime() const override { return _unscaledDeltaTime; }
    float FixedDeltaTime() const override { return _fixedDeltaTime; }
    float TimeScale() const override { return _timeScale; }
    void TimeScale(float value) override;
    std::int64_t FrameCount() const override { return _frameCount; }
    double ScaledTimeSinceStart() const override { return _scaledTime; }
    double UnscaledTimeSinceStart() const override { return _unscaledTime; }
    double RealtimeSinceStartup() const override { return _realtime.Load(); }
    std::int64_t UtcNowSeconds() const override;
    std::int64_t UtcNowMilliseconds() const override { return _utcMilliseconds; }

    // Starts a frame: counts it and advances every clock by the unscaled delta. Real time and
    // UTC follow unless the caller sets them itself afterwards (the real clock does).
    void BeginFrame(double unscaledDeltaSeconds);

    // Consumes scaled time into fixed steps; returns how many fixed steps this frame runs.
    // Capped so a long stall does not trigger an endless catch-up.
    int TakeFixedSteps();

    void FixedDeltaTime(float seconds);
    void SetRealtimeSinceStartup(double seconds) { _realtime.Store(seconds); }
    void SetUtcMilliseconds(std::int64_t milliseconds) { _utcMilliseconds = milliseconds; }
    void AdvanceRealtime(double seconds);

    static constexpr int MaxFixedStepsPerFrame = 8;

private:
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    float _fixedDeltaTime = 0.02f;
    float _timeScale = 1.0f;
    std::int64_t _frameCount = 0;
    double _scaledTime = 0.0;
    double _unscaledTime = 0.0;
    // Written by the main thread only; read by whichever thread logs (the exception reporter).
    SharedSeconds _realtime = 0.0;
    double _fixedAccumulator = 0.0;
    std::int64_t _utcMilliseconds = 0;
    double _utcRemainder = 0.0; // sub-millisecond part carried so UTC does not drift
};

} // namespace Platform::Engine
