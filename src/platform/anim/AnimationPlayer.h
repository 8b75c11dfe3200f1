#pragma once

#include "platform/anim/AnimationLayer.h"
#include "platform/anim/StateStore.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Anim {

class AnimationClock;

// A behaviour on the player's object that clip events reach: called with the event's function
// name and string parameter; answers whether it handles that function name.
class IAnimationEventReceiver {
public:
    virtual bool OnAnimationEvent(std::string_view functionName, std::string_view parameter) = 0;

protected:
    ~IAnimationEventReceiver() = default;
};

// The animation player of a model: layers of clip and mixer states with fades, clip events, end
// callbacks and the root-motion step. Headless: it computes times and weights, no poses, and it
// never moves its object. The clock updates it once a frame; callbacks and receivers it calls may
// play, stop and fade states during the update.
class AnimationPlayer : public Engine::ABehaviour {
public:
    static constexpr float DefaultFadeDuration = 0.25f;

    // clips: the optional clip list, the first being the default clip, played when the player is
    // enabled while playAutomatically holds (so at once here).
    explicit AnimationPlayer(AnimationClock& clock, std::vector<AnimationClipPtr> clips = {},
                             bool playAutomatically = true);
    ~AnimationPlayer() override;
    AnimationPlayer(const AnimationPlayer&) = delete;
    AnimationPlayer& operator=(const AnimationPlayer&) = delete;

    const std::vector<AnimationClipPtr>& Clips() const { return _clips; }
    // The first clip of the list, or null.
    AnimationClipPtr DefaultClip() const { return _clips.empty() ? nullptr : _clips.front(); }
    bool PlayAutomatically() const { return _playAutomatically; }
    void PlayAutomatically(bool value) { _playAutomatically = value; }

    // A disabled player does not update; enabling it plays the default clip when set to.
    bool IsEnabled() const { return _enabled; }
    void IsEnabled(bool enabled);
    // Pausing stops time, fades, events and root motion of the whole player.
    bool IsPaused() const { return _paused; }
    void Pause() { _paused = true; }
    void Unpause() { _paused = false; }

    // The fade of plays that name none, and of the game's fade-outs to the default.
    float DefaultFade() const { return _defaultFade; }
    void DefaultFade(float seconds);

    // Room for `count` more states on any layer that their first play will not allocate: a model
    // sets it up for the clips it is going to be asked for.
    void ReserveStates(std::size_t count) { _stateStore.Reserve(count); }

    // Layer 0 is the base layer; added layers follow in order.
    std::size_t LayerCount() const { return _layers.size(); }
    AnimationLayer& Layer(std::size_t index) const;
    AnimationLayer& BaseLayer() const { return *_layers.front(); }
    AnimationLayer& AddLayer();

    // The base layer's plays, states and current state (see AnimationLayer).
    AnimationState* Play(const AnimationClipPtr& clip) { return BaseLayer().Play(clip); }
    AnimationState* Play(const AnimationClipPtr& clip, float fade) { return BaseLayer().Play(clip, fade); }
    AnimationState* Play(const LinearMixerTransitionPtr& mixer) { return BaseLayer().Play(mixer); }
    AnimationState* Play(const LinearMixerTransitionPtr& mixer, float fade) { return BaseLayer().Play(mixer, fade); }
    AnimationState& Play(AnimationState& state, float fade) { return state.Layer().Play(state, fade); }
    // The default clip at once, or null without one.
    AnimationState* Play() { return BaseLayer().Play(DefaultClip(), 0.0f); }
    AnimationState* GetOrCreateState(const AnimationClipPtr& clip) { return BaseLayer().GetOrCreateState(clip); }
    AnimationState* GetOrCreateState(const LinearMixerTransitionPtr& mixer) {
        return BaseLayer().GetOrCreateState(mixer);
    }
    AnimationState* CurrentState() const { return BaseLayer().CurrentState(); }
    // Stops every state of every layer.
    void Stop();

    // Root motion: when on, each update's step is the base layer's states' root velocities times
    // the clip time they covered and their weights, turned into world space by the object's
    // rotation. Zero while off, paused or disabled. The object is never moved.
    bool ApplyRootMotion() const { return _applyRootMotion; }
    void ApplyRootMotion(bool value) { _applyRootMotion = value; }
    const Vector3& RootMotionStep() const { return _rootMotionStep; }

    // Steps by the unscaled frame delta instead of the scaled one.
    bool UsesUnscaledTime() const { return _unscaledTime; }
    void UsesUnscaledTime(bool value) { _unscaledTime = value; }

    // One update by deltaTime seconds: times and fades first, then layer by layer and state by
    // state in creation order the due events and end callbacks. The clock calls it once a frame.
    void Evaluate(float deltaTime);

    // While a clip event is handed to the receivers: how much that clip weighs in what its layer
    // shows (its state's weight, times its share of a mixer), so a receiver can weigh what the event
    // stands for; 1 otherwise.
    float DispatchedEventWeight() const { return _dispatchedWeight; }

protected:
    void OnDestroy() override;

private:
    friend class AnimationClock;
    friend class AnimationLayer;
    friend class AnimationState;

    // Clip events: to every receiver on the object, logged once per clip when none handles them.
    void Dispatch(const AnimationClip& clip, const AnimationEvent& event, float weight);
    void ComputeRootMotion();
    void Detach() { _clock = nullptr; }

    AnimationClock* _clock; // not owned; null once either side went
    std::vector<AnimationClipPtr> _clips;
    StateStore _stateStore; // the states of every layer; outlives the layers
    std::vector<std::unique_ptr<AnimationLayer>> _layers;
    std::vector<std::pair<const AnimationClip*, std::string_view>> _unhandledLogged;
    Vector3 _rootMotionStep;
    float _defaultFade = DefaultFadeDuration;
    float _dispatchedWeight = 1.0f;
    bool _playAutomatically;
    bool _enabled = true;
    bool _paused = false;
    bool _applyRootMotion = false;
    bool _unscaledTime = false;
};

} // namespace Platform::Anim
