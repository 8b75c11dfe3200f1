/*
 * Carries a signal value down chains of linked receivers, which turn it into switched components,
 * a rotation, a flipped switch or a value eased over time. PassSignal is the joint between links:
 * the toggle calls it again for its own receivers, so that part of a chain runs to its end inside
 * the caller's call. The smoother breaks this up: a new signal only sets up a move, and Update
 * passes the values on later, frame by frame.
 */
#include "world/structures/signals/SignalReceivers.h"

#include "core/time/Clock.h"
#include "platform/engine/FrameLoop.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Rotation.h"

#include <algorithm>
#include <cmath>

namespace Ecs::Structures {

namespace {

double Clamp01(double value) { return std::clamp(value, 0.0, 1.0); }

// The engine's normalized interpolation: the shorter way round, renormalized.
Platform::Quaternion Nlerp(const Platform::Quaternion& from, Platform::Quaternion to, float t) {
    const float dot = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    // A quaternion and its negative are the same rotation, so a negative dot means the two ends
    // lie the long way round; negating one keeps the blend on the short arc.
    if (dot < 0.0f) to = {-to.x, -to.y, -to.z, -to.w};
    Platform::Quaternion mixed{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t,
                               from.w + (to.w - from.w) * t};
    const float length = std::sqrt(mixed.x * mixed.x + mixed.y * mixed.y + mixed.z * mixed.z + mixed.w * mixed.w);
    // Guards the division below: a blend of no length cannot be normalized.
    if (length <= 0.0f) return {};
    return {mixed.x / length, mixed.y / length, mixed.z / length, mixed.w / length};
}

} // namespace

void PassSignal(const std::vector<SignalReceiverRef>& receivers, double value) {
    for (const SignalReceiverRef& receiver : receivers) {
        if (ASignalReceiverBehaviour* live = receiver.Get()) live->OnSignalChanged(value);
    }
}

void EnableSignalBehaviour::OnSignalChanged(double value) {
    // The inequality acts as an exclusive or: 0.7 gives true, and with _invert set, true != true
    // gives false.
    const bool enabled = (value > 0.5) != _invert;
    for (const auto& behaviour : _behaviours) {
        if (Platform::Engine::ABehaviour* live = behaviour.Get()) live->Enabled(enabled);
    }
}

void RotateSignalBehaviour::OnSignalChanged(double value) {
    // The clamp is on the curve's result, not on its input, so a curve that overshoots cannot turn
    // the object past either end.
    const float t = Platform::Mathf::Clamp01(_curve.Evaluate(static_cast<float>(value)));
    Owner().LocalRotation(Nlerp(Platform::Tween::FromEuler(_from), Platform::Tween::FromEuler(_to), t));
}

bool SignalLogicToggleBehaviour::IsToggled(double value) const {
    const double clamped = Clamp01(value);
    // The margins let a value just short of an end count: 0.995 flips with _toggleOnOne and 0.99
    // does not; without it 0.005 flips and 0.01 does not.
    return _toggleOnOne ? clamped > 0.99 : clamped < 0.01;
}

void SignalLogicToggleBehaviour::OnSignalChanged(double value) {
    // No earlier signal is remembered, so each qualifying call flips: starting from false, 1.0
    // twice in a row passes on 1 and then 0.
    if (!IsToggled(value)) return;
    _value = !_value;
    PassSignal(_receivers, _value ? 1.0 : 0.0);
}

SmoothSignalBehaviour::SmoothSignalBehaviour(const IClock& clock, std::vector<SignalReceiverRef> receivers,
                                             float fullLengthDuration, Platform::Tween::AnimationCurve curve,
                                             Platform::Engine::FrameLoop* loop)
    : _clock(clock), _loop(loop), _receivers(std::move(receivers)), _curve(std::move(curve)) {
    FullLengthDuration(fullLengthDuration);
}

SmoothSignalBehaviour::~SmoothSignalBehaviour() {
    // The subscribed callback captures this, so it has to be gone before the object is.
    if (_loop != nullptr && _update != 0) _loop->OnUpdate().Unsubscribe(_update);
}

void SmoothSignalBehaviour::FullLengthDuration(float seconds) {
    // Not-a-number counts as too short, too.
    _fullLengthDuration = seconds >= MinFullLengthDuration ? seconds : MinFullLengthDuration;
}

void SmoothSignalBehaviour::OnSignalChanged(double value) {
    // A signal that arrives in mid-move starts the new move from the value reached so far. With
    // _current at 0.5, a signal of 1.0 and a full length of 2 seconds, the move takes 1 second.
    _previous = _current;
    _next = Clamp01(value);
    _timestamp = _clock.Time();
    _duration = _fullLengthDuration * static_cast<float>(std::fabs(_current - _next));
}

void SmoothSignalBehaviour::Update() {
    // A move of no length passes nothing; dividing by it would feed the curve 0 / 0.
    if (!(_duration > 0.0f)) return;
    const float t = (_clock.Time() - _timestamp) / _duration;
    if (t > 1.0f) return;
    // The curve gives the share of the way covered: from 0.2 to 0.6, a curve value of 0.5 gives
    // 0.4.
    _current = _previous + (_next - _previous) * static_cast<double>(_curve.Evaluate(t));
    PassSignal(_receivers, _current);
}

void SmoothSignalBehaviour::OnEnable() {
    // Zero in _update stands for "not subscribed", so enabling twice does not step the move twice
    // a frame; OnDisable puts the zero back.
    if (_loop != nullptr && _update == 0) _update = _loop->OnUpdate().Subscribe([this] { Update(); });
}

void SmoothSignalBehaviour::OnDisable() {
    if (_loop != nullptr && _update != 0) {
        _loop->OnUpdate().Unsubscribe(_update);
        _update = 0;
    }
}

} // namespace Ecs::Structures
