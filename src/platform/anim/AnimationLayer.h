#pragma once

#include "platform/anim/AnimationState.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Anim {

class AnimationPlayer;

// A layer of a player: its states in creation order, a weight with its own fade, and how it
// combines with the layers below (override or additive, a body mask, recorded only).
class AnimationLayer {
public:
    AnimationLayer(AnimationPlayer& player, int index);
    AnimationLayer(const AnimationLayer&) = delete;
    AnimationLayer& operator=(const AnimationLayer&) = delete;

    AnimationPlayer& Player() const { return _player; }
    int Index() const { return _index; }

    bool IsAdditive() const { return _additive; }
    void IsAdditive(bool additive) { _additive = additive; }
    // The body mask's name; empty for the whole body.
    const std::string& Mask() const { return _mask; }
    void Mask(std::string mask) { _mask = std::move(mask); }

    float Weight() const { return _weight; }
    // At once, ending any fade.
    void Weight(float value);
    float TargetWeight() const { return _targetWeight; }
    // Fixed speed of 1 / fadeDuration per second; 0 is at once.
    void FadeTo(float weight, float fadeDuration);

    // Plays the state of the clip or mixer: it fades in toward 1 and every other state of the layer
    // toward 0, each at 1 / fade per second (0: at once). The time is kept; a stopped state starts
    // at 0. Without a fade, a clip uses the player's default fade and a mixer its own. A null asset
    // plays nothing and gives null.
    AnimationState* Play(const AnimationClipPtr& clip);
    AnimationState* Play(const AnimationClipPtr& clip, float fade);
    AnimationState* Play(const LinearMixerTransitionPtr& mixer);
    AnimationState* Play(const LinearMixerTransitionPtr& mixer, float fade);
    AnimationState& Play(AnimationState& state, float fade);

    // The layer's state of the asset, created (stopped, weight 0) when it has none; null for null.
    AnimationState* GetOrCreateState(const AnimationClipPtr& clip);
    AnimationState* GetOrCreateState(const LinearMixerTransitionPtr& mixer);
    // The state last played on this layer, or null.
    AnimationState* CurrentState() const { return _current; }
    // Stops every state of the layer.
    void Stop();

    std::size_t StateCount() const { return _states.size(); }
    AnimationState& State(std::size_t index) const { return *_states[index]; }

private:
    friend class AnimationPlayer;

    void Advance(float deltaTime);
    template <typename Asset>
    AnimationState* GetOrCreate(const std::shared_ptr<const Asset>& asset);

    AnimationPlayer& _player;
    int _index;
    bool _additive = false;
    std::string _mask;
    float _weight = 1.0f;
    float _targetWeight = 1.0f;
    float _fadeSpeed = 0.0f;
    AnimationState* _current = nullptr;
    std::vector<AnimationState*> _states; // creation order; the player's store holds them
};

} // namespace Platform::Anim
