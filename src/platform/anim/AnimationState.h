#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Platform::Anim {

class AnimationLayer;
class AnimationPlayer;

// One playable thing on a layer: a clip or a linear mixer of clips. Its normalized time counts
// whole loops (2.5 is half-way through the third loop); a clip that does not loop holds at 1.
// States live as long as their player and keep their place, so references to them stay valid.
class AnimationState {
public:
    using EndCallback = std::function<void()>;

    AnimationState(AnimationLayer& layer, AnimationClipPtr clip);
    AnimationState(AnimationLayer& layer, LinearMixerTransitionPtr mixer);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    AnimationLayer& Layer() const { return _layer; }
    // The clip of a clip state, the mixer of a mixer state; the other is null.
    const AnimationClipPtr& Clip() const { return _clip; }
    const LinearMixerTransitionPtr& Mixer() const { return _mixer; }
    bool IsLooping() const { return _looping; }

    // Seconds: the clip's length, or the children's lengths weighted by their mixer weights.
    float Length() const { return _length; }
    float Time() const { return static_cast<float>(_normalized * _length); }
    void Time(float seconds);
    float NormalizedTime() const { return static_cast<float>(_normalized); }
    void NormalizedTime(float value);

    float Speed() const { return _speed; }
    void Speed(float value);
    // The seconds one pass takes at the current speed; setting it sets speed = length / duration.
    float Duration() const;
    void Duration(float seconds);

    float Weight() const { return _weight; }
    // At once, ending any fade.
    void Weight(float value);
    float TargetWeight() const { return _targetWeight; }
    // Moves the weight toward weight at a fixed speed of 1 / fadeDuration per second; 0 is at once.
    void FadeTo(float weight, float fadeDuration);

    bool IsPlaying() const { return _playing; }
    // false pauses this state alone: its time stands, its fade goes on.
    void IsPlaying(bool playing);
    // Not playing, weight 0, time 0.
    void Stop();

    // The mixer parameter (0 for a clip state) and the children's weights it gives.
    float Parameter() const { return _parameter; }
    void Parameter(float value);
    std::span<const float> ChildWeights() const { return _childWeights; }

    // Called each time the normalized time passes a whole number forward. Set and replaced only by
    // the caller (empty clears it); playing the state again keeps it.
    void OnEnd(EndCallback callback) {
        _onEnd = std::move(callback);
        _onEndShared.reset();
        ++_onEndVersion;
    }
    const EndCallback& OnEnd() const { return _onEndShared ? *_onEndShared : _onEnd; }
    // Sets a callback its caller keeps and shares with the state, so that nothing is copied: handed
    // again while it is still the state's, nothing changes. A null one clears the callback.
    void OnEndKept(std::shared_ptr<const EndCallback> kept) {
        if (kept && kept == _onEndShared) return;
        _onEnd = nullptr;
        _onEndShared = std::move(kept);
        ++_onEndVersion;
    }
    // Further end listeners, kept beside the callback; cleared only by ClearEndListeners.
    void AddEndListener(EndCallback callback) { _endListeners.push_back(std::move(callback)); }
    void ClearEndListeners() { _endListeners.clear(); }

    // The model-space root velocity at speed 1: the clip's, or the children's blended by weight.
    Vector3 RootMotionVelocity() const;

private:
    friend class AnimationLayer;
    friend class AnimationPlayer;

    void RefreshMixer();
    void Touch() { ++_generation; }
    // One update's time and fade step.
    void Advance(float deltaTime);
    // Due events and end callbacks of the last Advance, in time order.
    void FireDue(AnimationPlayer& player);
    bool CanFire() const { return _playing && _targetWeight > 0.0f; }

    AnimationLayer& _layer;
    AnimationClipPtr _clip;
    LinearMixerTransitionPtr _mixer;
    std::vector<float> _childWeights;
    std::span<const ScheduledEvent> _schedule; // the clip's or mixer's, which the state holds
    std::vector<EndCallback> _endListeners;
    EndCallback _onEnd;
    std::shared_ptr<const EndCallback> _onEndShared; // set instead of _onEnd by OnEndKept
    double _normalized = 0.0;
    double _previous = 0.0;    // normalized time before the last Advance
    bool _includeStart = true; // the last Advance started at a time that was set, not passed
    bool _looping = false;
    bool _playing = false;
    float _length = 0.0f;
    float _speed = 1.0f;
    float _weight = 0.0f;
    float _targetWeight = 0.0f;
    float _fadeSpeed = 0.0f; // weight per second; 0: no fade running
    float _parameter = 0.0f;
    std::uint64_t _generation = 0;
    std::uint64_t _onEndVersion = 0;
};

} // namespace Platform::Anim
