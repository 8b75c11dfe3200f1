#pragma once

// What shows a signal: scene behaviours told each new value of their structure (or action, or
// command), and the small receiver chain a signal receiver structure drives.

#include "platform/core/Event.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/tween/AnimationCurve.h"

#include <cstdint>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
}

namespace Ecs {
class IClock;
}

namespace Ecs::Structures {

// A scene behaviour that shows a signal; active means fully on.
class ISignalReceiver {
public:
    virtual void OnSignal(double value, bool isActive) = 0;

protected:
    ~ISignalReceiver() = default;
};

// A link of a receiver chain, chained by reference in the scene.
class ASignalReceiverBehaviour : public Platform::Engine::ABehaviour {
public:
    virtual void OnSignalChanged(double value) = 0;
};

using SignalReceiverRef = Platform::Engine::Ref<ASignalReceiverBehaviour>;

// Passes value on to every live receiver in order.
void PassSignal(const std::vector<SignalReceiverRef>& receivers, double value);

// Switches engine components on above half, off at half and below; inverted, the other way round.
class EnableSignalBehaviour final : public ASignalReceiverBehaviour {
public:
    EnableSignalBehaviour(std::vector<Platform::Engine::Ref<Platform::Engine::ABehaviour>> behaviours, bool invert)
        : _invert(invert), _behaviours(std::move(behaviours)) {}
    void OnSignalChanged(double value) override;

private:
    bool _invert;
    std::vector<Platform::Engine::Ref<Platform::Engine::ABehaviour>> _behaviours;
};

// Turns its own object from one rotation to another along the curve.
class RotateSignalBehaviour final : public ASignalReceiverBehaviour {
public:
    RotateSignalBehaviour(const Platform::Vector3& from, const Platform::Vector3& to,
                          Platform::Tween::AnimationCurve curve = Platform::Tween::AnimationCurve::Linear(0, 0, 1, 1))
        : _from(from), _to(to), _curve(std::move(curve)) {}
    void OnSignalChanged(double value) override;

private:
    Platform::Vector3 _from;
    Platform::Vector3 _to;
    Platform::Tween::AnimationCurve _curve;
};

// A switch: a full signal (or, without toggleOnOne, an empty one) flips it and passes 1 or 0 on.
class SignalLogicToggleBehaviour final : public ASignalReceiverBehaviour {
public:
    SignalLogicToggleBehaviour(std::vector<SignalReceiverRef> receivers, bool toggleOnOne)
        : _receivers(std::move(receivers)), _toggleOnOne(toggleOnOne) {}
    void OnSignalChanged(double value) override;
    // Whether value would flip the switch; changes nothing.
    bool IsToggled(double value) const;
    bool Value() const { return _value; }

private:
    std::vector<SignalReceiverRef> _receivers;
    bool _toggleOnOne;
    bool _value = false;
};

// Moves the passed value toward each new signal over time: a move across the whole range takes
// the full-length duration, a shorter one proportionally less, on the real clock (pause and time
// scale do not slow it). Steps once a frame while enabled when given the frame loop.
class SmoothSignalBehaviour final : public ASignalReceiverBehaviour {
public:
    static constexpr float MinFullLengthDuration = 0.02f;

    SmoothSignalBehaviour(const IClock& clock, std::vector<SignalReceiverRef> receivers, float fullLengthDuration,
                          Platform::Tween::AnimationCurve curve = Platform::Tween::AnimationCurve::Linear(0, 0, 1, 1),
                          Platform::Engine::FrameLoop* loop = nullptr);
    ~SmoothSignalBehaviour() override;

    void OnSignalChanged(double value) override;
    // One frame's step.
    void Update();

    float FullLengthDuration() const { return _fullLengthDuration; }
    // Raised to the least duration, as the scene's content is loaded.
    void FullLengthDuration(float seconds);
    double Current() const { return _current; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const IClock& _clock;
    Platform::Engine::FrameLoop* _loop;
    std::uint64_t _update = 0;
    std::vector<SignalReceiverRef> _receivers;
    float _fullLengthDuration = MinFullLengthDuration;
    Platform::Tween::AnimationCurve _curve;
    double _previous = 0.0;
    double _next = 0.0;
    double _current = 0.0;
    float _timestamp = 0.0f;
    float _duration = 0.0f;
};

} // namespace Ecs::Structures
