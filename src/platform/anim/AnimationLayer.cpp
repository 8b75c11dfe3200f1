/*
 * Runs the states and the weight of one layer. The Play overloads that take an asset find or
 * create its state, then hand it to the overload that starts it and fades out or stops its
 * siblings. Advance moves the layer's own weight first and then each state. The layer holds only
 * pointers, so the states in the player's store must keep their addresses.
 */
#include "platform/anim/AnimationLayer.h"

#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace Platform::Anim {

AnimationLayer::AnimationLayer(AnimationPlayer& player, int index) : _player(player), _index(index) {}

void AnimationLayer::Weight(float value) {
    if (!std::isfinite(value)) throw Exception("[AnimationLayer] Weight must be finite");
    _weight = value;
    // The target and speed are reset too, or a fade in progress would pull the weight away again
    // on the next Advance.
    _targetWeight = value;
    _fadeSpeed = 0.0f;
}

void AnimationLayer::FadeTo(float weight, float fadeDuration) {
    if (!std::isfinite(weight) || !std::isfinite(fadeDuration)) {
        throw Exception("[AnimationLayer] Fade weight and time must be finite");
    }
    if (fadeDuration <= 0.0f) {
        Weight(weight);
        return;
    }
    _targetWeight = weight;
    // The speed is for a full unit of weight, whatever the distance: a fade of 0.5 s gives 2 per
    // second, so going from 1 to 0.5 takes only 0.25 s.
    _fadeSpeed = 1.0f / fadeDuration;
}

AnimationState* AnimationLayer::Play(const AnimationClipPtr& clip) { return Play(clip, _player.DefaultFade()); }

AnimationState* AnimationLayer::Play(const AnimationClipPtr& clip, float fade) {
    AnimationState* state = GetOrCreateState(clip);
    return state ? &Play(*state, fade) : nullptr;
}

AnimationState* AnimationLayer::Play(const LinearMixerTransitionPtr& mixer) {
    // The null check comes first because the mixer is read for its own fade.
    return mixer ? Play(mixer, mixer->FadeDuration()) : nullptr;
}

AnimationState* AnimationLayer::Play(const LinearMixerTransitionPtr& mixer, float fade) {
    AnimationState* state = GetOrCreateState(mixer);
    return state ? &Play(*state, fade) : nullptr;
}

AnimationState& AnimationLayer::Play(AnimationState& state, float fade) {
    if (&state.Layer() != this) throw Exception("[AnimationLayer] The state belongs to another layer");
    if (!std::isfinite(fade)) throw Exception("[AnimationLayer] Fade must be finite");
    state.IsPlaying(true);
    for (const auto& other : _states) {
        if (other == &state) continue;
        if (fade > 0.0f) {
            // The target is tested as well: a state that has just begun to fade in may still weigh
            // 0 and would otherwise keep rising. States at rest at 0 are left alone.
            if (other->_weight > 0.0f || other->_targetWeight > 0.0f) other->FadeTo(0.0f, fade);
        } else if (other->_playing || other->_weight != 0.0f) {
            other->Stop();
        }
    }
    state.FadeTo(1.0f, fade);
    _current = &state;
    return state;
}

template <typename Asset>
AnimationState* AnimationLayer::GetOrCreate(const std::shared_ptr<const Asset>& asset) {
    if (!asset) return nullptr;
    for (const auto& state : _states) {
        if constexpr (std::is_same_v<Asset, AnimationClip>) {
            // Matched by pointer, not by content: two clip objects with the same data get separate
            // states.
            if (state->_clip == asset) return state;
        } else {
            if (state->_mixer == asset) return state;
        }
    }
    // The vector grows from a first size that holds a creature's usual clips.
    if (_states.size() == _states.capacity()) _states.reserve(std::max<std::size_t>(8, _states.size() * 2));
    AnimationState& state = _player._stateStore.Make(*this, asset);
    _states.push_back(&state);
    return &state;
}

AnimationState* AnimationLayer::GetOrCreateState(const AnimationClipPtr& clip) { return GetOrCreate(clip); }

AnimationState* AnimationLayer::GetOrCreateState(const LinearMixerTransitionPtr& mixer) { return GetOrCreate(mixer); }

void AnimationLayer::Stop() {
    // The layer's weight and current state are untouched, so CurrentState still gives the last one
    // played.
    for (const auto& state : _states) state->Stop();
}

void AnimationLayer::Advance(float deltaTime) {
    if (_fadeSpeed > 0.0f) {
        const float step = _fadeSpeed * deltaTime;
        // The step is clamped to the target, so the exact comparison below is reliable. From 0.9
        // toward 1 at speed 4 with a delta of 0.05, the step is 0.2 and the weight ends at 1, not
        // 1.1.
        _weight =
            _weight < _targetWeight ? std::min(_weight + step, _targetWeight) : std::max(_weight - step, _targetWeight);
        if (_weight == _targetWeight) _fadeSpeed = 0.0f;
    }
    // By index: states created by an earlier state's step would move the vector.
    for (std::size_t i = 0; i < _states.size(); ++i) _states[i]->Advance(deltaTime);
}

} // namespace Platform::Anim
