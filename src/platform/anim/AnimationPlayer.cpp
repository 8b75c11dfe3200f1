/*
 * Steps one model's animation and hands out what falls due. Evaluate moves times and fades on the
 * layers, derives the root-motion step from the base layer, and only then lets the states fire; a
 * state passes a due clip event back to Dispatch, which offers it to the receivers on the object.
 * A null clock pointer means the link to the clock is already cut.
 */
#include "platform/anim/AnimationPlayer.h"

#include "platform/anim/AnimationClock.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/WorldPose.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Platform::Anim {

AnimationPlayer::AnimationPlayer(AnimationClock& clock, std::vector<AnimationClipPtr> clips, bool playAutomatically)
    : _clock(&clock), _clips(std::move(clips)), _playAutomatically(playAutomatically) {
    if (std::any_of(_clips.begin(), _clips.end(), [](const AnimationClipPtr& clip) { return !clip; })) {
        throw Exception("[AnimationPlayer] The clip list holds an empty clip");
    }
    // Comes before Play, which reaches the base layer through _layers.front().
    _layers.push_back(std::make_unique<AnimationLayer>(*this, 0));
    _clock->Add(*this);
    if (_playAutomatically) Play();
}

AnimationPlayer::~AnimationPlayer() {
    if (_clock) _clock->Remove(*this);
}

void AnimationPlayer::OnDestroy() {
    if (_clock) _clock->Remove(*this);
    _clock = nullptr;
}

void AnimationPlayer::IsEnabled(bool enabled) {
    // Taken before _enabled is overwritten, so enabling an already enabled player does not restart
    // the default clip.
    const bool enabling = enabled && !_enabled;
    _enabled = enabled;
    if (!enabled) _rootMotionStep = Vector3::Zero();
    if (enabling && _playAutomatically) Play();
}

void AnimationPlayer::DefaultFade(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f)
        throw Exception("[AnimationPlayer] The default fade must be 0 or more");
    _defaultFade = seconds;
}

AnimationLayer& AnimationPlayer::Layer(std::size_t index) const {
    if (index >= _layers.size()) {
        throw Exception("[AnimationPlayer] Layer " + std::to_string(index) + " does not exist (" +
                        std::to_string(_layers.size()) + " layers)");
    }
    return *_layers[index];
}

AnimationLayer& AnimationPlayer::AddLayer() {
    _layers.push_back(std::make_unique<AnimationLayer>(*this, static_cast<int>(_layers.size())));
    return *_layers.back();
}

void AnimationPlayer::Stop() {
    for (const auto& layer : _layers) layer->Stop();
}

void AnimationPlayer::Evaluate(float deltaTime) {
    // Time never runs backwards here: a negative or non-finite delta is no step.
    if (!_enabled || _paused || !(deltaTime >= 0.0f) || !std::isfinite(deltaTime) || !Owner().ActiveInHierarchy()) {
        // Cleared, or a skipped frame would show the last step again. A delta of 0 is not skipped,
        // so an event at a freshly set time can still fire.
        _rootMotionStep = Vector3::Zero();
        return;
    }
    for (const auto& layer : _layers) layer->Advance(deltaTime);
    // Comes before the firing: a receiver that stops or seeks a state makes _previous equal to
    // _normalized, and the distance covered would be lost.
    ComputeRootMotion();
    // By index: callbacks may add layers and states, which then first fire next update.
    const std::size_t layers = _layers.size();
    for (std::size_t l = 0; l < layers; ++l) {
        AnimationLayer& layer = *_layers[l];
        const std::size_t states = layer._states.size();
        for (std::size_t s = 0; s < states; ++s) layer._states[s]->FireDue(*this);
    }
}

void AnimationPlayer::ComputeRootMotion() {
    if (!_applyRootMotion) {
        _rootMotionStep = Vector3::Zero();
        return;
    }
    Vector3 step;
    for (const auto& state : BaseLayer()._states) {
        // Also drops a state whose fade-out just ended: its time is back at 0 while _previous
        // keeps the old one, which would read as a step backwards.
        if (state->_weight == 0.0f) continue;
        // The clip time covered, so a clip held at its end moves no further.
        const double covered = (state->_normalized - state->_previous) * state->_length;
        if (covered == 0.0) continue;
        // A 2 s clip going from 0.25 to 0.5 covers 0.5 s; at weight 0.5 and velocity 1 that adds
        // 0.25. Normalized time counts loops, so 0.9 to 1.1 needs no wrap.
        step = step + state->RootMotionVelocity() * static_cast<float>(covered * state->_weight);
    }
    _rootMotionStep = Engine::PoseOf(Owner()).rotation * step;
}

void AnimationPlayer::Dispatch(const AnimationClip& clip, const AnimationEvent& event, float weight) {
    bool handled = false;
    // A receiver may make the player evaluate again; the outer event's weight comes back after.
    const float outer = _dispatchedWeight;
    _dispatchedWeight = weight;
    Owner().ForEachBehaviour<IAnimationEventReceiver>([&](IAnimationEventReceiver& receiver) {
        // The call stands left of ||, so later receivers still get the event after one has handled
        // it.
        handled = receiver.OnAnimationEvent(event.functionName, event.stringParameter) || handled;
    });
    _dispatchedWeight = outer;
    if (handled) return;
    // Keyed by clip and function name, so a repeating event warns once.
    const std::pair<const AnimationClip*, std::string_view> key{&clip, event.functionName};
    if (std::find(_unhandledLogged.begin(), _unhandledLogged.end(), key) != _unhandledLogged.end()) return;
    _unhandledLogged.push_back(key);
    LogSink::Instance().Write(ELogLevel::Warning, "[AnimationPlayer] No receiver on \"" + Owner().Name() +
                                                      "\" handles the event \"" + event.functionName + "\" of clip \"" +
                                                      clip.Name() + "\"");
}

} // namespace Platform::Anim
