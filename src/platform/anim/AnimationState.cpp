#include "platform/anim/AnimationState.h"

#include "platform/anim/AnimationLayer.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Platform::Anim {

namespace {

// Times within this of a whole number (in normalized units) count as on it, so steps that add
// up to an event's time or a loop's end reach it despite float rounding.
constexpr double Snap = 1e-6;
// A step that covers more loops than this fires only the last ones: an absurd speed or delta
// must not stall the frame.
constexpr double MaxPassesPerUpdate = 64.0;

void CheckFinite(float value, const char* what) {
    if (!std::isfinite(value)) throw Exception(std::string("[AnimationState] ") + what + " must be finite");
}

float MoveToward(float value, float target, float step) {
    if (value < target) return std::min(value + step, target);
    return std::max(value - step, target);
}

} // namespace

AnimationState::AnimationState(AnimationLayer& layer, AnimationClipPtr clip) : _layer(layer), _clip(std::move(clip)) {
    _looping = _clip->IsLooping();
    _length = _clip->Length();
    _schedule = _clip->Schedule();
}

AnimationState::AnimationState(AnimationLayer& layer, LinearMixerTransitionPtr mixer)
    : _layer(layer), _mixer(std::move(mixer)) {
    const auto children = _mixer->Children();
    _childWeights.assign(children.size(), 0.0f);
    _looping = !children.empty() &&
               std::all_of(children.begin(), children.end(), [](const MixerChild& c) { return c.clip->IsLooping(); });
    RefreshMixer();
    _schedule = _mixer->Schedule();
}

void AnimationState::RefreshMixer() {
    _mixer->Weights(_parameter, _childWeights);
    const auto children = _mixer->Children();
    float length = 0.0f;
    for (std::size_t i = 0; i < children.size(); ++i) length += _childWeights[i] * children[i].clip->Length();
    _length = length;
}

void AnimationState::Time(float seconds) {
    CheckFinite(seconds, "Time");
    NormalizedTime(_length > 0.0f ? seconds / _length : 0.0f);
}

void AnimationState::NormalizedTime(float value) {
    CheckFinite(value, "NormalizedTime");
    _normalized = _looping ? value : std::clamp(static_cast<double>(value), 0.0, 1.0);
    _previous = _normalized;
    _includeStart = true;
    Touch();
}

void AnimationState::Speed(float value) {
    CheckFinite(value, "Speed");
    _speed = value;
}

float AnimationState::Duration() const {
    if (_speed == 0.0f) return INFINITY;
    return _length / std::fabs(_speed);
}

void AnimationState::Duration(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        throw Exception("[AnimationState] Duration must be above 0 and finite, not " + std::to_string(seconds));
    }
    _speed = _length / seconds;
}

void AnimationState::Weight(float value) {
    CheckFinite(value, "Weight");
    _weight = value;
    _targetWeight = value;
    _fadeSpeed = 0.0f;
}

void AnimationState::FadeTo(float weight, float fadeDuration) {
    CheckFinite(weight, "Weight");
    CheckFinite(fadeDuration, "Fade");
    if (fadeDuration <= 0.0f) {
        Weight(weight);
        if (weight <= 0.0f) Stop();
        return;
    }
    _targetWeight = weight;
    _fadeSpeed = 1.0f / fadeDuration;
}

void AnimationState::IsPlaying(bool playing) {
    if (_playing != playing) Touch();
    _playing = playing;
}

void AnimationState::Stop() {
    _playing = false;
    _weight = 0.0f;
    _targetWeight = 0.0f;
    _fadeSpeed = 0.0f;
    _normalized = 0.0;
    _previous = 0.0;
    _includeStart = true;
    Touch();
}

void AnimationState::Parameter(float value) {
    CheckFinite(value, "Parameter");
    _parameter = value;
    if (_mixer) RefreshMixer();
}

Vector3 AnimationState::RootMotionVelocity() const {
    if (_clip) return _clip->RootMotionVelocity();
    Vector3 velocity;
    const auto children = _mixer->Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        velocity = velocity + children[i].clip->RootMotionVelocity() * _childWeights[i];
    }
    return velocity;
}

void AnimationState::Advance(float deltaTime) {
    _previous = _normalized;
    if (_playing && _length > 0.0f) {
        double next = _normalized + static_cast<double>(deltaTime) * _speed / _length;
        const double whole = std::round(next);
        if (std::fabs(next - whole) < Snap) next = whole;
        _normalized = _looping ? next : std::clamp(next, 0.0, 1.0);
    }
    if (_fadeSpeed > 0.0f) {
        _weight = MoveToward(_weight, _targetWeight, _fadeSpeed * deltaTime);
        if (_weight == _targetWeight) {
            _fadeSpeed = 0.0f;
            // A finished fade-out stops the state; its events of this step stay silent.
            if (_targetWeight <= 0.0f) {
                const double previous = _previous;
                Stop();
                _previous = previous;
            }
        }
    }
}

void AnimationState::FireDue(AnimationPlayer& player) {
    const double from = _previous;
    const double to = _normalized;
    const bool includeStart = _includeStart;
    _includeStart = false;
    if (!CanFire() || !(to > from || (includeStart && to == from))) return;
    const std::uint64_t generation = _generation;
    // A callback or receiver may replay, stop or fade this state: then what remains is not due.
    auto stillDue = [&] { return _generation == generation && CanFire(); };

    double pass = std::floor(from);
    const double last = _looping ? std::floor(to) : 0.0; // held at 1, a clip that does not loop has one pass
    if (last - pass > MaxPassesPerUpdate) pass = last - MaxPassesPerUpdate;
    for (; pass <= last; pass += 1.0) {
        for (const ScheduledEvent& scheduled : _schedule) {
            const double at = pass + scheduled.at;
            if (at > to) break;
            if (at < from || (at == from && !includeStart)) continue;
            if (_mixer && _childWeights[scheduled.child] <= 0.0f) continue;
            const AnimationClip& clip = _clip ? *_clip : *_mixer->Children()[scheduled.child].clip;
            player.Dispatch(clip, clip.Events()[scheduled.event],
                            _mixer ? _weight * _childWeights[scheduled.child] : _weight);
            if (!stillDue()) return;
        }
        const double end = pass + 1.0;
        if (end > from && end <= to) {
            if (_onEndShared) {
                // Held while it runs, since it may replace or clear itself.
                const std::shared_ptr<const EndCallback> kept = _onEndShared;
                if (*kept) (*kept)();
                if (!stillDue()) return;
            } else if (_onEnd) {
                // Moved out while it runs, since it may replace or clear itself; put back otherwise.
                const std::uint64_t version = _onEndVersion;
                EndCallback callback = std::move(_onEnd);
                callback();
                if (_onEndVersion == version) _onEnd = std::move(callback);
                if (!stillDue()) return;
            }
            const std::size_t listeners = _endListeners.size(); // ones added now wait for the next end
            for (std::size_t i = 0; i < listeners && i < _endListeners.size(); ++i) {
                EndCallback listener = std::move(_endListeners[i]);
                listener();
                if (i < _endListeners.size() && !_endListeners[i]) _endListeners[i] = std::move(listener);
                if (!stillDue()) return;
            }
        }
    }
}

} // namespace Platform::Anim
