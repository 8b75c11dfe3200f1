/*
 * Runs timed changes of values and rotations. Value and LocalRotation wrap their work in callbacks
 * and queue it through Add; Step then advances each tween by the frame's delta and applies its
 * eased progress. Killing or finishing a tween only marks it, and Step erases marked ones after
 * its loop, so callbacks can start or kill tweens while the list is being walked.
 */
#include "platform/engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform::Engine {

float Evaluate(EEase ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case EEase::Linear:
        return t;
    case EEase::InQuad:
        return t * t;
    case EEase::OutQuad:
        return t * (2.0f - t);
    case EEase::InOutQuad:
        // Both halves meet at t = 0.5, where each formula gives 0.5.
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case EEase::InCubic:
        return t * t * t;
    case EEase::OutCubic: {
        const float u = 1.0f - t;
        return 1.0f - u * u * u;
    }
    case EEase::InOutSine:
        return 0.5f * (1.0f - std::cos(std::numbers::pi_v<float> * t));
    }
    return t;
}

Quaternion Slerp(const Quaternion& from, Quaternion to, float t) {
    float dot = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    if (dot < 0.0f) { // q and -q are the same rotation: take the nearer one
        to = {-to.x, -to.y, -to.z, -to.w};
        dot = -dot;
    }
    float a = 1.0f - t;
    float b = t;
    // For nearly equal rotations the sine approaches zero and dividing by it would be unstable, so
    // the plain linear weights stay and the normalisation below restores unit length.
    if (dot < 0.9995f) {
        const float angle = std::acos(std::min(dot, 1.0f));
        const float sine = std::sin(angle);
        a = std::sin((1.0f - t) * angle) / sine;
        b = std::sin(t * angle) / sine;
    }
    Quaternion result{a * from.x + b * to.x, a * from.y + b * to.y, a * from.z + b * to.z, a * from.w + b * to.w};
    const float length =
        std::sqrt(result.x * result.x + result.y * result.y + result.z * result.z + result.w * result.w);
    if (length > 0.0f) result = {result.x / length, result.y / length, result.z / length, result.w / length};
    return result;
}

TweenRunner::Id TweenRunner::Add(Running running) {
    running.id = _nextId++;
    const Id id = running.id;
    // Each tween has its own allocation, so the reference Step holds stays valid when a callback
    // adds another and the list grows.
    _tweens.push_back(std::make_unique<Running>(std::move(running)));
    return id;
}

TweenRunner::Id TweenRunner::Value(float from, float to, float duration, EEase ease, std::function<void(float)> setter,
                                   bool unscaledTime, std::function<void()> onComplete) {
    Running running;
    running.duration = duration;
    running.ease = ease;
    running.unscaled = unscaledTime;
    // Going from 10 to 20, progress 0.25 sets 12.5. No alive check is set here, so whatever the
    // setter refers to must outlive the tween or the tween must be killed first.
    running.apply = [from, to, setter = std::move(setter)](float progress) { setter(from + (to - from) * progress); };
    running.onComplete = std::move(onComplete);
    return Add(std::move(running));
}

TweenRunner::Id TweenRunner::LocalRotation(SceneObject& object, const Quaternion& target, float duration, EEase ease,
                                           bool unscaledTime, std::function<void()> onComplete) {
    Running running;
    running.duration = duration;
    running.ease = ease;
    running.unscaled = unscaledTime;
    // The start is captured when the tween is created; a rotation set on the object before the
    // next Step is overwritten.
    const Quaternion from = object.LocalRotation();
    Ref<SceneObject> ref = object.GetRef();
    // Once the object is destroyed, Step drops the tween without calling onComplete.
    running.alive = [ref] { return ref.IsAlive(); };
    running.apply = [ref, from, target](float progress) {
        if (SceneObject* held = ref.Get()) held->LocalRotation(Slerp(from, target, progress));
    };
    running.onComplete = std::move(onComplete);
    return Add(std::move(running));
}

bool TweenRunner::Kill(Id id) {
    for (auto& running : _tweens) {
        // An id that was already killed or has finished gives false, even while its entry still
        // awaits erasing.
        if (running->id == id && !running->killed) {
            running->killed = true;
            return true;
        }
    }
    return false;
}

bool TweenRunner::IsPlaying(Id id) const {
    return std::any_of(_tweens.begin(), _tweens.end(), [id](const auto& r) { return r->id == id && !r->killed; });
}

std::size_t TweenRunner::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& r) { return !r->killed; }));
}

void TweenRunner::Step() {
    // Tweens started from a callback begin next frame.
    const std::size_t count = _tweens.size();
    // The list can only grow during this loop, so indexes below count keep pointing at the same
    // tweens.
    for (std::size_t i = 0; i < count; ++i) {
        Running& running = *_tweens[i];
        if (running.killed) continue;
        if (running.alive && !running.alive()) {
            running.killed = true;
            continue;
        }
        running.elapsed += running.unscaled ? _time.UnscaledDeltaTime() : _time.DeltaTime();
        // A duration of zero or less finishes on the first Step and never reaches the division
        // below. Finishing passes exactly 1, so an overshoot, such as 0.52 s of 0.5 s, still ends
        // on the target.
        const bool finished = running.duration <= 0.0f || running.elapsed >= running.duration;
        running.apply(Evaluate(running.ease, finished ? 1.0f : running.elapsed / running.duration));
        // The apply call may have killed this very tween, in which case onComplete is not run.
        if (finished && !running.killed) {
            // Marked before the callback, so inside onComplete the tween no longer counts as
            // playing and killing it returns false.
            running.killed = true;
            if (running.onComplete) running.onComplete();
        }
    }
    std::erase_if(_tweens, [](const auto& r) { return r->killed; });
}

} // namespace Platform::Engine
