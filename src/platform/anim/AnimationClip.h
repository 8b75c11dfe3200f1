#pragma once

#include "platform/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Platform::Anim {

// A named event inside a clip: at its time, receivers on the player's object are called with the
// function name and the string parameter.
struct AnimationEvent {
    float time = 0.0f; // seconds from the clip's start
    std::string functionName;
    std::string stringParameter;
};

// An event at its place in one pass of a clip or mixer, in normalized time (0..1): the child clip
// it belongs to (0 for a clip) and its index among that clip's events. Worked out once with the
// asset, so that the states playing it share one schedule.
struct ScheduledEvent {
    double at = 0.0;
    std::uint32_t child = 0;
    std::uint32_t event = 0;
};

// What a clip is made of, before its checks.
struct AnimationClipData {
    std::string name;
    float length = 0.0f; // seconds
    bool isLooping = false;
    std::vector<AnimationEvent> events;
    // The model-space velocity of the clip's root at speed 1, metres per second.
    Vector3 rootMotionVelocity;
};

// A clip asset: no bones, only what playback needs (length, loop flag, events, root motion).
// Immutable and shared between players.
class AnimationClip {
public:
    // Throws DataException when the length is not positive and finite, an event lies outside
    // 0..length or a number is not finite. Events are kept in time order (ties as listed).
    explicit AnimationClip(AnimationClipData data);

    const std::string& Name() const { return _data.name; }
    float Length() const { return _data.length; }
    bool IsLooping() const { return _data.isLooping; }
    std::span<const AnimationEvent> Events() const { return _data.events; }
    // The events in time order, each at its time over the length.
    std::span<const ScheduledEvent> Schedule() const { return _schedule; }
    const Vector3& RootMotionVelocity() const { return _data.rootMotionVelocity; }

private:
    AnimationClipData _data;
    std::vector<ScheduledEvent> _schedule;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

// One child of a linear mixer: a clip and the parameter value at which it plays alone.
struct MixerChild {
    AnimationClipPtr clip;
    float threshold = 0.0f;
};

// A linear mixer transition asset: child clips blended by one parameter, and the fade it is
// played with unless the caller names one.
class LinearMixerTransition {
public:
    static constexpr float DefaultFade = 0.25f;

    // Throws DataException when a child has no clip, thresholds are not finite and strictly
    // rising, or the fade is negative or not finite. No children is allowed: "holds no animation".
    LinearMixerTransition(std::string name, std::vector<MixerChild> children, float fadeDuration = DefaultFade);

    const std::string& Name() const { return _name; }
    std::span<const MixerChild> Children() const { return _children; }
    bool IsEmpty() const { return _children.empty(); }
    float FadeDuration() const { return _fadeDuration; }

    // The weight of each child at parameter (out.size() == child count): linear between the two
    // neighbouring thresholds, the first or last child alone outside them.
    void Weights(float parameter, std::span<float> out) const;
    // The children's events merged by normalized time (ties in child order): children run in step.
    std::span<const ScheduledEvent> Schedule() const { return _schedule; }

private:
    std::string _name;
    std::vector<MixerChild> _children;
    float _fadeDuration;
    std::vector<ScheduledEvent> _schedule;
};

using LinearMixerTransitionPtr = std::shared_ptr<const LinearMixerTransition>;

} // namespace Platform::Anim
